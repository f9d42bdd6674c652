// The program's windows in every language it ships, and in English: each window, page, panel
// and menu opened as a user opens them, and every text on it must fit the place the window gives
// it. The windows have fixed sizes and fixed places designed around the English words; a
// translation that does not fit is shortened, the window is not made bigger. The same windows
// are saved as pictures (build/screenshots/<language>-main.png, -editor.png, -alarm.png) for a
// person to look at.
//
// Qt holds one set of translators per process: a row takes out the translators of the row before
// and puts in its own, and builds every window anew, as the windows take their texts when they
// are made.
#include "TextFit.h"

#include "alarmstore/Alarms.h"
#include "app/LatePages.h"
#include "app/MainWindow.h"
#include "app/WakeForAlarms.h"
#include "calendar/CalendarWindow.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "common/Translations.h"
#include "editor/AlarmEditor.h"
#include "firing/OnAlarmWindow.h"
#include "firing/ReminderMenu.h"
#include "settings/SettingsWindows.h"
#include "support/FakeSntpServer.h"
#include "support/ProgramWindows.h"
#include "support/WakeFakes.h"
#include "timesync/TimePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using namespace qv;

namespace {

// A Wednesday in September: long names of a weekday and a month, in the ringing window's caption
// and the date fields.
const QDateTime kNow(QDate(2026, 9, 30), QTime(8, 0, 0));
const QString kEnglish = QStringLiteral("en");
const char* const kWindows[] = {"main", "editor", "ringing", "calendar", "tray clock"};

// The languages the build made translations for, and English.
QStringList Languages()
{
    QStringList languages{kEnglish};
    const QDir folder(test::BinDir() + QStringLiteral("/translations"));
    for (const QString& file : folder.entryList({QStringLiteral("quorvel_*.qm")}, QDir::Files)) {
        languages << file.mid(int(qstrlen("quorvel_"))).chopped(int(qstrlen(".qm")));
    }
    return languages;
}

// The program's texts and Qt's own in the language, found as the program finds them at
// start-up, with the user's formats for dates and names; the previous language's translators
// are taken out first. English has none.
void UseLanguage(const QString& language)
{
    static QString current;
    if (language == current) {
        return;
    }
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    current = language;
    const QLocale locale =
        language == kEnglish ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
    QLocale::setDefault(locale);
    // As the program does at start: a language written from the right mirrors the windows.
    QGuiApplication::setLayoutDirection(locale.textDirection());
    if (language != kEnglish) {
        const QString loaded = InstallTranslations(TranslationFolders(test::BinDir()), locale);
        QVERIFY2(loaded.endsWith(QStringLiteral("/quorvel_%1.qm").arg(language)),
                 qPrintable(language + QStringLiteral(": loaded ") + loaded));
    }
}

template <class T> T* Child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

// A text that does not fit, and the state of the window it was seen in.
struct Cut
{
    QString state;
    QString what; // control, text and what is wrong
};

// Collects the cuts of a window's states.
struct Findings
{
    QList<Cut> cuts;
    void Look(const QString& state, QWidget* window) { Add(state, test::TextCuts(window)); }
    void LookAtMenu(const QString& state, QMenu* menu) { Add(state, test::MenuCuts(menu)); }
    // A cut seen in several states is told once, with the first.
    void Add(const QString& state, const QStringList& found)
    {
        for (const QString& what : found) {
            if (!m_seen.contains(what)) {
                m_seen << what;
                cuts << Cut{state, what};
            }
        }
    }
    void Fail(const QString& state, const QString& what) { cuts << Cut{state, what}; }

private:
    QStringList m_seen;
};

// Alarms of every kind, so that the list shows every kind's name.
void AddAlarmsOfEveryKind(test::ProgramWindows& w)
{
    const char* const kinds[] = {"Once",    "Hourly",  "Daily",  "Weekly",
                                 "Monthly", "Annualy", "Regular"};
    double ahead = 0.1;
    for (const char* kind : kinds) {
        w.Add(QStringLiteral("Tea"), QLatin1String(kind), ahead);
        ahead += 0.7;
    }
    w.store.RefreshList();
}

// The main window, every page and tab with what they show after the user's actions there,
// and its menus.
QList<Cut> MainWindowCuts()
{
    test::ProgramWindows w(kNow);
    AddAlarmsOfEveryKind(w);
    // The interval list is filled once per process, in the language of its first window (the
    // program never changes language while it runs): here it gets this row's words.
    auto* every = Child<QComboBox>(&w.main, "cbEvery");
    every->clear();
    every->addItems({TTimePage::tr("Never"), TTimePage::tr("1 hour"),
                     TTimePage::tr("%n hours", nullptr, 3), TTimePage::tr("%n hours", nullptr, 12),
                     TTimePage::tr("1 day"), TTimePage::tr("%n days", nullptr, 3),
                     TTimePage::tr("%n days", nullptr, 7)});
    w.main.show();
    if (!QTest::qWaitForWindowExposed(&w.main)) {
        return {Cut{QString(), QStringLiteral("the main window did not show")}};
    }
    Findings found;
    w.main.SelectPage(TfrmClock::PageOptions);
    w.main.ShowDateTab();
    found.Look(QStringLiteral("Options, Date/Time"), &w.main);

    // Why the computer cannot be woken, each reason in its turn under the option.
    test::FakeWakeHelper helper;
    TWakeForAlarms wake(w.store, helper);
    TSettingsWindows settings;
    settings.main = &w.main;
    TakeUpWakeOption(Child<QWidget>(&w.main, "pgOptions"), wake, settings);
    auto* reason = Child<QLabel>(&w.main, "lbWakeUp");
    for (const auto refusal :
         {TWakeHelper::Refusal::NoPermission, TWakeHelper::Refusal::NoWakeClock,
          TWakeHelper::Refusal::Missing, TWakeHelper::Refusal::Stopped}) {
        helper.refusal = refusal;
        wake.SetEnabled(false);
        wake.SetEnabled(true);
        if (!QTest::qWaitFor([&] { return !wake.Available() && reason->isVisible(); }, 5000)) {
            return {
                Cut{QString(), QStringLiteral("no reason shown why the computer cannot be woken")}};
        }
        found.Look(QStringLiteral("Options, cannot wake"), &w.main);
    }
    wake.SetEnabled(false);

    w.main.ShowZoneTab();
    found.Look(QStringLiteral("Options, Timezone"), &w.main);

    // The Atomic Clock tab as it opens, and with what each outcome of an exchange with a time
    // server leaves on it.
    test::FakeSntpServer server;
    test::RecordingClockSetter setter;
    TTimePage* time = w.main.TimePage();
    time->SetClockSetter(&setter);
    time->SNTP()->ReceiveTimeout = 200;
    Child<QComboBox>(&w.main, "cbServer")->setEditText(server.Address());
    w.main.ShowTimeTab();
    found.Look(QStringLiteral("Options, Atomic Clock"), &w.main);
    const auto exchange = [&](const char* button, const QList<test::FakeReply>& replies,
                              const QString& state) {
        server.replies = replies;
        Child<QPushButton>(&w.main, button)->click();
        found.Look(state + QStringLiteral(", asking"), &w.main);
        if (!QTest::qWaitFor([&] { return !time->SNTP()->Busy(); }, 10000)) {
            found.Fail(state, QStringLiteral("the exchange did not end"));
        }
        found.Look(state, &w.main);
    };
    test::FakeReply unsynchronised;
    unsynchronised.leap = 3;
    exchange("bGet", {unsynchronised}, QStringLiteral("Atomic Clock, unsynchronised server"));
    exchange("bGet", {}, QStringLiteral("Atomic Clock, no reply"));
    exchange("bUpdate", {test::FakeReply()}, QStringLiteral("Atomic Clock, adjusted"));
    setter.automaticTime = true;
    w.main.ShowTimeTab();
    exchange("bUpdate", {test::FakeReply()}, QStringLiteral("Atomic Clock, automatic time"));

    w.main.SelectPage(TfrmClock::PageSkins);
    found.Look(QStringLiteral("Skins"), &w.main);
    w.main.SelectPage(TfrmClock::PageAlarms);
    found.Look(QStringLiteral("Alarms"), &w.main);
    w.main.SelectPage(TfrmClock::PageAbout);
    found.Look(QStringLiteral("About"), &w.main);

    for (QAction* title : Child<QMenuBar>(&w.main, "MainMenu")->actions()) {
        if (title->menu()) {
            found.LookAtMenu(QStringLiteral("main menu"), title->menu());
        }
    }
    found.LookAtMenu(QStringLiteral("alarm list menu"), Child<QMenu>(&w.main, "pmAlarms"));
    found.LookAtMenu(QStringLiteral("notification area menu"), w.main.TrayMenu());
    found.LookAtMenu(QStringLiteral("fast menu"), w.main.FastMenu());
    return found.cuts;
}

// The alarm editor: the Alarm page for each kind of schedule, the Sound page with its longest
// wordings, the Actions page with each kind of action, and the quick-time menu.
QList<Cut> EditorCuts()
{
    test::ProgramWindows w(kNow);
    w.editor.PrepareEditor(true, 0);
    w.editor.show();
    if (!QTest::qWaitForWindowExposed(&w.editor)) {
        return {Cut{QString(), QStringLiteral("the editor did not show")}};
    }
    Findings found;
    auto* pages = Child<QTabWidget>(&w.editor, "PageControl1");
    for (const char* kind :
         {"rbOnce", "rbHourly", "rbDaily", "rbWeekly", "rbMonthly", "rbAnnualy", "rbRegular"}) {
        auto* button = Child<QAbstractButton>(&w.editor, kind);
        button->click();
        found.Look(QStringLiteral("Alarm, ") + button->text(), &w.editor);
    }

    pages->setCurrentIndex(1);
    Child<QAbstractButton>(&w.editor, "chbCustVol")->click();
    Child<QSlider>(&w.editor, "trbVolume")->setValue(100);
    Child<QSlider>(&w.editor, "trbFadeIn")->setValue(60);
    found.Look(QStringLiteral("Sound"), &w.editor);

    pages->setCurrentIndex(2);
    Child<QAbstractButton>(&w.editor, "chbActions")->click();
    for (const char* kind : {"rbOpenDoc", "rbShutdown"}) {
        auto* button = Child<QAbstractButton>(&w.editor, kind);
        button->click();
        found.Look(QStringLiteral("Actions, ") + button->text(), &w.editor);
    }
    found.LookAtMenu(QStringLiteral("quick-time menu"), Child<QMenu>(&w.editor, "pmAt"));
    w.editor.hide();
    return found.cuts;
}

// The ringing window of an alarm that rings now, with each delay chosen in its reminder menu,
// and the menu.
QList<Cut> RingingCuts()
{
    test::ProgramWindows w(kNow);
    const int id = w.Add(QStringLiteral("Tea"), QStringLiteral("Once"), 0);
    w.main.AlarmFired(nullptr, w.store.ReadAlarm(id));
    if (!QTest::qWaitForWindowExposed(&w.ringing)) {
        return {Cut{QString(), QStringLiteral("the ringing window did not show")}};
    }
    Findings found;
    found.Look(QStringLiteral("ringing"), &w.ringing);
    // The remind button is as wide as its longest caption unless OK leaves it less room.
    auto* remind = Child<QPushButton>(&w.ringing, "bRemind");
    auto* ok = Child<QPushButton>(&w.ringing, "bOK");
    for (const TReminderItem& item : kReminderItems) {
        w.ringing.ChooseReminder(item.minutes);
        const QString state = QStringLiteral("ringing, remind in %1 min").arg(item.minutes);
        QStringList cuts = test::TextCuts(&w.ringing);
        if (remind->geometry().right() + 1 + 8 >= ok->x()) {
            for (QString& cut : cuts) {
                if (cut.startsWith(QLatin1String("bRemind "))) {
                    cut.replace(
                        QLatin1String(": cut short"),
                        QLatin1String(": squeezed in between chbDelete and bOK, cut short"));
                }
            }
        }
        found.Add(state, cuts);
    }
    found.LookAtMenu(QStringLiteral("reminder menu"), Child<QMenu>(&w.ringing, "pmReminder"));
    w.ringing.close();
    return found.cuts;
}

// The calendar and its menu, with the shipped skins listed.
QList<Cut> CalendarCuts()
{
    test::TempConfigHome home;
    test::PinnedClock clock{kNow};
    TfrmCalendar2 calendar;
    calendar.ListCalendarSkins(CalendarsFolder());
    calendar.ShowCalendar();
    if (!QTest::qWaitForWindowExposed(&calendar)) {
        return {Cut{QString(), QStringLiteral("the calendar did not show")}};
    }
    Findings found;
    found.Look(QStringLiteral("calendar"), &calendar);
    found.LookAtMenu(QStringLiteral("calendar menu"), calendar.ContextMenu());
    calendar.close();
    return found.cuts;
}

// The tray clock, which the program's library draws, and the menu its right button opens.
QList<Cut> TrayClockCuts()
{
    test::TempConfigHome home;
    test::PinnedClock clock{kNow};
    test::TrayClockLibrary library;
    if (const QString problem = library.Start(QFile::encodeName(SkinsFolder()));
        !problem.isEmpty()) {
        return {Cut{QString(), problem}};
    }
    Findings found;
    QWidget* trayClock = test::ShownTopLevel(QStringLiteral("trayClock"));
    found.Look(QStringLiteral("tray clock"), trayClock);
    QTest::mouseClick(trayClock, Qt::RightButton);
    if (auto* menu = qobject_cast<QMenu*>(test::ShownTopLevel(QStringLiteral("clockMenu")))) {
        found.LookAtMenu(QStringLiteral("tray clock menu"), menu);
    } else {
        found.Fail(QString(), QStringLiteral("the tray clock's menu did not open"));
    }
    if (!library.Stop()) {
        found.Fail(QString(), QStringLiteral("the clock library could not be unloaded"));
    }
    return found.cuts;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(Languages().size() > 1, "no translations were built");
        // The shipped sounds, skins and calendars, as the program lists them.
        SetProgramFolder(test::BinDir());
    }

    void cleanupTestCase() { UseLanguage(kEnglish); }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString& language : Languages()) {
            for (const char* window : kWindows) {
                QTest::addRow("%s %s", qPrintable(language), window)
                    << language << QString::fromLatin1(window);
            }
        }
    }

    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        UseLanguage(language);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QList<Cut> cuts = window == QLatin1String("main")       ? MainWindowCuts()
                                : window == QLatin1String("editor")   ? EditorCuts()
                                : window == QLatin1String("ringing")  ? RingingCuts()
                                : window == QLatin1String("calendar") ? CalendarCuts()
                                                                      : TrayClockCuts();
        QStringList unexpected;
        for (const Cut& cut : cuts) {
            unexpected
                << QStringLiteral("%1 %2 / %3: %4").arg(language, window, cut.state, cut.what);
        }
        for (const QString& line : unexpected) {
            qInfo().noquote() << line;
        }
        QVERIFY2(unexpected.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1 texts do not fit (listed above)").arg(unexpected.size())));
    }

    // Pictures of the alarm list, the editor and a ringing alarm in each language.
    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages()) {
            QTest::addRow("%s", qPrintable(language)) << language;
        }
    }

    void screenshots()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString folder = test::ScreenshotFolder() + language;
        test::ProgramWindows w(kNow);
        AddAlarmsOfEveryKind(w);
        w.main.SelectPage(TfrmClock::PageAlarms);
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        QVERIFY(w.main.grab().save(folder + QStringLiteral("-main.png")));
        w.main.hide();

        w.editor.PrepareEditor(true, 0);
        w.editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.editor));
        QVERIFY(w.editor.grab().save(folder + QStringLiteral("-editor.png")));
        w.editor.hide();

        const int id = w.Add(QStringLiteral("Tea"), QStringLiteral("Once"), 0);
        w.main.AlarmFired(nullptr, w.store.ReadAlarm(id));
        QVERIFY(QTest::qWaitForWindowExposed(&w.ringing));
        w.ringing.ChooseReminder(720);
        QVERIFY(w.ringing.grab().save(folder + QStringLiteral("-alarm.png")));
        w.ringing.close();
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
