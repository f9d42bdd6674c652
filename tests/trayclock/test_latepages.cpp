// The main window's Options page made the first time the window is shown: until then its
// options live in the settings memory. Whether or not the page was ever made, the settings file
// gets the same keys and values, and the page, once made, shows what the options became.
#include "TrayClockFixture.h"

#include "alarmstore/Alarms.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeView>

using namespace qv;
using namespace qv::test;

namespace {

using Build = TfrmClock::PageBuild;

const QByteArray kZones = "[Moscow]\nGMT=GMT+03:00\nGmtSummer=4\nGmtWinter=3\n"
                          "[Sydney]\nGMT=GMT+10:00\nGmtSummer=11\nGmtWinter=10\n"
                          "[Atlantis]\nGMT=GMT-01:00\nGmtSummer=-1\nGmtWinter=-0.75\n";

// The Options page's controls, as a list of what each shows.
const char* const kControls[] = {
    "chbShowSeconds", "chbShowDate",  "rbSmall",        "rbLarge",         "chbShowZero",
    "chbEnglishTime", "chbWeekShow",  "rbWeekName",     "rbWeekNumber",    "chbUpTime",
    "chbBlink",       "chbOnTop",     "chbStartup",     "chbShowTimeZone", "chbShowZDate",
    "cbClick",        "cbServer",     "cbEvery",        "edPrefix",        "ListZones",
    "lbLastSync",     "chbTrayClock", "chbTransparent", "chbGradient",     "rbHorizontal",
    "chbBorders",     "rbLowered",    "chbLonghorn",    "chbEnAlarms",     "lbSkins",
    "grpnSkins",
};

QStringList Shown(TfrmClock& main)
{
    QStringList shown;
    for (const char* name : kControls) {
        QObject* control = main.findChild<QObject*>(QLatin1String(name));
        QString text = QLatin1String(name) + u'=';
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text +=
                QString::number(button->isChecked()) + u'/' + QString::number(button->isEnabled());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // A typed name that equals an entry counts as that entry (the file shows it), so an
            // editable list is compared by what it shows.
            if (!combo->isEditable()) {
                text += QString::number(combo->currentIndex()) + u'/';
            }
            text += combo->currentText();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            text += edit->text();
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            text += QString::number(list->count()) + u'/' + QString::number(list->currentRow());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            text += label->text();
        } else {
            text += QStringLiteral("<missing>");
        }
        shown << text;
    }
    return shown;
}

// One run of start-up on a fresh home: load, the start-up save, the zone list, one more save.
// Returns the settings file; the fixture is left for more.
std::unique_ptr<TrayClockFixture> Start(const QByteArray& options, Build build)
{
    SettingsMemory() = TOptionValues();
    auto f = std::make_unique<TrayClockFixture>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)),
                                                options, build);
    WriteFile(TimeZonesFileName(), kZones);
    f->MakeSkins({QStringLiteral("Gold"), QStringLiteral("Ice"), QStringLiteral("Ice/Blue")});
    f->CompleteStartup();
    SaveSettings(f->windows);
    return f;
}

} // namespace

class LatePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void sameFileWhetherBuiltOrNot_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addRow("first start") << QByteArray();
        QTest::addRow("chosen zone and odd values")
            << QByteArray("ItemZone=1\nClick=9\nServer=7\nServerName= time.nist.gov\n"
                          "Every=12\nMode=2\nShowDate=0\nBigDate=1\nEnglishTime=1\n"
                          "Prefix=PARIS\nShowZone=1\nOnTop=1\nStartup=0\n"
                          "EnAlarms=0\nTransparentClock=1\nSkinName=Ice\nAllUser=1\n");
        QTest::addRow("typed server, no such zone")
            << QByteArray("ItemZone=500\nServer=-1\nServerName=clock.example\nEvery=3\n"
                          "Mode=1\nWeekShow=0\nNameWeek=0\n");
        QTest::addRow("typed name of a listed server")
            << QByteArray("Server=-1\nServerName=time.google.com\nEvery=-1\n");
    }
    void sameFileWhetherBuiltOrNot()
    {
        QFETCH(QByteArray, options);
        QByteArray builtFile;
        QStringList builtShown;
        {
            auto built = Start(options, Build::Now);
            builtFile = ReadFile(built->SettingsFile());
            builtShown = Shown(built->main);
        }
        auto late = Start(options, Build::OnFirstShow);
        QVERIFY(!late->main.PagesBuilt());
        QVERIFY(!late->main.findChild<QObject*>(QStringLiteral("chbShowDate")));
        QCOMPARE(ReadFile(late->SettingsFile()), builtFile);

        late->main.BuildPages();
        QCOMPARE(Shown(late->main), builtShown);
        SaveSettings(late->windows);
        QCOMPARE(ReadFile(late->SettingsFile()), builtFile);
    }

    // The clock's messages and the uptime commands change options of a page not made yet;
    // the file has them at once and the page shows them when made.
    void clockCommandsBeforeThePageIsMade()
    {
        auto f = Start({}, Build::OnFirstShow);
        f->tray->HandleMessage(TTrayClock::kShowDate, 0);
        f->tray->HandleMessage(TTrayClock::kTwelveHour, 1);
        f->tray->HandleMessage(TTrayClock::kToggleZone, 0);
        f->tray->ToggleUptime();
        QCOMPARE(f->Value("ShowDate"), QStringLiteral("0"));
        QCOMPARE(f->Value("EnglishTime"), QStringLiteral("1"));
        QCOMPARE(f->Value("ShowZone"), QStringLiteral("1"));
        QCOMPARE(f->Value("Mode"), QStringLiteral("1"));
        QVERIFY(!f->main.PagesBuilt());

        f->main.BuildPages();
        QVERIFY(!f->Find<QAbstractButton>(QStringLiteral("chbShowDate"))->isChecked());
        QVERIFY(f->Find<QAbstractButton>(QStringLiteral("chbEnglishTime"))->isChecked());
        QVERIFY(f->Find<QAbstractButton>(QStringLiteral("chbShowTimeZone"))->isChecked());
        QVERIFY(f->Find<QAbstractButton>(QStringLiteral("chbUpTime"))->isChecked());
        // The uptime display disables the date options.
        QVERIFY(!f->Find<QAbstractButton>(QStringLiteral("chbShowDate"))->isEnabled());

        // The made page's controls act at once, as they do when made at start-up.
        f->tray->ToggleUptime();
        QTest::mouseClick(f->Find<QAbstractButton>(QStringLiteral("chbShowDate")), Qt::LeftButton);
        QCOMPARE(f->Value("ShowDate"), QStringLiteral("1"));
        QCOMPARE(f->Value("Mode"), QStringLiteral("0"));
    }

    // A random skin while the Skins page is not made: the style it sets survives the next
    // save, and the page, once made, lists the skins and shows the style.
    void randomSkinBeforeThePageIsMade()
    {
        auto f = Start("TransparentClock=1\nBorderClock=0\n", Build::OnFirstShow);
        f->tray->HandleMessage(TTrayClock::kRandomSkin, 0);
        SaveSettings(f->windows);
        QVERIFY(QStringList({"Gold", "Ice", "Blue"}).contains(f->Value("SkinName")));
        QCOMPARE(f->Value("TransparentClock"), QStringLiteral("0"));
        QCOMPARE(f->Value("BorderClock"), QStringLiteral("1"));

        f->main.BuildPages();
        auto* skins = f->Find<QListWidget>(QStringLiteral("lbSkins"));
        QCOMPARE(skins->count(), 3);
        QCOMPARE(skins->currentItem()->text(), QStringLiteral("Gold"));
        QVERIFY(!f->Find<QAbstractButton>(QStringLiteral("chbTransparent"))->isChecked());
        QVERIFY(f->Find<QAbstractButton>(QStringLiteral("chbBorders"))->isChecked());
        QVERIFY(f->Find(QStringLiteral("shpColor1"))->isEnabled());
    }

    // "Enable alarms" switches the alarm check whether or not its box exists yet.
    void alarmSwitchBeforeThePageIsMade()
    {
        auto f = Start("EnAlarms=0\n", Build::OnFirstShow);
        IniFile alarmFile(f->home.DataFolder() + QStringLiteral("alarms.ini"));
        TAlarms store(&alarmFile);
        TfrmOnAlarm onAlarm;
        f->main.BindAlarmStore(&store, &onAlarm);
        // Bound after loading: the loaded option holds.
        QVERIFY(!store.AlarmsEnabled());
        // A load (as after a restore) reaches the store too.
        DescribeLateAlarmSwitch(f->windows, &store);
        store.SetAlarmsEnabled(true);
        LoadSettings(f->windows);
        QVERIFY(!store.AlarmsEnabled());

        f->main.BuildPages();
        auto* box = f->Find<QAbstractButton>(QStringLiteral("chbEnAlarms"));
        QVERIFY(!box->isChecked());
        QVERIFY(!store.AlarmsEnabled());
        QVERIFY(!f->main.AlarmsPage()->List()->isEnabled());
        box->click();
        QVERIFY(store.AlarmsEnabled());
        QVERIFY(f->main.AlarmsPage()->List()->isEnabled());
    }

    // The five-second uptime display ends on its own while the page is not made.
    void uptimeBrieflyBeforeThePageIsMade()
    {
        auto f = Start({}, Build::OnFirstShow);
        f->tray->ShowUptimeBriefly();
        QCOMPARE(f->Value("Mode"), QStringLiteral("1"));
        for (int tick = 0; tick < 5; ++tick) {
            f->tray->ClockTimerTick();
        }
        QCOMPARE(f->Value("Mode"), QStringLiteral("0"));
        QVERIFY(!f->main.PagesBuilt());
    }

    // Showing the window makes the page, on the tab and page chosen before.
    void showingMakesThePage()
    {
        auto f = Start("ActivePage=1\n", Build::OnFirstShow);
        f->main.ShowMainWindow();
        QVERIFY(f->main.PagesBuilt());
        QCOMPARE(f->main.CurrentPage(), TfrmClock::PageOptions);
        QVERIFY(f->Find(QStringLiteral("pnDateTime"))->isVisible());
        QVERIFY(!f->Find(QStringLiteral("pnTimeZone"))->isVisible());
        f->main.hide();
    }
};

QTEST_MAIN(LatePagesTest)
#include "test_latepages.moc"
