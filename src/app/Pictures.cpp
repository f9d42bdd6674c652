/*
 * Draws the main window's pictures with QPainter at run time and loads the application icon from
 * resource files. Draw makes a transparent square pixmap and hands an inset rectangle to one
 * drawing routine per PictureKind. MenuGlyph and HeaderPicture call it at 32 and 48 pixels. Each
 * shape scales its outline width and proportions from the rectangle it is given, with a 1 px
 * floor, so one routine serves every size. AboutPicture paints a gradient background with a clock
 * face. TrayIconImage reuses the icon the application already set before building a new one.
 */
#include "Pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace qv {
namespace {

// Outline colour for every drawing.
const QColor kInk(0x41, 0x41, 0x41);
const QColor kGold(0xF4, 0xD0, 0x3F);

// Used only for the About picture.
void DrawClockFace(QPainter& p, const QRectF& r, const QColor& face)
{
    // For example, a 180 px face gets a pen of about 12.9 px, and any face narrower than 14 px
    // gets 1 px.
    const qreal pen = std::max<qreal>(1.0, r.width() / 14.0);
    // The highlight centre sits a fifth of the size up and left of the middle, so the face looks
    // lit from the upper left.
    QRadialGradient shade(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.8);
    shade.setColorAt(0, face.lighter(140));
    shade.setColorAt(1, face);
    p.setPen(QPen(kInk, pen));
    p.setBrush(shade);
    p.drawEllipse(r);
    const QPointF c = r.center();
    // Hour marks are drawn only on faces at least 20 px wide. Each runs from 0.40 to 0.46 of the
    // width out from the centre, just inside the rim at 0.5.
    if (r.width() >= 20) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // With screen y pointing down, sin and -cos start at twelve o'clock and step clockwise
            // in 30° steps.
            const QPointF dir(std::sin(a), -std::cos(a));
            p.drawLine(c + dir * (r.width() * 0.40), c + dir * (r.width() * 0.46));
        }
    }
    p.setPen(QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -r.height() * 0.32));
    p.drawLine(c, c + QPointF(r.width() * 0.24, r.height() * 0.10));
}

// Sixteen arcs of π/8 alternate between the outer and the inner radius, and lineTo joins them with
// radial steps that form eight teeth. For example, a 32 px glyph has a 29 px rect, outer radius
// 14.5, inner radius about 10.4 and a hole of radius about 4.4.
void DrawGear(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    const qreal outer = r.width() / 2;
    const qreal inner = outer * 0.72;
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth;
        const double a1 = (i + 1) * M_PI / teeth;
        const qreal rad = (i % 2 == 0) ? outer : inner;
        const QPointF p0 = c + QPointF(std::cos(a0), std::sin(a0)) * rad;
        const QPointF p1 = c + QPointF(std::cos(a1), std::sin(a1)) * rad;
        if (i == 0) {
            path.moveTo(p0);
        } else {
            path.lineTo(p0);
        }
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, outer * 0.3, outer * 0.3);
    // OddEvenFill leaves the centre circle unfilled, so the gear has a hole.
    path.setFillRule(Qt::OddEvenFill);
    QLinearGradient metal(r.topLeft(), r.bottomRight());
    metal.setColorAt(0, QColor(0xE8, 0xE8, 0xEC));
    metal.setColorAt(1, QColor(0x70, 0x70, 0x78));
    p.setPen(QPen(kInk, std::max<qreal>(1.0, r.width() / 28)));
    p.setBrush(metal);
    p.drawPath(path);
}

void DrawBell(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const qreal h = r.height();
    QPainterPath bell;
    bell.moveTo(r.left() + w * 0.12, r.top() + h * 0.78);
    // The two curves mirror each other about the centre line, and closeSubpath draws the straight
    // rim between their ends at 78% height.
    bell.cubicTo(r.left() + w * 0.26, r.top() + h * 0.62, r.left() + w * 0.16, r.top() + h * 0.12,
                 r.center().x(), r.top() + h * 0.12);
    bell.cubicTo(r.right() - w * 0.16, r.top() + h * 0.12, r.right() - w * 0.26, r.top() + h * 0.62,
                 r.right() - w * 0.12, r.top() + h * 0.78);
    bell.closeSubpath();
    QLinearGradient shade(r.topLeft(), r.topRight());
    shade.setColorAt(0, kGold.lighter(130));
    shade.setColorAt(1, kGold.darker(130));
    p.setPen(QPen(kInk, std::max<qreal>(1.0, w / 28)));
    p.setBrush(shade);
    p.drawPath(bell);
    // Clapper below the rim and knob on top, both sized from the width.
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.86), w * 0.09, w * 0.09);
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.09), w * 0.05, w * 0.05);
}

void DrawPalette(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, std::max<qreal>(1.0, r.width() / 28)));
    p.setBrush(QColor(0xF2, 0xE6, 0xCF));
    // The board is the rect squashed by a tenth at the top and the bottom.
    p.drawEllipse(r.adjusted(0, r.height() * 0.1, 0, -r.height() * 0.1));
    const QColor dabs[] = {QColor(0xD0, 0x30, 0x30), QColor(0x30, 0x90, 0x30),
                           QColor(0x30, 0x50, 0xD0), QColor(0xE0, 0xB0, 0x20)};
    // For example, a 48 px picture has a 45 px rect, so each dab has radius 3.6 and the white
    // thumb hole about 3.
    const qreal d = r.width() * 0.16;
    const QPointF spots[] = {{0.30, 0.35}, {0.52, 0.28}, {0.72, 0.40}, {0.66, 0.62}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(
            QPointF(r.left() + r.width() * spots[i].x(), r.top() + r.height() * spots[i].y()),
            d / 2, d / 2);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.34, r.top() + r.height() * 0.64), d / 2.4,
                  d / 2.4);
}

void DrawInfo(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, std::max<qreal>(1.0, r.width() / 28)));
    p.setBrush(QColor(0x3A, 0x6E, 0xC8));
    p.drawEllipse(r);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // For example, a 32 px glyph (29 px rect) draws the letter at 20 px.
    f.setPixelSize(int(r.height() * 0.7));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
}

QPixmap Draw(PictureKind kind, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5 px inset leaves room for half of the outline, so strokes at the edges are not
    // clipped.
    const QRectF r(1.5, 1.5, size - 3.0, size - 3.0);
    // A kind without a case returns the pixmap still fully transparent.
    switch (kind) {
    case PictureKind::Options:
        DrawGear(p, r);
        break;
    case PictureKind::Alarms:
        DrawBell(p, r);
        break;
    case PictureKind::Skins:
        DrawPalette(p, r);
        break;
    case PictureKind::About:
        DrawInfo(p, r);
        break;
    }
    return pixmap;
}

} // namespace

QPixmap MenuGlyph(PictureKind kind)
{
    return Draw(kind, 32);
}

QPixmap HeaderPicture(PictureKind kind)
{
    return Draw(kind, 48);
}

QIcon AppIcon()
{
    // Every window of ours carries the icon in all its sizes; larger ones are for the desktop's
    // launchers, which take them from the installed icon theme.
    QIcon icon;
    // A size whose file cannot be read is skipped, so the icon holds only the sizes that loaded
    // and is null if none did.
    for (int size : {16, 22, 24, 32, 48, 64}) {
        // Read as what they are: guessing the format would load every image plugin there is.
        QImageReader reader(QStringLiteral(":/appicon/%1x%1/org.quorvel.Quorvel.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
    return icon;
}

QIcon TrayIconImage()
{
    // The program's icon is made once, at start-up; its copies share the pictures.
    const QIcon shared = QGuiApplication::windowIcon();
    // Returning the icon set at start-up avoids reading the files again; AppIcon runs only when
    // none was set.
    return shared.isNull() ? AppIcon() : shared;
}

QPixmap AboutPicture(const QSize& size, Qt::LayoutDirection direction)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xA1, 0x9D, 0x9D));
    sky.setColorAt(1, QColor(0xF0, 0xF0, 0xF0));
    p.fillRect(pixmap.rect(), sky);
    // For example, 400 x 300 gives d = 180, the clock at x = 196 left to right or x = 24 right to
    // left, and y = 60.
    const int d = std::min(size.width(), size.height()) * 6 / 10;
    const qreal left = direction == Qt::RightToLeft ? 24 : size.width() - d - 24;
    DrawClockFace(p, QRectF(left, (size.height() - d) / 2.0, d, d), kGold);
    return pixmap;
}

} // namespace qv
