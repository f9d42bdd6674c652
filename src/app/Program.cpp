#include "Program.h"

#include "BaseBackupCommands.h"
#include "ClockEvents.h"
#include "LatePages.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "WakeForAlarms.h"
#include "alarmstore/Alarms.h"
#include "alarmstore/ChimeAlarm.h"
#include "calendar/CalendarWindow.h"
#include "common/AtomicFile.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Translations.h"
#include "control/ControlInterface.h"
#include "control/ControlService.h"
#include "editor/AlarmEditor.h"
#include "editor/AlarmSoundEngine.h"
#include "firing/AlarmActionsSystem.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "firing/SoundAhead.h"
#include "history/HistoryWindow.h"
#include "history/RingLog.h"
#include "platform/Application.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/ClockLibrary.h"
#include "platform/ClockSetter.h"
#include "platform/DisplayPlatform.h"
#include "platform/ExitSignals.h"
#include "platform/NotificationAreaWatcher.h"
#include "platform/SessionBus.h"
#include "platform/SessionBusKeeper.h"
#include "platform/SingleInstance.h"
#include "platform/SleepWatcher.h"
#include "platform/WakeHelper.h"
#include "settings/ImmediateApply.h"
#include "settings/Settings.h"
#include "timesync/Sntp.h"
#include "timesync/TimePage.h"
#include "timezones/ZoneTab.h"
#include "trayclock/SkinsPage.h"
#include "trayclock/TrayClock.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace qv {
namespace {

// Text blocks whose addresses the tray-clock library keeps while it is installed.
struct LibraryBuffers
{
    std::vector<char> skinsFolder;
    std::vector<char> colored;

    void Fill(const QString& skins)
    {
        const QByteArray path = skins.toUtf8();
        skinsFolder.assign(static_cast<size_t>(path.size()) + 20, '\0');
        std::copy(path.begin(), path.end(), skinsFolder.begin());
        colored.assign(20, '\0');
        const char text[] = "Colored";
        std::copy(std::begin(text), std::end(text), colored.begin());
    }
    void Release()
    {
        skinsFolder.clear();
        skinsFolder.shrink_to_fit();
        colored.clear();
        colored.shrink_to_fit();
    }
};

// Started again while running -- from the application menu, most likely, because nothing of the
// program is on screen: the running copy shows its main window. The answer is awaited only
// briefly; a copy that cannot be asked is left alone, as before. Once it has asked, this copy
// ends at once with the usual code: it has nothing to clean up, and the bus library's thread
// could otherwise still be reading a message while the exit handlers take its types away.
void AskRunningCopyToShow(int argc, char** argv)
{
    if (!SessionBusAnnounced()) {
        return;
    }
    {
        QCoreApplication core(argc, argv);
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QLatin1String(control::kServiceName), QLatin1String(control::kObjectPath),
                QLatin1String(control::kInterfaceName), QStringLiteral("ShowMainWindow"));
            // Never have the bus start a program for the name: the one running is the one to ask.
            call.setAutoStartService(false);
            constexpr int kAnswerTimeoutMs = 2500;
            bus.call(call, QDBus::Block, kAnswerTimeoutMs);
        }
    }
    std::fflush(nullptr);
    std::_Exit(kAlreadyRunningExitCode);
}

} // namespace

int RunProgram(int argc, char** argv)
{
    // A desktop session ends programs with SIGTERM; from the first moment that goes through
    // the regular exit path.
    ExitSignals::InstallHandlers();
    DisplayPlatformArguments arguments(argc, argv);

    // The alarm file object first; creating it reads and writes nothing.
    auto alarmFile =
        std::make_unique<IniFile>(DataFolder() + QLatin1String(kAlarmFileName), FileLimit::kAlarms);

    SingleInstance instance;
    const SingleInstance::Result lock = instance.Acquire();
    if (lock == SingleInstance::Result::AlreadyRunning) {
        AskRunningCopyToShow(argc, argv);
        return kAlreadyRunningExitCode;
    }
    // A copy killed in the middle of a write left its temporary file; with the lock held no
    // other copy can be writing now.
    if (lock == SingleInstance::Result::Acquired) {
        for (const char* name : {kAlarmFileName, kSettingsFileName, kHistoryFileName}) {
            RemoveLeftoverTemporaries(DataFolder() + QLatin1String(name));
        }
    }

    ClockLibrary clockLibrary;
    const bool libraryLoaded = clockLibrary.Load();

    auto picturesThroughSocket = std::make_unique<WindowPicturesThroughSocket>();
    Application app(arguments.Count(), arguments.Values());
    picturesThroughSocket.reset();
    // Before any window or menu is made: each takes its texts when it is built.
    const QString language = UseUserLanguage(TranslationFolders(ExecutableFolder()));
    // Windows mirror for a language written right to left, whether or not Qt's own translation
    // of that language (which would say so too) is installed.
    if (!language.isEmpty() && QLocale(language).textDirection() == Qt::RightToLeft) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    QApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The one sound engine and the system's alarm actions; both outlive the windows.
    TAlarmSoundEngine soundEngine;
    SetAlarmSound(&soundEngine);
    TSystemAlarmActions systemActions;
    SetAlarmActions(&systemActions);
    // Sets the system clock for the time tab's "Adjust" and the automatic adjustment.
    TSystemClockSetter clockSetter;

    // The main window's menu and pages are made the first time it is shown.
    auto frmClock = std::make_unique<TfrmClock>(nullptr, TfrmClock::PageBuild::OnFirstShow);
    // The editor is made the first time it is opened, and kept: many days nobody opens it, and
    // a program that idles all day should not carry its pages meanwhile.
    std::unique_ptr<TfrmAlarm> frmAlarm;
    auto frmOnAlarm = std::make_unique<TfrmOnAlarm>();
    TellSoundFailuresIn(*frmOnAlarm, soundEngine);
    auto frmCalendar2 = std::make_unique<TfrmCalendar2>();
    frmClock->setWindowTitle(QStringLiteral("Quorvel"));

    // InitProgram
    const bool libraryBound = libraryLoaded && clockLibrary.Bind();
    if (!libraryBound) {
        std::fprintf(stderr,
                     "Quorvel: the tray clock library is not available (%s); "
                     "showing the notification-area icon instead\n",
                     qPrintable(clockLibrary.ErrorString()));
    }
    SetProgramFolder(FindProgramFolder(ExecutableFolder()));
    LibraryBuffers buffers;
    buffers.Fill(SkinsFolder());
    auto alarmStore = std::make_unique<TAlarms>(alarmFile.get());
    frmClock->BindAlarmStore(alarmStore.get(), frmOnAlarm.get());
    // Every ring goes into the history, and so does what came due without ringing: skipped,
    // or while the program was not running (found by the first pass over the alarms).
    THistoryFile historyFile(DataFolder() + QLatin1String(kHistoryFileName));
    TRingRecorder ringRecorder(&historyFile);
    SetRingLog(&ringRecorder);
    alarmStore->OnPassed = [](const TAlRecord& alarm, Instant due, TPassedBy how) {
        RingLog().Passed(alarm, due,
                         how == TPassedBy::Skipped      ? TRingEnd::Skipped
                         : how == TPassedBy::NotRunning ? TRingEnd::NotRunning
                                                        : TRingEnd::Unseen);
    };
    // The history window is made when first asked for, and follows new rings while it is open.
    std::unique_ptr<TfrmHistory> frmHistory;
    frmClock->AlarmsPage()->ShowHistory = [&frmHistory, &historyFile, &ringRecorder](int id) {
        if (!frmHistory) {
            frmHistory = std::make_unique<TfrmHistory>(&historyFile);
            QObject::connect(&ringRecorder, &TRingRecorder::Recorded, frmHistory.get(),
                             &TfrmHistory::AddEntry);
        }
        frmHistory->ShowHistory(id);
    };
    const auto editor = [&frmAlarm, &frmClock, &alarmStore, &soundEngine]() -> TfrmAlarm& {
        if (!frmAlarm) {
            // It belongs to the main window, whose alarms page must not change the alarms under
            // an edit; every other window stays usable, a ringing alarm's above all.
            frmAlarm = std::make_unique<TfrmAlarm>(frmClock.get());
            frmAlarm->SetAlarmStore(alarmStore.get());
            frmAlarm->SetSoundEngine(&soundEngine);
        }
        return *frmAlarm;
    };
    frmClock->ShowAlarmEditor = [editor](bool isNew, int id) {
        editor().ShowAlarmEditor(isNew, id);
    };
    frmOnAlarm->ShowAlarmEditor = [editor](int id) { editor().ShowAlarmEditor(false, id); };
    frmOnAlarm->EditorVisible = [&frmAlarm] { return frmAlarm && frmAlarm->isVisible(); };
    frmClock->SetClockLibrary(&clockLibrary);
    frmClock->TimePage()->SetClockSetter(&clockSetter);
    frmClock->OnFinalClose = [&buffers] { buffers.Release(); };

    // The tray clock, its skins page and the zone list work on the main window's controls.
    std::unique_ptr<TTrayClock> trayClock;
    std::unique_ptr<TSkinsPage> skinsPage;
    TZoneTab zoneTab(frmClock.get());

    // The options reach the windows once they all exist; absent keys get their first values.
    TSettingsWindows settingsWindows;
    settingsWindows.main = frmClock.get();
    settingsWindows.calendar = frmCalendar2.get();
    settingsWindows.notification = frmOnAlarm.get();
    settingsWindows.selectPage = [&frmClock](int page) { frmClock->SelectPage(page); };
    settingsWindows.activePage = [&frmClock] { return frmClock->ActivePage(); };
    settingsWindows.setSkinName = [&frmClock](const QString& name) {
        frmClock->CurrentSkinName = name;
    };
    settingsWindows.setCalendarSkin = [&frmCalendar2](const QString& name) {
        frmCalendar2->CalendarSkin = name;
    };
    settingsWindows.calendarSkin = [&frmCalendar2] { return frmCalendar2->CalendarSkin; };
    settingsWindows.aColumn = &frmClock->AlarmsPage()->AColumn;
    settingsWindows.isSortUp1 = &frmClock->AlarmsPage()->IsSortUp1;
    settingsWindows.isSortUp2 = &frmClock->AlarmsPage()->IsSortUp2;
    settingsWindows.updateDateOptions = [&trayClock] { trayClock->UpdateDateOptions(); };
    settingsWindows.updateSkinOptions = [&trayClock] { trayClock->UpdateSkinOptions(); };
    settingsWindows.zoneOffset = [&zoneTab](int entry) { return zoneTab.ZoneOffsetOf(entry); };
    settingsWindows.zoneId = [&zoneTab](int entry) { return zoneTab.ZoneIdOf(entry); };
    DescribeLateOptionsPage(settingsWindows, *frmClock, zoneTab);
    DescribeLateAlarmSwitch(settingsWindows, alarmStore.get());
    // A suspended computer wakes for the next alarm while the option is on.
    TWakeHelperProcess wakeHelper;
    TWakeForAlarms wakeForAlarms(*alarmStore, wakeHelper);
    // The next alarm's sound is ready before the alarm rings.
    TSoundAhead soundAhead(*alarmStore, AlarmSound());
    settingsWindows.setWakeUp = [&wakeForAlarms](bool on) { wakeForAlarms.SetEnabled(on); };
    TTrayClockHost trayHost;
    trayHost.main = frmClock.get();
    trayHost.saveSettings = [settingsWindows] { return SaveSettings(settingsWindows); };
    trayHost.showTrayIcon = [&frmClock] { frmClock->ShowTrayIcon(); };
    trayHost.deleteTrayIcon = [&frmClock] { frmClock->DeleteTrayIcon(); };
    trayHost.randomSkin = [&skinsPage] { skinsPage->RandomSkin(); };
    trayHost.notificationAreaPresent = [] { return NotificationAreaWatcher::AnyPresent(); };
    trayClock = std::make_unique<TTrayClock>(&clockLibrary, buffers.skinsFolder.data(),
                                             buffers.colored.data(), trayHost);
    skinsPage = std::make_unique<TSkinsPage>(
        frmClock.get(), trayClock.get(),
        [&frmClock](const QString& name) { frmClock->CurrentSkinName = name; },
        trayHost.saveSettings);
    frmClock->SetTrayClockEnabled = [&trayClock](bool on) { trayClock->SetTrayClockEnabled(on); };
    frmClock->RandomSkin = [&skinsPage] { skinsPage->RandomSkin(); };
    frmClock->ToggleUptime = [&trayClock] { trayClock->ToggleUptime(); };
    frmClock->ShowUptimeBriefly = [&trayClock] { trayClock->ShowUptimeBriefly(); };
    frmClock->TrayClockMessage = [&trayClock](int message, qintptr wParam) {
        trayClock->HandleMessage(message, wParam);
    };
    frmClock->SaveSettings = [settingsWindows] { return SaveSettings(settingsWindows); };
    frmCalendar2->SaveSettings = [settingsWindows] { SaveSettings(settingsWindows); };
    frmClock->ShowCalendar = [&frmCalendar2] { frmCalendar2->ShowCalendar(); };
    LoadSettings(settingsWindows);
    // The tray clock reads the options from the file, so it restarts after each save.
    frmClock->RefreshTrayClock = [&trayClock] { trayClock->RefreshTrayClock(); };
    ConnectImmediateApply(settingsWindows, [&frmClock] { frmClock->RefreshTrayClock(); });
    // The Options page, made late, shows the options as they stand and acts like the others.
    frmClock->OnPagesBuilt = [&frmClock, &zoneTab, &trayClock, &skinsPage, &wakeForAlarms,
                              settingsWindows](QWidget* page) {
        TakeUpOptionsPage(page, *frmClock, zoneTab, trayClock.get(), skinsPage.get(),
                          settingsWindows, [&frmClock] { frmClock->RefreshTrayClock(); });
        TakeUpWakeOption(page, wakeForAlarms, settingsWindows);
    };
    frmClock->BackupBase = [&frmClock] { BackupBase(frmClock.get()); };
    frmClock->RestoreBase = [&](const QString& fileName) {
        RestoreBase(fileName, settingsWindows, *frmClock, *alarmStore);
    };

    // CompleteStartup: the file is rewritten once right after loading, then the tray clock,
    // or the notification-area icon in its place, as the user left it.
    trayClock->SetTrayClockEnabled(trayClock->IsOn());
    skinsPage->ListSkins(SkinsFolder());
    skinsPage->SelectSkin(frmClock->CurrentSkinName);
    zoneTab.BuildZoneList(SettingsMemory().ItemZone);
    try {
        CreateChimeAlarm(*alarmStore);
    } catch (const IniError& error) {
        // Not fatal: the next start tries again.
        std::fprintf(stderr, "Quorvel: %s\n", error.what());
    }
    frmCalendar2->ListCalendarSkins(CalendarsFolder());
    frmCalendar2->CheckSkinMenuItem(frmCalendar2->CalendarSkin);
    alarmStore->RefreshList();
    trayClock->StartClockTimer();

    // A restarted panel forgets what it showed.
    NotificationAreaWatcher notificationArea;
    QObject::connect(&notificationArea, &NotificationAreaWatcher::Returned, trayClock.get(),
                     &TTrayClock::NotificationAreaReturned);

    ClockChangeWatcher clockChanges;
    SleepWatcher sleepWatcher;
    ConnectClockEvents(clockChanges, &sleepWatcher, *frmClock, *alarmStore);
    // The clock works out its display only when it is due to change; a new time or zone is news.
    QObject::connect(&clockChanges, &ClockChangeWatcher::ClockChanged, trayClock.get(),
                     &TTrayClock::RefreshTrayClock);

    ExitSignals exitSignals;
    QObject::connect(&exitSignals, &ExitSignals::ExitRequested, frmClock.get(),
                     &TfrmClock::ExitProgram);

    // Scripts, launchers and shortcuts reach the program on the session bus.
    auto control = std::make_unique<TControlService>(alarmStore.get(), frmOnAlarm.get());
    control->ShowMainWindowHook = [&frmClock] { frmClock->ShowMainWindow(); };
    control->ShowCalendarHook = [&frmCalendar2] { frmCalendar2->ShowCalendar(); };
    control->WakeUpHook = [&wakeForAlarms]() -> std::optional<TControlService::WakeUp> {
        if (wakeForAlarms.WakeAt() == 0) {
            return std::nullopt;
        }
        return TControlService::WakeUp{wakeForAlarms.WakeAt(), wakeForAlarms.WakeFor(),
                                       wakeForAlarms.WakeForAlarm()};
    };
    control->HistoryHook = [&historyFile] { return historyFile.Load(); };
    control->AdjustClockNowHook = [&frmClock](TControlService::AdjustDone done) {
        TTimePage* page = frmClock->TimePage();
        if (page->SNTP()->Busy()) {
            return false;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(page->SNTP(), &TIdSNTP::AdjustFinished, page,
                                       [connection, done, page](bool adjusted) {
                                           QObject::disconnect(*connection);
                                           done(adjusted, page->SNTP()->LastError());
                                       });
        page->bUpdateClick();
        return true;
    };
    // On each connection to the session bus, the first and any after the bus came back.
    SessionBusKeeper sessionBus;
    QObject::connect(&sessionBus, &SessionBusKeeper::Connected, control.get(),
                     [&control](const QDBusConnection& bus) {
                         QString error;
                         if (!control->Register(bus, &error)) {
                             std::fprintf(stderr,
                                          "Quorvel: quorvel-ctl cannot reach this copy: %s\n",
                                          qPrintable(error));
                         }
                     });
    sessionBus.Start();

    Application::ReturnStartupMemoryLater();
    const int result = QApplication::exec();

    trayClock->ClockTimer()->stop();
    clockLibrary.Unload();
    wakeHelper.Stop();
    control.reset();
    frmCalendar2.reset();
    soundEngine.OnAlarmSoundFailed = nullptr;
    // A window still ringing goes with the program.
    ringRecorder.Finish();
    SetRingLog(nullptr);
    frmHistory.reset();
    frmOnAlarm.reset();
    frmAlarm.reset();
    alarmStore.reset();
    skinsPage.reset();
    trayClock.reset();
    frmClock.reset();
    return result;
}

} // namespace qv
