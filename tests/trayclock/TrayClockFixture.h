// The main window with the tray clock, its skins page and the zone list wired as the program
// wires them, on a private data folder and program folder, with a recording library.
#pragma once

#include "TrayClockMessage.h"
#include "app/LatePages.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "settings/ImmediateApply.h"
#include "settings/Settings.h"
#include "support/ClockFakes.h"
#include "support/TestSupport.h"
#include "timezones/ZoneTab.h"
#include "trayclock/SkinsPage.h"
#include "trayclock/TrayClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace qv::test {

// Members are built in declaration order: the clock is pinned and the library exists before main
// and the tray are made. tray, skins and zones live in unique_ptrs because they are created in the
// constructor body, after windows is filled.
struct TrayClockFixture
{
    TempConfigHome home;
    QTemporaryDir programFolder;
    PinnedClock clock;
    RecordingClockLibrary library;
    FakeFullScreenWatch fullScreen;
    TfrmClock main;
    TSettingsWindows windows;
    std::unique_ptr<TTrayClock> tray;
    std::unique_ptr<TSkinsPage> skins;
    std::unique_ptr<TZoneTab> zones;
    // Whether the desktop shows a notification area.
    bool notificationArea = true;
    // Writable buffers handed to the tray clock, holding the starting texts "skins/" and
    // "Colored". They live as long as the fixture.
    char skinsBuffer[64] = "skins/";
    char coloredBuffer[20] = "Colored";

    // options: lines for section "Options" of the settings file before loading. build: when
    // the main window makes its Options and About pages, wired as the program wires them.
    explicit TrayClockFixture(const QDateTime& now = QDateTime(QDate(2026, 12, 14), QTime(8, 0)),
                              const QByteArray& options = {},
                              TfrmClock::PageBuild build = TfrmClock::PageBuild::Now)
        : clock(now), main(nullptr, build)
    {
        // The program folder is set first; the skins folder is then created, so ListSkins in
        // CompleteStartup has a folder to read.
        SetProgramFolder(programFolder.path());
        QDir().mkpath(SkinsFolder());
        // The settings file exists before LoadSettings at the end of the constructor reads it.
        if (!options.isEmpty()) {
            WriteFile(home.DataFolder() + QLatin1String(kSettingsFileName),
                      "[Options]\n" + options);
        }
        // The lambdas capture this and reach tray, skins and zones only when called, so they work
        // even though tray and skins are made further down.
        zones = std::make_unique<TZoneTab>(&main);
        windows.main = &main;
        windows.selectPage = [this](int page) { main.SelectPage(page); };
        windows.activePage = [this] { return main.ActivePage(); };
        windows.setSkinName = [this](const QString& name) { main.CurrentSkinName = name; };
        windows.updateDateOptions = [this] { tray->UpdateDateOptions(); };
        windows.updateSkinOptions = [this] { tray->UpdateSkinOptions(); };
        windows.zoneOffset = [this](int entry) { return zones->ZoneOffsetOf(entry); };
        windows.zoneId = [this](int entry) { return zones->ZoneIdOf(entry); };
        // Only when pages are built on first show is the Options page described ahead of time.
        if (build == TfrmClock::PageBuild::OnFirstShow) {
            DescribeLateOptionsPage(windows, main, *zones);
        }
        TTrayClockHost host;
        host.main = &main;
        host.saveSettings = [this] { return SaveSettings(windows); };
        host.showTrayIcon = [this] { main.ShowTrayIcon(); };
        host.deleteTrayIcon = [this] { main.DeleteTrayIcon(); };
        host.fullScreen = &fullScreen;
        host.randomSkin = [this] { skins->RandomSkin(); };
        host.notificationAreaPresent = [this] { return notificationArea; };
        tray = std::make_unique<TTrayClock>(&library, skinsBuffer, coloredBuffer, host);
        // skins keeps tray.get(), which is why the destructor resets skins before tray.
        skins =
            std::make_unique<TSkinsPage>(&main, tray.get(), windows.setSkinName, host.saveSettings);
        main.SetClockLibrary(&library);
        main.SaveSettings = [this] { return SaveSettings(windows); };
        main.RefreshTrayClock = [this] { tray->RefreshTrayClock(); };
        main.SetTrayClockEnabled = [this](bool on) { tray->SetTrayClockEnabled(on); };
        main.RandomSkin = [this] { skins->RandomSkin(); };
        main.ToggleUptime = [this] { tray->ToggleUptime(); };
        main.ShowUptimeBriefly = [this] { tray->ShowUptimeBriefly(); };
        main.TrayClockMessage = [this](int message, qintptr wParam) {
            tray->HandleMessage(message, wParam);
        };
        // Runs after windows is filled and tray and skins exist, so every callback in windows has
        // its object.
        LoadSettings(windows);
        ConnectImmediateApply(windows, [this] { tray->RefreshTrayClock(); });
        // When main builds its pages, the Options page is tied to the zone tab, tray clock, skins
        // page and windows.
        main.OnPagesBuilt = [this](QWidget* page) {
            TakeUpOptionsPage(page, main, *zones, tray.get(), skins.get(), windows,
                              [this] { tray->RefreshTrayClock(); });
        };
    }

    ~TrayClockFixture()
    {
        skins.reset();
        tray.reset();
        // Clears the program folder so the next fixture does not inherit this one's folder.
        SetProgramFolder(QString());
    }

    // What start-up does once the options are loaded.
    void CompleteStartup()
    {
        // Start-up order: switch the tray clock to its stored state, list the skins, select the
        // stored skin, then build the zone list with the stored row marked.
        tray->SetTrayClockEnabled(tray->IsOn());
        skins->ListSkins(SkinsFolder());
        skins->SelectSkin(main.CurrentSkinName);
        zones->BuildZoneList(SettingsMemory().ItemZone);
    }

    void MakeSkins(const QStringList& relativeFolders)
    {
        for (const QString& folder : relativeFolders) {
            // QVERIFY here returns from MakeSkins on the first folder that cannot be made.
            QVERIFY(QDir().mkpath(SkinsFolder() + folder));
        }
    }

    void Send(int message, qintptr wParam = 0)
    {
        TrayClockMessageEvent event(message, wParam);
        // sendEvent delivers synchronously, so the message has been handled when Send returns.
        QCoreApplication::sendEvent(&main, &event);
    }

    QString SettingsFile() const { return home.DataFolder() + QLatin1String(kSettingsFileName); }
    QString Value(const QString& key) const
    {
        return IniFile(SettingsFile())
            .ReadString(QStringLiteral("Options"), key, QStringLiteral("<none>"));
    }
    template <typename T = QWidget> T* Find(const QString& name)
    {
        return main.findChild<T*>(name);
    }
};

} // namespace qv::test
