// Loading and saving the options through the real windows and a real file: the first start,
// a round trip of the values whose first value and fallback differ, a refused write and a
// damaged file.
#include "DesktopExec.h"
#include "app/MainWindow.h"
#include "calendar/CalendarWindow.h"
#include "common/BoundedFile.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "platform/Autostart.h"
#include "platform/MessageBox.h"
#include "settings/ImmediateApply.h"
#include "settings/Settings.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using qv::test::ReadFile;
using qv::test::TempConfigHome;
using qv::test::WriteFile;

namespace {

// Every key these tests write or read lies in this one section; Value looks nowhere else in the
// file.
const QString kOptions = QStringLiteral("Options");

// The program's windows and the routines of theirs that the settings call, recorded.
struct Program
{
    // Declared before the windows, so by C++ member order it is built before them and destroyed
    // after them; DataFolder, where the settings file lies, comes from it.
    TempConfigHome home;
    TfrmClock main;
    TfrmOnAlarm onAlarm;
    TfrmCalendar2 calendar;
    // build decides whether the main window makes its pages at once or on first show;
    // coloursKeepTheirUpperBits passes OnFirstShow to save from pages that were never built. The
    // program folder is put inside the temporary home, under a name with a space.
    explicit Program(TfrmClock::PageBuild build = TfrmClock::PageBuild::Now) : main(nullptr, build)
    {
        SetProgramFolder(home.Path() + QStringLiteral("/my programs"));
    }

    // Builds a new bundle on each call, and LoadSettings, SaveSettings and ConnectImmediateApply
    // each take one. The lambdas capture this, so a bundle must not be used after its Program is
    // gone.
    TSettingsWindows Windows()
    {
        TSettingsWindows w;
        w.main = &main;
        w.calendar = &calendar;
        w.notification = &onAlarm;
        w.selectPage = [this](int page) { main.SelectPage(page); };
        w.activePage = [this] { return main.ActivePage(); };
        // Only the name is recorded; firstStart and specialValues read CurrentSkinName to see
        // which skin the load chose.
        w.setSkinName = [this](const QString& name) { main.CurrentSkinName = name; };
        // Pointers into the alarms page: a load writes the sort column and directions straight
        // into it, and a save reads them back from there.
        w.aColumn = &main.AlarmsPage()->AColumn;
        w.isSortUp1 = &main.AlarmsPage()->IsSortUp1;
        w.isSortUp2 = &main.AlarmsPage()->IsSortUp2;
        // Zone entry n gets offset n + 0.5, so zoneClickSaves clicks entry 1 and expects GMT=1.5
        // in the file.
        w.zoneOffset = [](int entry) { return entry + 0.5; };
        return w;
    }
    // DataFolder is joined to the name with no separator, so it must end in one; refusedWrite's
    // data + kept.ini relies on the same thing.
    QString File() const { return home.DataFolder() + QStringLiteral("Quorvel.ini"); }
    QString Value(const QString& key) const
    {
        // The file is read again on every call, so Value sees what the last save wrote. A key
        // missing from the section comes back as the text <absent>, which no expected value
        // equals.
        return IniFile(File()).ReadString(kOptions, key, QStringLiteral("<absent>"));
    }
    // Searches only the main window's children, by object name, and gives null when nothing
    // matches; roundTrip reports that case with the control's name.
    QObject* Control(const QString& name) { return main.findChild<QObject*>(name); }
};

// What a control shows, in the terms of the table below.
QVariant StateOf(QObject* control)
{
    // A menu button shows that it is chosen by its bold text.
    if (control->objectName().startsWith(QLatin1String("mb"))) {
        // The name test runs before the casts, so an mb object answers with its bold font even if
        // it is also a button.
        return static_cast<QWidget*>(control)->font().bold();
    }
    // Check boxes and radio buttons answer with their checked state. A radio row therefore names
    // the button that should end up checked, as rbSmall does for BigDate=0.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->isChecked();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    // Menu items such as miAllUser are QActions, not widgets, which is why controls are looked up
    // as QObject.
    if (auto* item = qobject_cast<QAction*>(control)) {
        return item->isChecked();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The index, not the text: -1 means no item is chosen, as the typed server row expects.
        return combo->currentIndex();
    }
    // Anything else is read as a colour swatch through its color property. An object without that
    // property gives an invalid QVariant, which equals no QColor in the table.
    return control->property("color");
}

} // namespace

// Each slot that has a _data partner runs once per row, and init runs before every run, so no row
// starts from state another row left behind.
class SettingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Message boxes answer themselves for the whole run, so a refused save never waits on a
    // dialog; the hook still records each box for the tests to count.
    void initTestCase() { MessageBoxHook::AnswerAutomatically(true); }
    void init()
    {
        // SettingsMemory returns a reference to options that live outside any Program. Resetting
        // them to defaults here keeps one test's values out of the next.
        SettingsMemory() = TOptionValues();
        MessageBoxHook::Clear();
        // en_US is the default for every test; firstStart and lastSyncLabel set their own locale
        // after this.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void firstStart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("englishTime");
        // The locale gives EnglishTime its first value: 1 under en_US and 0 under de_DE, before
        // the user chooses anything.
        QTest::addRow("en_US") << "en_US"
                               << "1";
        QTest::addRow("de_DE") << "de_DE"
                               << "0";
    }
    void firstStart()
    {
        QFETCH(QString, locale);
        QFETCH(QString, englishTime);
        QLocale::setDefault(QLocale(locale));
        Program p;
        // With no file yet, every value the load gives is a first value.
        QVERIFY(!QFileInfo::exists(p.File()));

        LoadSettings(p.Windows());
        QVERIFY(SaveSettings(p.Windows())); // the start-up save

        // Keys a first load and save write to the section.
        const QStringList missingColumn = {
            "ActivePage",
            "OnTop",
            "Startup",
            "WakeUp",
            "AllUser",
            "TrayClock",
            "SkinName",
            "TransparentClock",
            "GradientClock",
            "GradientHoriz",
            "BorderClock",
            "LowBorder",
            "Color1",
            "Color2",
            "LClockStyle",
            "LayeredTray",
            "BeginColor",
            "EndColor",
            "ShowSeconds",
            "ShowDate",
            "BigDate",
            "ShowZero",
            "EnglishTime",
            "WeekShow",
            "NameWeek",
            "Blink",
            "Mode",
            "Click",
            "ShowZone",
            "ShowZDate",
            "Prefix",
            "ItemZone",
            "GMT",
            "Server",
            "Every",
            "EnAlarms",
            "IsSortUp1",
            "IsSortUp2",
            "AColumn",
            "CalendarSkin",
            "CalendarOnTop",
            "IsMonFirst",
            "firstSunday",
        };
        // These five are written as well, so the expected set is the union of both lists.
        const QStringList savedOnly = {"CalendarX", "CalendarY", "AlarmWidth", "AlarmHeight",
                                       "CalendarTr"};
        // Both lists are sorted before the compare, which checks that the key sets match exactly,
        // with nothing extra and nothing missing, whatever order the save used.
        QStringList keys = IniFile(p.File()).Read()->Keys(kOptions);
        keys.sort();
        QStringList expected = missingColumn + savedOnly;
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(p.Value("EnglishTime"), englishTime);
        QCOMPARE(p.Value("CalendarTr"), QStringLiteral("0"));
        // 371 is also the width damagedFile gets back when it stores a width of -5.
        QCOMPARE(p.Value("AlarmWidth"), QStringLiteral("371"));
        QCOMPARE(p.Value("SkinName"), QStringLiteral("Gold"));
        // The skin is Gold both in the file and in the window, set through the setSkinName
        // callback.
        QCOMPARE(p.main.CurrentSkinName, QStringLiteral("Gold"));

        // Registered to start at login from the first run: the executable itself, wherever the
        // program's data lies.
        const QByteArray entry = ReadFile(Autostart::EntryFileName());
        // The Exec line must parse to the executable path alone, with no arguments, even though
        // the program folder name contains a space.
        QCOMPARE(qv::test::ParseDesktopExec(entry), QStringList{qv::ExecutablePath()});
        QVERIFY(MessageBoxHook::History().empty());
    }

    // Each row writes one key, loads, checks the named control, saves and reads the key back. An
    // empty control name skips the control check for values no main-window control shows.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("saved");
        // BigDate 1 checks rbLarge and 0 checks rbSmall, so each row names the radio button that
        // should be checked.
        QTest::addRow("BigDate on") << "BigDate"
                                    << "1"
                                    << "rbLarge" << QVariant(true) << "1";
        QTest::addRow("BigDate off") << "BigDate"
                                     << "0"
                                     << "rbSmall" << QVariant(true) << "0";
        QTest::addRow("OnTop") << "OnTop"
                               << "1"
                               << "chbOnTop" << QVariant(true) << "1";
        QTest::addRow("WakeUp off") << "WakeUp"
                                    << "0"
                                    << "chbWakeUp" << QVariant(false) << "0";
        QTest::addRow("Blink") << "Blink"
                               << "1"
                               << "chbBlink" << QVariant(true) << "1";
        QTest::addRow("ShowZDate") << "ShowZDate"
                                   << "0"
                                   << "chbShowZDate" << QVariant(false) << "0";
        // Colours are integers with red in the low byte: 255 shows red, and 0xFF0000 = 16711680
        // shows blue. The hex form is read, but the save writes decimal.
        QTest::addRow("Color1 red") << "Color1"
                                    << "255"
                                    << "shpColor1" << QVariant(QColor(Qt::red)) << "255";
        QTest::addRow("Color2 hex blue") << "Color2"
                                         << "0xFF0000"
                                         << "shpColor2" << QVariant(QColor(Qt::blue)) << "16711680";
        // The bits above the colour are kept; the swatch shows the colour.
        QTest::addRow("Color1 above 24 bits")
            << "Color1"
            << "33554687"
            << "shpColor1" << QVariant(QColor(Qt::red)) << "33554687";
        // -16777201 = -16777216 + 15, so the low byte is 15, giving QColor(15, 0, 0), and the
        // negative value itself is saved back.
        QTest::addRow("Color2 negative")
            << "Color2"
            << "-16777201"
            << "shpColor2" << QVariant(QColor(15, 0, 0)) << "-16777201";
        QTest::addRow("Prefix") << "Prefix"
                                << "LONDON"
                                << "edPrefix" << QVariant("LONDON") << "LONDON";
        // CalendarOnTop belongs to the calendar window, so no main-window control is checked and
        // only the round trip is tested.
        QTest::addRow("CalendarOnTop") << "CalendarOnTop"
                                       << "0"
                                       << "" << QVariant() << "0";
        // Mode 2 leaves chbUpTime unchecked and is saved as 0, so only 0 and 1 survive a round
        // trip.
        QTest::addRow("Mode 2") << "Mode"
                                << "2"
                                << "chbUpTime" << QVariant(false) << "0";
        QTest::addRow("Mode 1") << "Mode"
                                << "1"
                                << "chbUpTime" << QVariant(true) << "1";
        QTest::addRow("Vertical") << "GradientHoriz"
                                  << "0"
                                  << "rbVertical" << QVariant(true) << "0";
        QTest::addRow("Raised") << "LowBorder"
                                << "0"
                                << "rbRaised" << QVariant(true) << "0";
        QTest::addRow("Week number") << "NameWeek"
                                     << "0"
                                     << "rbWeekNumber" << QVariant(true) << "0";
        QTest::addRow("Click") << "Click"
                               << "3"
                               << "cbClick" << QVariant(3) << "3";
        // A server index of -1 chooses no item in the combo, and -1 is written back.
        QTest::addRow("typed server") << "Server"
                                      << "-1"
                                      << "cbServer" << QVariant(-1) << "-1";
        QTest::addRow("Every") << "Every"
                               << "4"
                               << "cbEvery" << QVariant(4) << "4";
        // miAllUser is a menu QAction; StateOf reads its checked state.
        QTest::addRow("For all users") << "AllUser"
                                       << "1"
                                       << "miAllUser" << QVariant(true) << "1";
        QTest::addRow("AlarmWidth") << "AlarmWidth"
                                    << "500"
                                    << "" << QVariant() << "500";
        // Page 2 makes mbSkins bold, which is how StateOf reads it as chosen.
        QTest::addRow("ActivePage Skins") << "ActivePage"
                                          << "2"
                                          << "mbSkins" << QVariant(true) << "2";
        // No menu button stands for these: none is chosen, and the file keeps the value.
        QTest::addRow("ActivePage About") << "ActivePage"
                                          << "4"
                                          << "mbOptions" << QVariant(false) << "4";
        QTest::addRow("ActivePage unknown") << "ActivePage"
                                            << "9"
                                            << "mbOptions" << QVariant(false) << "9";
        QTest::addRow("AlarmHeight") << "AlarmHeight"
                                     << "160"
                                     << "" << QVariant() << "160";
        // AColumn is reached through the pointer in Windows, so the value passes through the
        // alarms page on its way back to the file.
        QTest::addRow("sort column") << "AColumn"
                                     << "2"
                                     << "" << QVariant() << "2";
    }
    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, control);
        QFETCH(QVariant, shown);
        QFETCH(QString, saved);
        Program p;
        // Only this one key is written, so every other option takes its first value.
        WriteFile(p.File(), QStringLiteral("[Options]\n%1=%2\n").arg(key, stored).toUtf8());
        LoadSettings(p.Windows());
        if (!control.isEmpty()) {
            QObject* c = p.Control(control);
            QVERIFY2(c, qPrintable(control));
            QCOMPARE(StateOf(c), shown);
        }
        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value(key), saved);
    }

    void specialValues()
    {
        Program p;
        // An empty SkinName, the About page, and a calendar X far beyond most desktops.
        WriteFile(p.File(), "[Options]\nSkinName=\nActivePage=4\nCalendarX=5000\nCalendarY=7\n");
        LoadSettings(p.Windows());
        QCOMPARE(p.main.CurrentPage(), TfrmClock::PageAbout);
        // CurrentPage is About while ActivePage reports 0, since no menu button stands for that
        // page.
        QCOMPARE(p.main.ActivePage(), 0); // the About page highlights no menu button
        // The window falls back to Gold, while the file keeps its empty name, as checked below.
        QCOMPARE(p.main.CurrentSkinName, QStringLiteral("Gold"));
        const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
        // X 5000 is kept only if the virtual desktop width minus 20 is at least 5000. On a
        // 1920-wide desktop, 1900 < 5000, so the calendar goes to x 200. Y 7 is kept in either
        // case.
        QCOMPARE(p.calendar.pos(), QPoint(screen.width() - 20 < 5000 ? 200 : 5000, 7));

        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value("SkinName"), QString()); // stays empty until a skin is chosen
        QCOMPARE(p.Value("ActivePage"), QStringLiteral("4"));
        QCOMPARE(p.Value("CalendarX"), QStringLiteral("200"));
        QCOMPARE(p.Value("CalendarY"), QStringLiteral("7"));
        // Choosing a real page replaces the kept 4: the alarms page saves as 3.
        p.main.SelectPage(TfrmClock::PageAlarms);
        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value("ActivePage"), QStringLiteral("3"));
    }

    // A colour value's bits above the colour follow one rule whether or not the Skins page was
    // ever built: kept until the user chooses another colour.
    void coloursKeepTheirUpperBits_data()
    {
        // Each stored value is tried with the Skins page built and never built; the first two rows
        // use 33554687 and the last two -16777201.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("pagesBuilt");
        QTest::addRow("above 24 bits, Skins page built") << "33554687" << true;
        QTest::addRow("above 24 bits, Skins page never built") << "33554687" << false;
        QTest::addRow("negative, Skins page built") << "-16777201" << true;
        QTest::addRow("negative, Skins page never built") << "-16777201" << false;
    }
    void coloursKeepTheirUpperBits()
    {
        QFETCH(QString, stored);
        QFETCH(bool, pagesBuilt);
        // OnFirstShow leaves the pages unbuilt, so the save must take the colour from memory
        // rather than from a swatch.
        Program p(pagesBuilt ? TfrmClock::PageBuild::Now : TfrmClock::PageBuild::OnFirstShow);
        WriteFile(p.File(), QStringLiteral("[Options]\nColor1=%1\n").arg(stored).toUtf8());
        LoadSettings(p.Windows());
        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value("Color1"), stored);
        // A second save must give the same text, so the upper bits survive more than one save, not
        // just the first after a load.
        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value("Color1"), stored);
        // With no pages built there is no swatch to change, and Control would return null.
        if (!pagesBuilt) {
            return;
        }
        // A colour the user chooses is a plain colour.
        p.Control(QStringLiteral("shpColor1"))->setProperty("color", QColor(0, 255, 0));
        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value("Color1"), QStringLiteral("65280"));
    }

    // The notification window opens at, and saves, the size the settings hold, whether or not
    // an alarm has rung since the start; a size it cannot show its buttons in, or larger than
    // the desktop, came from a damaged file and gives way to the usual size.
    void notificationWindowSize_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("rung");
        QTest::addColumn<QSize>("expected");
        // The usual size is the fallback; the smallest is the least size the window accepts.
        const QSize usual(TfrmOnAlarm::kDefaultWidth, TfrmOnAlarm::kDefaultHeight);
        const QSize smallest(TfrmOnAlarm::kMinimumWidth, TfrmOnAlarm::kMinimumHeight);
        // Every case runs twice: once with the window only loaded, and once after it has been
        // shown.
        for (const bool rung : {false, true}) {
            const char* when = rung ? "after an alarm" : "before any alarm";
            QTest::addRow("usual, %s", when) << usual << rung << usual;
            QTest::addRow("larger, %s", when) << QSize(500, 400) << rung << QSize(500, 400);
            QTest::addRow("smallest, %s", when) << smallest << rung << smallest;
            // 30 below the minimum height: only the height falls back to the usual one, and the
            // width 400 stays.
            QTest::addRow("too low, %s", when) << QSize(400, TfrmOnAlarm::kMinimumHeight - 30)
                                               << rung << QSize(400, usual.height());
            // 40 below the minimum width: only the width falls back, and the height 300 stays.
            QTest::addRow("too narrow, %s", when)
                << QSize(TfrmOnAlarm::kMinimumWidth - 40, 300) << rung << QSize(usual.width(), 300);
        }
    }
    void notificationWindowSize()
    {
        QFETCH(QSize, stored);
        QFETCH(bool, rung);
        QFETCH(QSize, expected);
        Program p;
        WriteFile(p.File(), QStringLiteral("[Options]\nAlarmWidth=%1\nAlarmHeight=%2\n")
                                .arg(stored.width())
                                .arg(stored.height())
                                .toUtf8());
        LoadSettings(p.Windows());
        // The size is checked right after the load, before the window has ever been shown.
        QCOMPARE(p.onAlarm.size(), expected);
        if (rung) {
            // Showing the window with a message, then waiting until it is on screen, checks that
            // showing it does not resize it.
            p.onAlarm.SetMessageText(QStringLiteral("Tea"));
            p.onAlarm.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p.onAlarm));
            QCOMPARE(p.onAlarm.size(), expected);
            p.onAlarm.close();
        }
        // The save writes the size actually used, so a bad stored size is replaced in the file
        // too.
        QVERIFY(SaveSettings(p.Windows()));
        QCOMPARE(p.Value("AlarmWidth"), QString::number(expected.width()));
        QCOMPARE(p.Value("AlarmHeight"), QString::number(expected.height()));
    }

    void lastSyncLabel()
    {
        // German dates check the label with a format other than the en_US default.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        Program p;
        // The file holds the date in the same text form the label is expected to show, so the
        // compare below is exact.
        const QString when = DateTimeToText(EncodeDateTime(2026, 3, 4, 5, 6, 7));
        WriteFile(p.File(), QStringLiteral("[Options]\nLastSync=%1\n").arg(when).toUtf8());
        LoadSettings(p.Windows());
        auto* label = p.main.findChild<QObject*>(QStringLiteral("lbLastSync"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(),
                 QStringLiteral("Local time was successfully adjusted: ") + when);
        // Confirms that the de_DE day.month.year form was in effect, so the test really used a
        // non-default format.
        QVERIFY(when.startsWith(QStringLiteral("04.03.2026")));
    }

    void startupOption()
    {
        Program p;
        LoadSettings(p.Windows());
        auto* startup = p.main.findChild<QAbstractButton*>(QStringLiteral("chbStartup"));
        QVERIFY(startup);
        // On a first start the option is checked, matching the login entry that firstStart finds.
        QVERIFY(startup->isChecked());
        // A lite entry written beforehand is removed by the save, which writes the regular entry
        // in its place.
        WriteFile(Autostart::LiteEntryFileName(), "[Desktop Entry]\n");
        QVERIFY(SaveSettings(p.Windows()));
        QVERIFY(QFileInfo::exists(Autostart::EntryFileName()));
        QVERIFY(!QFileInfo::exists(Autostart::LiteEntryFileName()));
        // Unchecking removes the entry and stores 0; checking again puts the entry back.
        startup->setChecked(false);
        QVERIFY(SaveSettings(p.Windows()));
        QVERIFY(!QFileInfo::exists(Autostart::EntryFileName()));
        QCOMPARE(p.Value("Startup"), QStringLiteral("0"));
        startup->setChecked(true);
        QVERIFY(SaveSettings(p.Windows()));
        QVERIFY(QFileInfo::exists(Autostart::EntryFileName()));
    }

    void refusedWrite()
    {
        Program p;
        LoadSettings(p.Windows());
        // A first save makes the file exist. The login entry is then removed, so the check after
        // the refused save can show that no new entry was written.
        QVERIFY(SaveSettings(p.Windows()));
        QVERIFY(QFile::remove(Autostart::EntryFileName()));
        const QByteArray before = ReadFile(p.File());
        const QString data = p.home.DataFolder();
        if (::geteuid() != 0) {
            // Read and search only: nothing in the folder can be created or replaced by a process
            // that is not root.
            QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // Permissions do not stop root: a folder where the file should be does.
            QVERIFY(QFile::rename(p.File(), data + QStringLiteral("kept.ini")));
            // A folder at the file's own path makes opening it for writing fail even for root.
            QVERIFY(QDir().mkdir(p.File()));
        }
        auto* seconds = p.main.findChild<QAbstractButton*>(QStringLiteral("chbShowSeconds"));
        QVERIFY(seconds);
        // One change, so the refused save has something new to write.
        seconds->setChecked(false);

        // The save returns false and shows exactly one Critical box, whose text begins with the
        // file's path.
        QVERIFY(!SaveSettings(p.Windows()));
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        const auto& shown = MessageBoxHook::History().front();
        QVERIFY2(shown.text.startsWith(QStringLiteral("Unable to write to ") + p.File()),
                 qPrintable(shown.text));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        // Nothing after the refused write happened: no login entry either.
        QVERIFY(!QFileInfo::exists(Autostart::EntryFileName()));
        if (::geteuid() != 0) {
            // Write permission is restored before the file is read back and compared.
            QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // The refused save left the file byte for byte as it was.
            QCOMPARE(ReadFile(p.File()), before);
        } else {
            QVERIFY(QFileInfo(p.File()).isDir());
            // The moved copy still holds the old content.
            QCOMPARE(ReadFile(data + QStringLiteral("kept.ini")), before);
        }
        QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden).size(), ::geteuid() != 0 ? 1 : 1);
    }

    // A settings file beyond what one can be -- larger than its limit, or a FIFO -- is said
    // once on stderr and left exactly as it is: the windows get the first values, and every
    // save is refused with a message naming the file.
    void fileBeyondItsKindIsLeftAlone_data()
    {
        QTest::addColumn<QString>("what");
        // The row name carries the limit in the same words the program uses.
        QTest::addRow("one byte over %s", qPrintable(LimitText(FileLimit::kSettings))) << "over";
        QTest::addRow("a FIFO") << "fifo";
    }
    void fileBeyondItsKindIsLeftAlone()
    {
        QFETCH(QString, what);
        Program p;
        // No save has run yet, so the data folder is made here for the special file to live in.
        QVERIFY(QDir().mkpath(p.home.DataFolder()));
        // POSIX calls need the path in the local file-name encoding.
        const QByteArray path = QFile::encodeName(p.File());
        const QByteArray head = "[Options]\nShowSeconds=0\n";
        if (what == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else {
            WriteFile(p.File(), head);
            // truncate to a longer length pads with zero bytes, so the file is head followed by
            // zeros up to one byte over the limit, as the last compare expects.
            QCOMPARE(::truncate(path.constData(), FileLimit::kSettings + 1), 0);
        }
        struct stat before = {};
        QCOMPARE(::stat(path.constData(), &before), 0);
        // QTest fails the test if this warning never arrives, so the load must emit one warning
        // that starts with the program name and the path.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Quorvel: ") +
                                                              QRegularExpression::escape(p.File()) +
                                                              QStringLiteral(" ")));

        LoadSettings(p.Windows());
        auto* seconds = p.main.findChild<QAbstractButton*>(QStringLiteral("chbShowSeconds"));
        QVERIFY(seconds);
        // None of the file was used, not even ShowSeconds=0 in its head; the box shows its first
        // value.
        QCOMPARE(seconds->isChecked(), TOptionValues().ShowSeconds);
        // Flipping the box gives the save a change to write.
        seconds->setChecked(!seconds->isChecked());
        QVERIFY(!SaveSettings(p.Windows()));

        // The reason text differs between the two rows; the message is otherwise the same.
        const QString reason = what == QLatin1String("fifo")
                                   ? QStringLiteral("it is not a regular file")
                                   : QStringLiteral("it is larger than 4 MiB");
        const QString refused = QStringLiteral("Unable to write to %1: %2").arg(p.File(), reason);
        QCOMPARE(MessageBoxHook::History().size(), size_t(2)); // at the start, and at the save
        // Both messages, the one at load and the one at save, must carry this exact text and icon.
        for (const auto& shown : MessageBoxHook::History()) {
            QCOMPARE(shown.text, refused);
            QCOMPARE(shown.icon, QMessageBox::Critical);
        }
        struct stat after = {};
        QCOMPARE(::stat(path.constData(), &after), 0);
        // Same inode, mode, size and modification time: the file was neither replaced nor touched.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (what == QLatin1String("over")) {
            // The content is still head plus zeros, so nothing was written even in place.
            QCOMPARE(ReadFile(p.File()),
                     head + QByteArray(FileLimit::kSettings + 1 - head.size(), '\0'));
        }
    }

    // The display options save at once when the user changes them; others wait for the next
    // save, and a change made by the program itself saves nothing.
    void immediateApply_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saved");
        // For each control, the key it saves to and the value expected in the file after one click
        // from the first state.
        QTest::addRow("Show seconds") << "chbShowSeconds"
                                      << "ShowSeconds"
                                      << "0";
        QTest::addRow("Large") << "rbSmall"
                               << "BigDate"
                               << "0";
        QTest::addRow("Week number") << "rbWeekNumber"
                                     << "NameWeek"
                                     << "0";
        QTest::addRow("uptime") << "chbUpTime"
                                << "Mode"
                                << "1";
        QTest::addRow("Blinking") << "chbBlink"
                                  << "Blink"
                                  << "1";
        QTest::addRow("Show Timezone") << "chbShowTimeZone"
                                       << "ShowZone"
                                       << "1";
        QTest::addRow("Show zone date") << "chbShowZDate"
                                        << "ShowZDate"
                                        << "1";
        QTest::addRow("transparent") << "chbTransparent"
                                     << "TransparentClock"
                                     << "1";
        QTest::addRow("Raised") << "rbRaised"
                                << "LowBorder"
                                << "0";
        // OnTop and Startup are the two rows that wait: their click saves nothing, so the file
        // keeps what the earlier save wrote, 0 and 1.
        QTest::addRow("Always on top waits") << "chbOnTop"
                                             << "OnTop"
                                             << "0";
        QTest::addRow("Startup waits") << "chbStartup"
                                       << "Startup"
                                       << "1";
    }
    void immediateApply()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, saved);
        Program p;
        LoadSettings(p.Windows());
        // A save first, so the file exists before the click and the waiting rows have a value to
        // read.
        QVERIFY(SaveSettings(p.Windows()));
        int refreshes = 0;
        // Counts each refresh that follows an immediate save.
        ConnectImmediateApply(p.Windows(), [&] { ++refreshes; });
        auto* button = p.main.findChild<QAbstractButton*>(control);
        QVERIFY2(button, qPrintable(control));

        const bool before = button->isChecked();
        // Changing the state from code and back must neither save nor refresh; only a user's click
        // counts.
        button->setChecked(!before);
        button->setChecked(before);
        QCOMPARE(refreshes, 0);

        button->click(); // what a mouse release or the space bar does
        // Read straight after the click, so the save happened during the click's own signal
        // handling.
        QCOMPARE(p.Value(key), saved);
        // The two waiting controls must not refresh; every other control refreshes exactly once.
        const bool immediate =
            control != QLatin1String("chbOnTop") && control != QLatin1String("chbStartup");
        QCOMPARE(refreshes, immediate ? 1 : 0);
    }

    void zoneClickSaves()
    {
        Program p;
        LoadSettings(p.Windows());
        int refreshes = 0;
        ConnectImmediateApply(p.Windows(), [&] { ++refreshes; });
        auto* zones = p.main.findChild<QListWidget*>(QStringLiteral("ListZones"));
        QVERIFY(zones);
        // Two items, so that row 1 exists to be clicked.
        zones->addItems({QStringLiteral("Zone A"), QStringLiteral("Zone B")});
        zones->setCurrentRow(1);
        // The current row is set first and then itemClicked is emitted by hand, giving the pair of
        // events a mouse click would produce.
        emit zones->itemClicked(zones->item(1));
        // Entry 1 is saved together with its offset 1 + 0.5 from the Windows bundle, and one
        // refresh follows.
        QCOMPARE(p.Value("ItemZone"), QStringLiteral("1"));
        QCOMPARE(p.Value("GMT"), QStringLiteral("1.5"));
        QCOMPARE(refreshes, 1);
    }

    void refusedImmediateSaveSkipsTheRefresh()
    {
        Program p;
        LoadSettings(p.Windows());
        int refreshes = 0;
        ConnectImmediateApply(p.Windows(), [&] { ++refreshes; });
        // A folder at the file's path refuses the write whether or not the test runs as root.
        QVERIFY(QFile::remove(p.File()));
        QVERIFY(QDir().mkdir(p.File()));
        p.main.findChild<QAbstractButton*>(QStringLiteral("chbShowSeconds"))->click();
        // The refused immediate save shows its one message and leaves the refresh uncalled.
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        QCOMPARE(refreshes, 0);
    }

    // "OK" stores the options, lets the clock take them up and hides the window; refused, the
    // window stays open with the message and the user's choices, so OK can be tried again.
    void okAfterARefusedSave_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addRow("file writable") << false;
        QTest::addRow("settings file is a folder") << true;
    }
    void okAfterARefusedSave()
    {
        QFETCH(bool, refused);
        Program p;
        LoadSettings(p.Windows());
        QVERIFY(SaveSettings(p.Windows()));
        int refreshes = 0;
        // The main window's hooks: OK saves through these and refreshes the clock only when the
        // save succeeds.
        p.main.SaveSettings = [&p] { return SaveSettings(p.Windows()); };
        p.main.RefreshTrayClock = [&refreshes] { ++refreshes; };
        // The window must be on screen for the mouse click on OK to reach it.
        p.main.ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&p.main));
        auto* seconds = p.main.findChild<QAbstractButton*>(QStringLiteral("chbShowSeconds"));
        auto* ok = p.main.findChild<QAbstractButton*>(QStringLiteral("bOK"));
        QVERIFY(seconds && ok);
        // The choice OK should store, made before the file may be made unwritable.
        seconds->setChecked(false);
        if (refused) {
            QVERIFY(QFile::remove(p.File()));
            QVERIFY(QDir().mkdir(p.File()));
        }

        QTest::mouseClick(ok, Qt::LeftButton);
        // Refused: the window stays visible, there is no refresh, and one message is shown.
        // Written: the window hides, the clock refreshes once, and no message appears.
        QCOMPARE(p.main.isVisible(), refused);
        QCOMPARE(refreshes, refused ? 0 : 1);
        QCOMPARE(MessageBoxHook::History().size(), size_t(refused ? 1 : 0));
        if (!refused) {
            QCOMPARE(p.Value("ShowSeconds"), QStringLiteral("0"));
            return;
        }
        QVERIFY2(MessageBoxHook::History().front().text.startsWith(
                     QStringLiteral("Unable to write to ") + p.File()),
                 qPrintable(MessageBoxHook::History().front().text));
        // The user's choice is still in the window after the refusal.
        QVERIFY(!seconds->isChecked());

        // Once the file can be written again, the same OK stores what the window still holds.
        QVERIFY(QDir().rmdir(p.File()));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(p.main.isHidden());
        QCOMPARE(refreshes, 1);
        QCOMPARE(p.Value("ShowSeconds"), QStringLiteral("0"));
    }

    void damagedFile()
    {
        Program p;
        // A byte-order mark and text before any section; a bad value and an upper-case duplicate
        // of the same key; malformed and out-of-range numbers; a line of non-printable bytes; and
        // a Prefix far longer than any value may be.
        QByteArray content = "\xef\xbb\xbf garbage before any section\n"
                             "[Options]\n"
                             "ShowSeconds=banana\n"
                             "SHOWSECONDS=0\n"
                             "BigDate=0x\n"
                             "Color1=-99999999999999\n"
                             "CalendarX=abc\n"
                             "AlarmWidth=-5\n"
                             "AlarmHeight=99999999\n"
                             "Click=-3\n"
                             "Server=1000\n"
                             "ActivePage=77\n"
                             "CalendarTr=9\n"
                             "LastSync=not a date\n"
                             "\x01\xc3\xa9=\x02\n"
                             "Prefix=";
        // A second Options section after the long line; the save must keep it untouched.
        content += QByteArray(200000, 'x') + "\n[Options]\nBlink=0\n";
        WriteFile(p.File(), content);

        LoadSettings(p.Windows());
        auto* seconds = p.main.findChild<QAbstractButton*>(QStringLiteral("chbShowSeconds"));
        auto* large = p.main.findChild<QAbstractButton*>(QStringLiteral("rbLarge"));
        auto* prefix = p.main.findChild<QLineEdit*>(QStringLiteral("edPrefix"));
        auto* server = p.main.findChild<QComboBox*>(QStringLiteral("cbServer"));
        auto* lastSync = p.main.findChild<QObject*>(QStringLiteral("lbLastSync"));
        QVERIFY(seconds && large && prefix && server && lastSync);
        // Neither banana nor the upper-case SHOWSECONDS=0 unchecks the box, so it keeps its first
        // value.
        QVERIFY(seconds->isChecked());
        // 0x is not read as 0, so rbLarge stays checked.
        QVERIFY(large->isChecked());
        // The overlong Prefix is cut to the longest value a document allows.
        QCOMPARE(prefix->text().size(), IniDocument::kMaxValueLength);
        // Server 1000 lies beyond the combo's items, so no item is chosen.
        QCOMPARE(server->currentIndex(), -1);
        // An unparsable date shows as Never.
        QCOMPARE(lastSync->property("text").toString(),
                 QStringLiteral("Local time was successfully adjusted: Never"));
        // CalendarX abc is not a number, and the calendar goes to x 200, as with the out-of-screen
        // value in specialValues.
        QCOMPARE(p.calendar.x(), 200);
        // Width -5 and height 99999999 both fall back, giving the usual 371 by 287.
        QCOMPARE(p.onAlarm.size(), QSize(371, 287));
        // Page 77 does not exist, so no menu button is chosen, yet the save below keeps 77.
        QCOMPARE(p.main.ActivePage(), 0); // no such page: no menu button chosen

        QVERIFY(SaveSettings(p.Windows()));
        // A colour that does not fit is saved as 0, while Click -3 and CalendarTr 9 also come back
        // as 0.
        QCOMPARE(p.Value("Color1"), QStringLiteral("0"));
        QCOMPARE(p.Value("Click"), QStringLiteral("0"));
        QCOMPARE(p.Value("CalendarTr"), QStringLiteral("0"));
        QCOMPARE(p.Value("AlarmWidth"), QStringLiteral("371"));
        QCOMPARE(p.Value("ActivePage"), QStringLiteral("77"));
        // A damaged file is read without any message box.
        QVERIFY(MessageBoxHook::History().empty());
        // Lines the program does not understand are the user's; a save keeps them.
        const QByteArray after = ReadFile(p.File());
        // The text before any section, the non-printable line and the second section all survive
        // the save.
        QVERIFY(after.contains(" garbage before any section\n"));
        QVERIFY(after.contains("\x01\xc3\xa9=\x02\n"));
        QVERIFY(after.contains("\n[Options]\nBlink=0\n"));
    }
};

// QTEST_MAIN creates the application the windows need, then runs the slots in the order they are
// declared.
QTEST_MAIN(SettingsWindowTest)
#include "test_settingswindow.moc"
