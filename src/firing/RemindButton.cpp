/*
 * Draws the remind button by hand rather than through the style: a rounded box with a vertical
 * gradient of the ringing window's body colour, an outline only while hot or pressed, the caption
 * elided to fit, and a small downward triangle in an 18-pixel strip at the trailing end. WidthFor
 * uses the same indent and mark room as paintEvent, so a width it returns leaves the caption its
 * whole room. Entering and leaving repaint, because paintEvent reads underMouse() for the hot
 * look.
 */
#include "RemindButton.h"

#include "OnAlarmParts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace qv {
namespace {

// Space before the caption at its reading end.
constexpr int kTextIndent = 6;
constexpr int kMarkWidth = 7;
constexpr int kMarkRoom = 18; // mark plus the space either side of it

} // namespace

TRemindButton::TRemindButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    // Not auto-default, so having focus does not make this button take the Enter key.
    setAutoDefault(false);
}

// Example: a caption 100.3 pixels wide gives 6 + 101 + 18 = 125.
int TRemindButton::WidthFor(const QString& text) const
{
    // The painter lays the text out in fractions of a pixel: whole-pixel metrics can come out a
    // little short and cut the caption's last letter.
    return kTextIndent + int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) + kMarkRoom;
}

void TRemindButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = OnAlarmColours::kBody;
    const bool hot = underMouse() && isEnabled();
    const bool down = isDown();

    QLinearGradient gradient(0, 0, 0, height());
    if (down) {
        gradient.setColorAt(0, face.darker(112));
        gradient.setColorAt(1, face);
    } else {
        gradient.setColorAt(0, face.lighter(hot ? 122 : 110));
        gradient.setColorAt(1, face);
    }
    // The half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing draws it
    // sharp instead of smeared over two pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(hot || down ? QPen(OnAlarmColours::kRemindText, 1) : QPen(Qt::NoPen));
    p.setBrush(gradient);
    p.drawRoundedRect(box, 3, 3);

    // Disabled wins over hot or down.
    const QColor ink = !isEnabled()  ? face.darker(140)
                       : hot || down ? QColor(Qt::black)
                                     : OnAlarmColours::kRemindText;
    // The caption starts at the reading end and the drop-down mark stands at the other one.
    const bool mirrored = isRightToLeft();
    // Left to right, the text keeps 6 pixels on the left and 18 on the right for the mark;
    // mirrored, the two margins swap.
    const QRect textRect = mirrored ? rect().adjusted(kMarkRoom, 0, -kTextIndent, 0)
                                    : rect().adjusted(kTextIndent, 0, -kMarkRoom, 0);
    p.setPen(ink);
    p.setLayoutDirection(layoutDirection());
    // AlignAbsolute makes AlignLeft and AlignRight mean the physical side, since textRect has
    // already chosen the side by direction.
    p.drawText(textRect,
               Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
               fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));

    // The 7-pixel mark is centred in its 18-pixel strip: left to right on a 125-wide button it
    // starts at 107 + 5.5 = 112.5.
    const qreal markLeft = (mirrored ? 0 : width() - kMarkRoom) + (kMarkRoom - kMarkWidth) / 2.0;
    const qreal markTop = height() / 2.0 - 1.5;
    const QPointF mark[] = {{markLeft, markTop},
                            {markLeft + kMarkWidth, markTop},
                            {markLeft + kMarkWidth / 2.0, markTop + 4}};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(mark, 3);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset so the focus frame stays inside the rounded edge.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void TRemindButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    update();
}

void TRemindButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    update();
}

} // namespace qv
