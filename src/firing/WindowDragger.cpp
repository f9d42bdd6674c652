/*
 * Watches each registered handle through an event filter and turns a left-button press there into
 * a window move or corner resize. It first asks the window system through QWindow to do the drag;
 * only when that is refused, or the widget has no native window yet, does it record the press
 * point and starting geometry, then move or resize the window on each mouse move until the left
 * button is released. Left-button presses on handles are consumed either way.
 */
#include "WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace qv {

TWindowDragger::TWindowDragger(QWidget* window) : QObject(window), m_window(window) {}

void TWindowDragger::AddHandle(QWidget* handle, Mode mode)
{
    m_handles[handle] = mode;
    handle->installEventFilter(this);
}

Qt::Edge TWindowDragger::TrailingEdge() const
{
    return m_window->isRightToLeft() ? Qt::LeftEdge : Qt::RightEdge;
}

bool TWindowDragger::StartSystemDrag(Mode mode)
{
    QWindow* window = m_window->windowHandle();
    if (!window) {
        return false;
    }
    return mode == Mode::Move ? window->startSystemMove()
                              : window->startSystemResize(Qt::BottomEdge | TrailingEdge());
}

bool TWindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    const auto handle = m_handles.find(watched);
    if (handle == m_handles.end()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        // When the system drag starts, m_dragging stays false and later moves pass through
        // untouched.
        if (!StartSystemDrag(handle->second)) {
            m_dragging = true;
            m_mode = handle->second;
            m_pressGlobal = mouse->globalPosition().toPoint();
            m_startGeometry = m_window->geometry();
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging) {
            return false;
        }
        const QPoint delta =
            static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressGlobal;
        if (m_mode == Mode::Move) {
            m_window->move(m_startGeometry.topLeft() + delta);
        } else if (TrailingEdge() == Qt::LeftEdge) {
            // The right edge stays put and the left one follows the mouse.
            const QSize size = (m_startGeometry.size() + QSize(-delta.x(), delta.y()))
                                   .expandedTo(m_window->minimumSize())
                                   .boundedTo(m_window->maximumSize());
            m_window->setGeometry(m_startGeometry.x() + m_startGeometry.width() - size.width(),
                                  m_startGeometry.y(), size.width(), size.height());
        } else {
            m_window->resize(m_startGeometry.size() + QSize(delta.x(), delta.y()));
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releases of other buttons, or with no drag of ours, pass on.
        if (!m_dragging || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

} // namespace qv
