// The library's entry points. The program loads this file by name, binds the four functions
// below and drives the clock through them; the clock answers by posting TrayClockMessageEvents
// to the window object it was given.

#include "ClockSettings.h"
#include "ClockWindow.h"
#include "ClockX11.h"
#include "TrayClockMessage.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>

namespace qv::clocklib {
namespace {

void OnApplicationGone();

struct ClockState
{
    QPointer<QObject> window;
    QByteArray skinsFolder;
    QPointer<ClockWindow> clock;
    bool cleanupRegistered = false;

    void RemoveClock()
    {
        delete clock.data();
        // Messages still queued would arrive after the clock is gone, and their event objects
        // come from this library, which may be unloaded before the queue is drained.
        if (window) {
            QCoreApplication::removePostedEvents(window, kTrayClockEventType);
        }
        window = nullptr;
    }

    // Runs when the library is unloaded or the process ends. A clock still shown at that point
    // must go while its code is still mapped, and never after QApplication is gone. When the X
    // server has gone, the toolkit ends the process with exit() from inside its event handling:
    // the window then stays as it is, since taking it down would talk to the server that is gone,
    // and the process is about to end anyway.
    ~ClockState()
    {
        if (QCoreApplication::instance() && !DisplayConnectionLost()) {
            RemoveClock();
        }
        if (cleanupRegistered) {
            qRemovePostRoutine(&OnApplicationGone);
        }
    }
};

ClockState state;

// QApplication calls this first thing in its destructor, while widgets can still be deleted.
void OnApplicationGone()
{
    state.cleanupRegistered = false;
    state.RemoveClock();
}

bool CanShowWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void PostToWindow(int message, qintptr wParam)
{
    if (state.clock && state.window && message != 0) {
        QCoreApplication::postEvent(state.window, new TrayClockMessageEvent(message, wParam));
    }
}

void Install(QObject* window, const char* skinsFolder)
{
    state.window = window;
    state.skinsFolder = QByteArray(skinsFolder ? skinsFolder : "");
}

} // namespace
} // namespace qv::clocklib

using namespace qv::clocklib;

extern "C" {

// flags and colored have no use yet.
Q_DECL_EXPORT void SetClockTray30(QObject* window, int flags, const char* skinsFolder,
                                  const char* colored)
{
    Q_UNUSED(flags);
    Q_UNUSED(colored);
    if (!CanShowWidgets()) {
        return;
    }
    Install(window, skinsFolder);
    if (!state.clock) {
        state.clock = new ClockWindow(&PostToWindow);
        if (!state.cleanupRegistered) {
            qAddPostRoutine(&OnApplicationGone);
            state.cleanupRegistered = true;
        }
    }
    state.clock->ApplySettings(ReadClockSettings(), QString::fromLocal8Bit(state.skinsFolder));
    state.clock->Start();
}

Q_DECL_EXPORT void Restart(QObject* window, const char* skinsFolder)
{
    if (!state.clock) {
        return;
    }
    Install(window, skinsFolder);
    state.clock->ApplySettings(ReadClockSettings(), QString::fromLocal8Bit(state.skinsFolder));
    state.clock->Start();
}

Q_DECL_EXPORT void RepainClock()
{
    if (state.clock) {
        state.clock->Refresh();
    }
}

Q_DECL_EXPORT void KillHooks(QObject* window)
{
    Q_UNUSED(window);
    state.RemoveClock();
}

} // extern "C"
