/*
 * Draws the alarm pictures by hand with QPainter rather than loading image files. Each drawing
 * function paints one shape into a 32 x 32 box, in the fill and outline colours of a Palette.
 * Shapes() lists the drawing functions and Palettes() lists the colour pairs, and each list is
 * built once, on first use. AlarmIconPixmap splits an index into a shape, the remainder by the
 * shape count, and a palette, the quotient. So every shape appears in one palette before the next
 * palette begins.
 */
#include "AlarmIcons.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace qv {
namespace {

// Side of the square pixmap in pixels. The coordinates in the drawing functions are fixed for this
// size and do not scale with it.
constexpr int kIconSize = 32;

// The alarm file stores an icon by its index, so the order below must never change: new
// pictures go at the end.
struct Palette
{
    // Body colour of a shape.
    QColor fill;
    // Colour of its edges and lines. In each pair below it is a darker tone than the fill.
    QColor outline;
};

using Painter = std::function<void(QPainter&, const Palette&)>;

// Each coordinate ends in .5 so that outlines about one pixel wide fall on pixel centres under
// antialiasing.
void AlarmClock(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    // drawPie takes angles in sixteenths of a degree, so this half disc starts at 45° and spans
    // 180°. The next one starts at -45°, which turns the two bells towards each other.
    p.drawPie(QRectF(2.5, 1.5, 11, 11), 45 * 16, 180 * 16);
    p.drawPie(QRectF(18.5, 1.5, 11, 11), -45 * 16, 180 * 16);
    p.drawEllipse(QRectF(4.5, 5.5, 23, 23));
    // A white face over the filled case leaves a ring of fill as the rim; the two hands then start
    // from the same centre.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7.5, 8.5, 17, 17));
    p.setPen(QPen(c.outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(16, 17);
    p.drawLine(centre, centre + QPointF(-4.5, -3));
    p.drawLine(centre, centre + QPointF(0, -6.5));
}

void Bell(QPainter& p, const Palette& c)
{
    QPainterPath bell;
    bell.moveTo(5, 24);
    bell.cubicTo(9, 21, 8, 6, 16, 5);
    bell.cubicTo(24, 6, 23, 21, 27, 24);
    bell.closeSubpath();
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawPath(bell);
    p.drawEllipse(QRectF(13, 24, 6, 5));
    p.drawEllipse(QRectF(14, 2, 4, 4));
}

void Star(QPainter& p, const Palette& c)
{
    QPolygonF star;
    // Ten corners, 36° apart, alternating between radius 14 for the tips and 6 for the inner
    // corners, starting straight up. For i = 0 the angle is -π/2, which gives the point (16, 3).
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? 14.0 : 6.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
    }
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawPolygon(star);
}

void Heart(QPainter& p, const Palette& c)
{
    QPainterPath heart;
    // Four curves run from the bottom tip round the left lobe to the notch at (16, 10), then round
    // the right lobe back to the tip.
    heart.moveTo(16, 28);
    heart.cubicTo(2, 18, 2, 6, 9, 5);
    heart.cubicTo(13, 4.5, 15, 7, 16, 10);
    heart.cubicTo(17, 7, 19, 4.5, 23, 5);
    heart.cubicTo(30, 6, 30, 18, 16, 28);
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawPath(heart);
}

void Envelope(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawRect(QRectF(3.5, 8.5, 25, 17));
    // The flap is an open polyline drawn with no brush, so it lies over the filled body without
    // covering it.
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(3.5, 8.5), QPointF(16, 18), QPointF(28.5, 8.5)});
}

void Phone(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawRoundedRect(QRectF(9.5, 2.5, 13, 27), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11.5, 6.5, 9, 15));
    p.drawEllipse(QRectF(14.5, 23.5, 3, 3));
}

void Cup(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    QPainterPath cup;
    cup.moveTo(5, 12);
    cup.lineTo(23, 12);
    cup.lineTo(21, 27);
    cup.lineTo(7, 27);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(20.5, 14.5, 8, 8));
    p.setPen(QPen(c.outline, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 4), QPointF(11, 9));
    p.drawLine(QPointF(15, 3), QPointF(16, 9));
}

void Pill(QPainter& p, const Palette& c)
{
    // save and restore keep the move to the centre and the -40° turn from staying on the painter.
    // The capsule is drawn around the origin as a coloured rounded half and a white one. The plain
    // rectangles square off the inner ends where the two halves meet.
    p.save();
    p.translate(16, 16);
    p.rotate(-40);
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawRoundedRect(QRectF(-13, -6, 13, 12), 6, 6);
    p.drawRect(QRectF(-3, -6, 3, 12));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0, -6, 13, 12), 6, 6);
    p.drawRect(QRectF(0, -6, 3, 12));
    p.restore();
}

void Cake(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawRect(QRectF(4.5, 15.5, 23, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 15.5, 23, 4));
    p.setBrush(c.fill);
    for (int x : {9, 15, 21}) {
        p.drawRect(QRectF(x + 0.5, 8.5, 2, 7));
        // The flames take a fixed colour that does not depend on the palette. The brush goes back
        // to the fill before the next candle's stick is drawn.
        p.setBrush(QColor(255, 190, 40));
        p.drawEllipse(QRectF(x, 4, 3, 4));
        p.setBrush(c.fill);
    }
}

void Note(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawEllipse(QRectF(4.5, 21.5, 8, 6));
    p.drawEllipse(QRectF(18.5, 19.5, 8, 6));
    p.setPen(QPen(c.outline, 2));
    p.drawLine(QPointF(12, 24), QPointF(12, 6));
    p.drawLine(QPointF(26, 22), QPointF(26, 4));
    p.setPen(QPen(c.outline, 3));
    p.drawLine(QPointF(12, 6), QPointF(26, 4));
}

void Sun(QPainter& p, const Palette& c)
{
    p.setPen(QPen(c.outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Eight rays at 45° steps about (16, 16), each running from radius 9 to radius 14. The disc
    // drawn after them has radius 7, so it stays clear of their inner ends.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4;
        p.drawLine(QPointF(16 + 9 * std::cos(angle), 16 + 9 * std::sin(angle)),
                   QPointF(16 + 14 * std::cos(angle), 16 + 14 * std::sin(angle)));
    }
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawEllipse(QRectF(9, 9, 14, 14));
}

void Moon(QPainter& p, const Palette& c)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(3, 3, 26, 26));
    QPainterPath bite;
    // Subtracting this disc, offset up and to the right, leaves a crescent on the lower left of
    // the first one.
    bite.addEllipse(QRectF(11, 0, 24, 24));
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawPath(disc.subtracted(bite));
}

const std::vector<Painter>& Shapes()
{
    // The position in this list is the shape part of an icon index. It is built once, on first
    // call.
    static const std::vector<Painter> shapes{AlarmClock, Bell, Star, Heart, Envelope, Phone,
                                             Cup,        Pill, Cake, Note,  Sun,      Moon};
    return shapes;
}

const std::array<Palette, 3>& Palettes()
{
    // The position in this array is the palette part of an icon index. With 12 shapes, indexes 0
    // to 11 are red, 12 to 23 are blue, and 24 onwards are green.
    static const std::array<Palette, 3> palettes{{
        {QColor(230, 80, 60), QColor(120, 30, 20)},  // red
        {QColor(70, 140, 230), QColor(25, 60, 120)}, // blue
        {QColor(90, 190, 90), QColor(30, 95, 35)},   // green
    }};
    return palettes;
}

// Each colour runs through every shape before the next colour starts; 33 pictures in all.
constexpr int kIconCount = 33;

} // namespace

int AlarmIconCount()
{
    return kIconCount;
}

QPixmap AlarmIconPixmap(int index)
{
    // An index outside the set gives a null pixmap and never reaches the division below.
    if (index < 0 || index >= kIconCount) {
        return {};
    }
    const auto& shapes = Shapes();
    const int shapeCount = static_cast<int>(shapes.size());
    QPixmap pixmap(kIconSize, kIconSize);
    // A new QPixmap's pixels are undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: index 14 gives shape 14 % 12 = 2, the star, in palette 14 / 12 = 1, blue. The
    // highest index, 32, gives shape 8, the cake, in palette 2.
    shapes[static_cast<size_t>(index % shapeCount)](
        p, Palettes()[static_cast<size_t>(index / shapeCount)]);
    return pixmap;
}

} // namespace qv
