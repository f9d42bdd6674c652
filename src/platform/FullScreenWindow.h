// Whether the user is busy with a full-screen window (a film, a game, a presentation), so that
// windows of ours that float above everything can step aside.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

namespace qv {

// Whether a full-screen window is active, kept up to date; Changed comes after the answer may
// have changed.
class TFullScreenWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual bool IsFullScreen() const = 0;

signals:
    void Changed();
};

// True when the desktop's active window asks to cover the whole screen (on X11, the
// _NET_ACTIVE_WINDOW of the root window carries _NET_WM_STATE_FULLSCREEN). False whenever that
// cannot be told: no X11 display, no window manager that publishes these, a window that is gone.
bool ActiveWindowIsFullScreen();

// The same answer kept up to date from the X server's property events, so that asking it every
// second costs no round trip: it is read anew only when the active window changes or the active
// window's state changes. Changed comes (at most once per event-loop pass) after such a change.
class TX11FullScreenWatch : public TFullScreenWatch, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit TX11FullScreenWatch(QObject* parent = nullptr);
    ~TX11FullScreenWatch() override;

    bool IsFullScreen() const override { return m_fullScreen; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Recheck();
    void FollowActiveWindow();
    // Asks for the property changes of this window (none: of no window) instead of the last.
    void Watch(quint32 window);

    bool m_filtering = false;
    bool m_fullScreen = false;
    quint32 m_activeAtom = 0;
    quint32 m_stateAtom = 0;
    quint32 m_watched = 0;
    QTimer m_recheck;
};

} // namespace qv
