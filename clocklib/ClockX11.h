// What the clock asks of an X11 desktop: to be on every virtual desktop, outside the task bar and
// pager, above other windows; whether a compositor draws translucent windows; and word of the
// active window changing or going full-screen. On other platforms these do nothing.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

class QWidget;

namespace qv::clocklib {

// Call after the native window exists and before it is shown.
void MarkAsDesktopAccessory(QWidget* window);

// Whether a compositing manager runs (translucent pixels show as such). True where it cannot be
// asked, as on non-X11 platforms which compose everything.
bool CompositorRunning();

// Emits Changed (at most once per event-loop pass) when the active window changes or the active
// window's state changes, so the full-screen check runs only when it can give a new answer.
class ActiveWindowWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit ActiveWindowWatch(QObject* parent = nullptr);
    ~ActiveWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void Changed();

private:
    void FollowActiveWindow();
    // Asks for the property changes of this window (none: of no window) instead of the last.
    void Watch(quint32 window);

    bool m_active = false;
    quint32 m_activeAtom = 0;
    quint32 m_stateAtom = 0;
    quint32 m_watched = 0;
    QTimer m_notify;
};

} // namespace qv::clocklib
