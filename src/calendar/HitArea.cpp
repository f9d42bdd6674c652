/*
 * An invisible widget that never takes focus. It remembers which mouse buttons were pressed on it,
 * and when one is released inside its rectangle it reports that button, plus a click for the left
 * one.
 */
#include "HitArea.h"

#include <QMouseEvent>

namespace qv {

THitArea::THitArea(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void THitArea::mousePressEvent(QMouseEvent* event)
{
    m_pressed |= event->button();
    event->accept();
}

void THitArea::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const bool wasPressed = m_pressed.testFlag(button);
    m_pressed &= ~Qt::MouseButtons(button);
    event->accept();
    // A release with no press here first, or one outside the rectangle, is still accepted but
    // emits nothing.
    if (!wasPressed || !rect().contains(event->position().toPoint())) {
        return;
    }
    emit MouseUp(button);
    if (button == Qt::LeftButton) {
        emit Clicked();
    }
}

} // namespace qv
