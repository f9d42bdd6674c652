/*
 * Paints the ringing window's white rounded message frame and its small caption pictures, a cross
 * or a pencil, and turns a left press and release on a picture into its clicked signal. A picture
 * shows two states: under the mouse its background lightens and its lines darken, and while
 * pressed the background is stronger and the drawing shifts half a pixel. Entering and leaving
 * only repaint, so the hover look follows the mouse.
 */
#include "OnAlarmParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qv {

TMessageFrame::TMessageFrame(QWidget* parent) : QWidget(parent) {}

void TMessageFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OnAlarmColours::kDark, 1));
    p.setBrush(Qt::white);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the outline is not cut off at
    // the widget's edges.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
}

TCaptionPicture::TCaptionPicture(Glyph glyph, QWidget* parent) : QWidget(parent), m_glyph(glyph)
{
    setCursor(Qt::PointingHandCursor);
}

namespace {

void DrawClose(QPainter& p, const QRectF& box)
{
    // A 17 by 17 picture leaves an 8 by 8 cross after the 4.5 inset on each side.
    const QRectF cross = box.adjusted(4.5, 4.5, -4.5, -4.5);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

// A pencil lying from the bottom left to the top right, point down.
void DrawPencil(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.save();
    p.translate(box.center());
    // The pencil is drawn along the x axis with its tip at negative x; turning by -45 degrees
    // brings the tip to the lower left.
    p.rotate(-45);
    const QPen outline(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    QPainterPath tip;
    tip.moveTo(-3.5, -2.2);
    tip.lineTo(-7.5, 0);
    tip.lineTo(-3.5, 2.2);
    p.drawPath(tip);
    p.setBrush(colour);
    p.drawRect(QRectF(-3.5, -2.2, 8.5, 4.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, -2.2, 2, 4.4));
    p.restore();
}

} // namespace

void TCaptionPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF box = QRectF(rect());
    const bool hot = underMouse();
    if (hot) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, m_pressed ? 200 : 130));
        p.drawRoundedRect(box, 3, 3);
    }
    if (m_pressed) {
        box.translate(0.5, 0.5);
    }
    const QColor colour = hot ? OnAlarmColours::kDark.darker(140) : OnAlarmColours::kDark;
    if (m_glyph == Glyph::Close) {
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        DrawClose(p, box);
    } else {
        DrawPencil(p, box, colour);
    }
}

void TCaptionPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void TCaptionPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A release whose press did not start on this picture does nothing.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        return;
    }
    m_pressed = false;
    update();
    // Releasing outside the picture cancels the click, so dragging off undoes a press.
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TCaptionPicture::enterEvent(QEnterEvent*)
{
    update();
}

void TCaptionPicture::leaveEvent(QEvent*)
{
    update();
}

} // namespace qv
