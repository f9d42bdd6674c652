#include "AlarmIcons.h"

#include <QPainter>

namespace qv {
namespace {

constexpr int kIconSize = 32;
constexpr int kIconCount = 16;

} // namespace

int AlarmIconCount()
{
    return kIconCount;
}

// A small alarm clock, tinted per index and numbered, so that different pictures stay
// distinguishable until the drawn set replaces them.
QPixmap AlarmIconPixmap(int index)
{
    if (index < 0 || index >= kIconCount) {
        return {};
    }
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor tint = QColor::fromHsv((index * 360 / kIconCount + 200) % 360, 170, 200);
    const QColor outline = tint.darker(170);

    // Bells on top, then the case and the face.
    p.setPen(QPen(outline, 1));
    p.setBrush(tint);
    p.drawPie(QRectF(2.5, 1.5, 11, 11), 45 * 16, 180 * 16);
    p.drawPie(QRectF(18.5, 1.5, 11, 11), -45 * 16, 180 * 16);
    p.drawEllipse(QRectF(4.5, 5.5, 23, 23));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7.5, 8.5, 17, 17));

    // Hands at ten past ten.
    const QPointF centre(16, 17);
    p.setPen(QPen(outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(-4.5, -3));
    p.drawLine(centre, centre + QPointF(4, -5.5));

    // The index in a small badge at the bottom right.
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    const QRectF badge(19, 21, 13, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawRoundedRect(badge, 3, 3);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QString::number(index));
    return pixmap;
}

} // namespace qv
