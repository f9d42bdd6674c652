/*
 * Wraps a QLibrary holding the tray-clock library. Load maps the file, Bind then looks up the four
 * entry points, and the forwarding calls use them only while all four are held. Unload drops the
 * pointers before unmapping. ErrorString keeps the last failure from Load or Bind.
 */
#include "ClockLibrary.h"

#include "ProgramLibrary.h"
#include "common/Folders.h"

namespace qv {

QString ClockLibrary::FindFileName(const QString& executableFolder)
{
    return FindProgramLibrary(executableFolder, QStringLiteral("libClock.so"));
}

QString ClockLibrary::DefaultFileName()
{
    return FindFileName(ExecutableFolder());
}

bool ClockLibrary::Load(const QString& fileName)
{
    // A full path: only the program's own copy is ever loaded.
    m_library.setFileName(fileName);
    // On failure the file name stays set and the reason is kept for ErrorString; nothing is bound.
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    return true;
}

bool ClockLibrary::Bind()
{
    if (!m_library.isLoaded()) {
        return false;
    }
    m_setClockTray30 = reinterpret_cast<SetClockTray30Fn>(m_library.resolve("SetClockTray30"));
    m_restart = reinterpret_cast<RestartFn>(m_library.resolve("Restart"));
    m_repainClock = reinterpret_cast<RepainClockFn>(m_library.resolve("RepainClock"));
    m_killHooks = reinterpret_cast<KillHooksFn>(m_library.resolve("KillHooks"));
    // All or nothing: one missing symbol clears the other three, so a partly bound library never
    // forwards a call.
    if (!IsBound()) {
        m_error = QStringLiteral("%1 lacks an entry point").arg(m_library.fileName());
        m_setClockTray30 = nullptr;
        m_restart = nullptr;
        m_repainClock = nullptr;
        m_killHooks = nullptr;
    }
    return IsBound();
}

void ClockLibrary::Unload()
{
    // Cleared before unloading, so no wrapper can call into code that is no longer mapped.
    m_setClockTray30 = nullptr;
    m_restart = nullptr;
    m_repainClock = nullptr;
    m_killHooks = nullptr;
    if (m_library.isLoaded()) {
        m_library.unload();
    }
}

void ClockLibrary::SetClockTray30(QObject* window, int flags, const char* skinsFolder,
                                  const char* colored)
{
    if (IsBound()) {
        m_setClockTray30(window, flags, skinsFolder, colored);
    }
}

void ClockLibrary::Restart(QObject* window, const char* skinsFolder)
{
    if (IsBound()) {
        m_restart(window, skinsFolder);
    }
}

void ClockLibrary::RepainClock()
{
    if (IsBound()) {
        m_repainClock();
    }
}

void ClockLibrary::KillHooks(QObject* window)
{
    if (IsBound()) {
        m_killHooks(window);
    }
}

} // namespace qv
