/*
 * Small widgets used by the alarm editor. The spin box repairs out-of-range or non-numeric text
 * instead of refusing keystrokes. The drop-down strip is painted as a button with a down triangle,
 * sinks one pixel while pressed and emits clicked on release. There is also an image that emits
 * clicked and a white framed panel.
 */
#include "EditorParts.h"

#include "widgets/Mirroring.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qv {

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

// Text that is not a number gives the minimum; numbers are clamped. With a range of 1-59, "75"
// gives 59 and "abc" gives 1. Parsing as 64 bits lets large entries clamp instead of wrapping.
int TSpinEdit::Clamped(const QString& text) const
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        return minimum();
    }
    return static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
}

// Never returns Invalid, so typing is never blocked. Out-of-range text stays Intermediate until
// editing ends, and then fixup replaces it.
QValidator::State TSpinEdit::validate(QString& text, int&) const
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (ok && number >= minimum() && number <= maximum()) {
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& text) const
{
    text = QString::number(Clamped(text));
}

int TSpinEdit::valueFromText(const QString& text) const
{
    return Clamped(text);
}

TDropDownStrip::TDropDownStrip(QWidget* parent) : QLabel(parent)
{
    resize(32, 9);
}

void TDropDownStrip::SetHome(const QPoint& home)
{
    // Keeps the current size and places the strip through PlaceControl rather than moving it
    // directly.
    PlaceControl(this, QRect(home, size()));
}

void TDropDownStrip::mousePressEvent(QMouseEvent* event)
{
    // m_sunk stops a second press from sinking the strip a further pixel.
    if (event->button() == Qt::LeftButton && !m_sunk) {
        // Where it rests now, which in a mirrored dialog is not where the design has it.
        m_rest = pos();
        m_sunk = true;
        move(m_rest + QPoint(1, 1));
    }
}

void TDropDownStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // Any release puts the strip back. Only a left release inside it counts as a click, so
    // dragging off cancels the click.
    if (m_sunk) {
        m_sunk = false;
        move(m_rest);
    }
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TDropDownStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? palette().color(QPalette::ButtonText)
                           : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // An 8 px wide, 4 px tall triangle, centred across the strip, in rows 3-7 of its 9 px height.
    const double cx = width() / 2.0;
    p.drawPolygon(QPolygonF{QPointF(cx - 4, 3), QPointF(cx + 4, 3), QPointF(cx, 7)});
}

void TClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    // As with the strip, releasing outside the image cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TWhiteFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qv
