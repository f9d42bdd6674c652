// The program's three windows as a user meets them: the main window and the ringing window over
// a real alarm file (as AlarmWindows has them), and the alarm editor beside them, with message
// boxes answered. For tests that look at what the windows show, e.g. in another language.
#pragma once

#include "common/Now.h"
#include "editor/AlarmEditor.h"
#include "platform/ClockLibrary.h"
#include "platform/MessageBox.h"
#include "support/AlarmWindows.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

namespace qv::test {

// Where tests leave pictures of the windows for a person to look at: build/screenshots/.
inline QString ScreenshotFolder()
{
    const QString folder = QDir::cleanPath(BinDir() + QStringLiteral("/../screenshots")) + u'/';
    QDir().mkpath(folder);
    return folder;
}

struct ProgramWindows : AlarmWindows
{
    TfrmOnAlarm& ringing = window;
    TfrmAlarm editor;

    explicit ProgramWindows(const QDateTime& now) : AlarmWindows(now)
    {
        MessageBoxHook::Clear();
        MessageBoxHook::AnswerAutomatically(true);
        editor.SetAlarmStore(&store);
    }
    ~ProgramWindows()
    {
        MessageBoxHook::AnswerAutomatically(false);
        MessageBoxHook::Clear();
    }

    // An alarm with a message, of the given type, due daysAhead from now.
    int Add(const QString& message, const QString& type, double daysAhead)
    {
        TAlRecord r;
        r.Type = type;
        r.Weeks = QStringLiteral("0111110");
        r.DateTime = Now() + daysAhead;
        r.Message = message;
        r.MessageEn = true;
        r.Enabled = true;
        store.AddAlarm(r);
        return r.id;
    }

    // A control of "main", "editor" or "ringing" by its name.
    QObject* Find(const QString& windowName, const QString& name)
    {
        QWidget* owner = windowName == QLatin1String("main")     ? static_cast<QWidget*>(&main)
                         : windowName == QLatin1String("editor") ? static_cast<QWidget*>(&editor)
                                                                 : static_cast<QWidget*>(&ringing);
        return owner->findChild<QObject*>(name);
    }

    // The ringing window with a stored alarm's message under the given caption.
    void ShowRinging(int id, const QString& caption)
    {
        ringing.SetCaptionText(caption);
        ringing.SetTag(id);
        ringing.SetMessageText(store.ReadAlarm(id).Message);
        ringing.DeleteCheckBox()->setEnabled(true);
        ringing.show();
    }
};

// A shown top-level window (a pop-up menu too) by its name, or null.
inline QWidget* ShownTopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// The tray-clock library from beside the program, loaded into the test as the program loads
// it, its clock shown for a main window of its own; the clock is taken down when this ends.
class TrayClockLibrary
{
public:
    TrayClockLibrary() : m_library(BinDir() + QStringLiteral("/libClock.so")) {}
    ~TrayClockLibrary()
    {
        if (m_killHooks) {
            m_killHooks(&m_mainWindow);
        }
    }
    TrayClockLibrary(const TrayClockLibrary&) = delete;
    TrayClockLibrary& operator=(const TrayClockLibrary&) = delete;

    // Shows the clock with the skins of the folder; an empty answer when it shows, else why not.
    QString Start(const QByteArray& skinsFolder)
    {
        if (!m_library.load()) {
            return m_library.errorString();
        }
        const auto setClock =
            reinterpret_cast<ClockLibrary::SetClockTray30Fn>(m_library.resolve("SetClockTray30"));
        m_killHooks = reinterpret_cast<ClockLibrary::KillHooksFn>(m_library.resolve("KillHooks"));
        if (!setClock || !m_killHooks) {
            return QStringLiteral("the clock library lacks its entry points");
        }
        setClock(&m_mainWindow, -1, skinsFolder.constData(), "0");
        return ShownTopLevel(QStringLiteral("trayClock")) ? QString()
                                                          : QStringLiteral("no clock shows");
    }
    // Takes the clock down and unloads the library; whether it could be unloaded.
    bool Stop()
    {
        if (m_killHooks) {
            m_killHooks(&m_mainWindow);
            m_killHooks = nullptr;
        }
        return m_library.unload();
    }

private:
    QLibrary m_library;
    QObject m_mainWindow;
    ClockLibrary::KillHooksFn m_killHooks = nullptr;
};

} // namespace qv::test
