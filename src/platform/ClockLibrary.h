// The tray-clock library beside the executable (or, installed, in lib/quorvel/), loaded by file
// name and driven through its four entry points.
#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>

namespace qv {

// The calls are virtual so that tests can stand a recording library in its place.
class ClockLibrary
{
public:
    virtual ~ClockLibrary() = default;

    using SetClockTray30Fn = void (*)(QObject* window, int flags, const char* skinsFolder,
                                      const char* colored);
    using RestartFn = void (*)(QObject* window, const char* skinsFolder);
    using RepainClockFn = void (*)();
    using KillHooksFn = void (*)(QObject* window);

    // The library beside the executable, else the installed one (bin/../lib/quorvel/); the
    // one beside it when neither exists, so the error names the usual place.
    static QString FindFileName(const QString& executableFolder);
    static QString DefaultFileName(); // FindFileName(ExecutableFolder())

    // Loading and binding are separate steps, as the program takes them at different moments.
    bool Load(const QString& fileName = DefaultFileName());
    // True only when all four entry points were found.
    bool Bind();
    void Unload();

    bool IsLoaded() const { return m_library.isLoaded(); }
    virtual bool IsBound() const { return m_setClockTray30 && m_restart && m_repainClock && m_killHooks; }
    QString ErrorString() const { return m_error; }

    // Each call does nothing while the library is not bound.
    virtual void SetClockTray30(QObject* window, int flags, const char* skinsFolder,
                                const char* colored);
    virtual void Restart(QObject* window, const char* skinsFolder);
    virtual void RepainClock();
    virtual void KillHooks(QObject* window);

private:
    QLibrary m_library;
    QString m_error;
    SetClockTray30Fn m_setClockTray30 = nullptr;
    RestartFn m_restart = nullptr;
    RepainClockFn m_repainClock = nullptr;
    KillHooksFn m_killHooks = nullptr;
};

} // namespace qv
