// The program in German: the translation found the way the program finds it at start-up, the
// main window, the alarm editor, the ringing window and its reminder menu in German words with
// German plural forms, and quorvel-ctl answering in the language of its environment, also with
// what the program's scripting service tells it. Runs with LANGUAGE=de; the screenshots show
// whether the German words fit the fixed-size windows.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Now.h"
#include "common/Translations.h"
#include "control/ControlService.h"
#include "editor/AlarmEditor.h"
#include "firing/OnAlarmWindow.h"
#include "firing/ReminderMenu.h"
#include "platform/MessageBox.h"
#include "support/Fakes.h"
#include "support/PrivateBus.h"
#include "support/ProgramWindows.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;
using qv::test::TempConfigHome;

namespace {

// Every window is built with its clock at this moment, and the expected texts follow from it: "add
// in 25m" answers 14.12.2026 08:25:00, and the once alarm at 2026-12-13T07:00 lies a day before
// it, so the editor's past-time rule refuses it.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// What a control shows, whatever kind of control it is.
QString ShownText(QObject* object)
{
    // QAbstractButton is tried first, so push buttons, check boxes and radio buttons all give
    // their caption from this one branch.
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return label->text();
    }
    // For a menu the title is returned, not the text of any of its items; items are looked up as
    // QAction objects and take the branch below.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return menu->title();
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        return action->text();
    }
    // The fallback names the object's class, so a failed comparison shows what kind of object was
    // found; no German text in the rows can equal it.
    return QStringLiteral("<no text: %1>").arg(QLatin1String(object->metaObject()->className()));
}

// Program windows with the clock pinned at kNow; every test slot makes its own, so no window state
// passes from one slot to the next.
struct Windows : test::ProgramWindows
{
    Windows() : ProgramWindows(kNow) {}
    void ShowRinging(int id)
    {
        // The caption is passed in as fixed German text, so the ringing window's title does not
        // depend on any date formatting done here.
        ProgramWindows::ShowRinging(id, QStringLiteral("Wecker 14. Dezember 2026 08:00"));
    }
};

QString Ctl()
{
    // The command-line tool is taken from the same build folder as this test binary.
    return test::BinDir() + QStringLiteral("/quorvel-ctl");
}

// quorvel-ctl's answer to `args` with the language variables set as given (the others unset),
// on the session bus at `bus`. The event loop runs meanwhile, so a service in this process
// answers it.
QString RunCtl(const QString& program, const QStringList& args, const QStringList& language,
               const QString& bus = QStringLiteral("unix:path=/nonexistent"))
{
    // The copy starts from this process's environment, which carries LANGUAGE=de, so all four
    // language variables are removed before the row's own settings go in.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        env.remove(QLatin1String(name));
    }
    for (const QString& setting : language) {
        // Each setting is split at its first '=': "LANG=de_DE.UTF-8" gives the name "LANG" and the
        // value "de_DE.UTF-8"; any later '=' stays in the value.
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    // Without a bus there, commands that need the program say so and end.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // Waiting is limited to 20000 ms; a tool that hangs then fails the comparison instead of
    // stopping the whole test run.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000)) {
        // After a kill, waitForFinished reaps the process, and the marker returned matches no
        // expected answer.
        process.kill();
        process.waitForFinished();
        return QStringLiteral("<did not end>");
    }
    // Standard output comes first, then standard error, so a comparison covers a message whichever
    // stream the tool writes it to.
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// The program's scripting service on a bus of its own, answering from the windows' store.
struct Scripting
{
    // A bus separate from the user's session, so the tool talks only to the service made here.
    test::PrivateBus bus;
    // Held by pointer so the destructor can destroy the service before the connection it is
    // registered on is closed.
    std::unique_ptr<TControlService> service;
    // Stays false when the private bus is not running or registration fails; ctlWithTheProgram
    // checks it before running the tool.
    bool registered = false;

    // The service answers from the windows' store and ringing window, so `w` must outlive this
    // object, as it does when declared first in a slot.
    explicit Scripting(Windows& w)
        : service(std::make_unique<TControlService>(&w.store, &w.ringing))
    {
        // The connection is named "service", and because of && no connection is opened at all when
        // the bus is not running.
        registered = bus.IsRunning() && service->Register(QDBusConnection::connectToBus(
                                            bus.Address(), QStringLiteral("service")));
    }
    ~Scripting()
    {
        // The service goes first, then the connection of the same name, the reverse of the order
        // they were set up in.
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    }
};

} // namespace

// Qt Test runs the slots in the order they are declared; initTestCase installs the German
// translation for the whole process, and every later slot relies on it.
class GermanTest : public QObject
{
    Q_OBJECT

private slots:
    // Found as the program finds it at start-up, from the folder beside the executable.
    void initTestCase()
    {
        // The runner must start this binary with LANGUAGE=de; without it the whole test case stops
        // here.
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("de"));
        // Only the expected path is cleaned, so InstallTranslations must itself report a path with
        // no "..", "." or doubled slashes.
        const QString loaded = InstallTranslations(TranslationFolders(test::BinDir()));
        QCOMPARE(loaded,
                 QDir::cleanPath(test::BinDir() + QStringLiteral("/translations/quorvel_de.qm")));
    }

    // An installed copy keeps its translations with its other data.
    void installedFolders()
    {
        // The list is compared in order: the folder beside the executable first, then
        // share/quorvel/translations under its parent.
        QCOMPARE(TranslationFolders(QStringLiteral("/opt/q/bin")),
                 (QStringList{"/opt/q/bin/translations", "/opt/q/share/quorvel/translations"}));
    }

    // Qt's own texts follow, e.g. the standard buttons of a message box.
    void qtTexts()
    {
        // The context and text belong to Qt's own catalogue, so this passes only if Qt's
        // translations were installed too, not just the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    // Each row names a window key that Find understands, an object name in it, and the German text
    // that control must show.
    void texts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("german");
        QTest::addRow("menu button") << "main"
                                     << "mbOptions"
                                     << "Optionen";
        QTest::addRow("option") << "main"
                                << "chbShowSeconds"
                                << "Sekunden zeigen";
        QTest::addRow("time page button") << "main"
                                          << "bGet"
                                          << "Zeit holen";
        // The row expects "Nie" because freshly built windows show no earlier successful
        // adjustment.
        QTest::addRow("last adjustment") << "main"
                                         << "lbLastSync"
                                         << "Ortszeit zuletzt erfolgreich gestellt: Nie";
        QTest::addRow("main menu") << "main"
                                   << "mnFile"
                                   << "Datei";
        QTest::addRow("tray menu") << "main"
                                   << "spmNewAlarm"
                                   << "Neuer Wecker";
        QTest::addRow("alarms page") << "main"
                                     << "bDelete"
                                     << "Löschen";
        QTest::addRow("editor schedule") << "editor"
                                         << "rbDaily"
                                         << "Täglich";
        QTest::addRow("editor weekday") << "editor"
                                        << "lbMon"
                                        << "Mo";
        QTest::addRow("editor button") << "editor"
                                       << "bCancel"
                                       << "Abbrechen";
        QTest::addRow("editor action") << "editor"
                                       << "rbAcRestart"
                                       << "Computer neu starten";
        QTest::addRow("ringing delete") << "ringing"
                                        << "chbDelete"
                                        << "Löschen";
        // No delay has been chosen yet when the window opens, so the remind button shows the
        // "never" wording.
        QTest::addRow("ringing remind") << "ringing"
                                        << "bRemind"
                                        << "Erinnern: nie";
        QTest::addRow("snooze none") << "ringing"
                                     << "pmiRemindNone"
                                     << "nie";
        // The item names carry minutes: 5 is shown as minutes, 60 as the singular "1 Stunde", and
        // 120 as the plural "2 Stunden".
        QTest::addRow("snooze minutes") << "ringing"
                                        << "pmiRemind5"
                                        << "5 Min.";
        QTest::addRow("snooze one hour") << "ringing"
                                         << "pmiRemind60"
                                         << "1 Stunde";
        QTest::addRow("snooze hours") << "ringing"
                                      << "pmiRemind120"
                                      << "2 Stunden";
    }

    void texts()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, german);
        // Every row builds all three windows, so a control can be found whichever window the row
        // names.
        Windows w;
        // The editor must be prepared before its controls hold their texts; the ringing window is
        // shown for the same reason.
        w.editor.PrepareEditor(true, 0);
        w.ShowRinging(w.Add(QStringLiteral("Blumen gießen"), QStringLiteral("Once"), 1));
        QObject* control = w.Find(window, name);
        // The object name goes into the failure message, so a missing control is reported by name.
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(ShownText(control), german);
    }

    void editorPages()
    {
        Windows w;
        w.editor.PrepareEditor(true, 0);
        // Unlike in screenshots, the tab widget is checked for null before its tabs are read.
        auto* pages = w.editor.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        QCOMPARE((QStringList{pages->tabText(0), pages->tabText(1), pages->tabText(2)}),
                 (QStringList{"Wecker", "Klang", "Aktionen"}));
    }

    // German says "1 Stunde" but "2 Stunden", as English does; the forms come from the
    // translation, not from the English text.
    void pluralForms_data()
    {
        // The context must match the translation file exactly, including the "qv::" namespace;
        // "Duration" is the context the reminder menus use.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("german");
        QTest::addRow("1 day") << "qv::TTimePage"
                               << "%n days" << 1 << "1 Tag";
        QTest::addRow("3 days") << "qv::TTimePage"
                                << "%n days" << 3 << "3 Tage";
        QTest::addRow("12 hours") << "qv::TTimePage"
                                  << "%n hours" << 12 << "12 Stunden";
        QTest::addRow("menus 1 min") << "Duration"
                                     << "%n min" << 1 << "1 Min.";
        QTest::addRow("menus 18 hours") << "Duration"
                                        << "%n hours" << 18 << "18 Stunden";
    }

    void pluralForms()
    {
        QFETCH(QString, context);
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, german);
        // translate takes C strings, hence toLatin1; the count n picks the plural form by the
        // translation's rules, so n=1 gives "1 Tag" and n=3 gives "3 Tage" from one source text.
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                             text.toLatin1().constData(), nullptr, n),
                 german);
    }

    // Choosing a delay changes the buttons the way the user sees it.
    void reminderChosen()
    {
        Windows w;
        w.ShowRinging(w.Add(QStringLiteral("Blumen gießen"), QStringLiteral("Once"), 1));
        // The argument is in minutes: 180 / 60 = 3, so the remind button reads "3 Stunden", and
        // once a delay is chosen OK turns into "Später".
        w.ringing.ChooseReminder(180);
        QCOMPARE(ShownText(w.Find("ringing", "bRemind")), QStringLiteral("Erinnern: 3 Stunden"));
        QCOMPARE(ShownText(w.Find("ringing", "bOK")), QStringLiteral("Später"));
    }

    // The tray-clock library runs inside the program: the program's translation serves its menu.
    void trayClockMenu()
    {
        // The clock library runs with a temporary configuration home, so the user's real settings
        // are neither read nor changed.
        TempConfigHome home;
        test::TrayClockLibrary library;
        // Start returns an empty string on success and a description otherwise; the folder given
        // does not exist, so no skins are found, yet the menu texts are still expected.
        const QString problem = library.Start("/nowhere/skins/");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QWidget* clock = test::ShownTopLevel(QStringLiteral("trayClock"));
        QVERIFY(clock);
        // A right click on the clock opens its menu as a separate top-level window, found by its
        // object name.
        QTest::mouseClick(clock, Qt::RightButton);
        QWidget* menu = test::ShownTopLevel(QStringLiteral("clockMenu"));
        QVERIFY(menu);
        QCOMPARE(ShownText(menu->findChild<QAction*>(QStringLiteral("pmiShow"))),
                 QStringLiteral("Quorvel zeigen"));
        QCOMPARE(ShownText(menu->findChild<QAction*>(QStringLiteral("pmiHideClock"))),
                 QStringLiteral("Desktop-Uhr ausblenden"));
        // The menu is closed before Stop, which reports whether the library could be taken out
        // again.
        menu->close();
        QVERIFY(library.Stop());
    }

    void ctlLanguage_data()
    {
        // Each row lists the language variables set for the tool and the first line its help must
        // print.
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QString>("first");
        QTest::addRow("LANGUAGE=de")
            << QStringList{"LANGUAGE=de"} << "Aufruf: quorvel-ctl BEFEHL [ARGUMENTE]";
        QTest::addRow("LANG=de_DE.UTF-8")
            << QStringList{"LANG=de_DE.UTF-8"} << "Aufruf: quorvel-ctl BEFEHL [ARGUMENTE]";
        // A regional variant with no file of its own still gets the German translation.
        QTest::addRow("LANG=de_AT.UTF-8")
            << QStringList{"LANG=de_AT.UTF-8"} << "Aufruf: quorvel-ctl BEFEHL [ARGUMENTE]";
        QTest::addRow("LC_ALL over LANG") << QStringList{"LANG=C", "LC_ALL=de_DE.UTF-8"}
                                          << "Aufruf: quorvel-ctl BEFEHL [ARGUMENTE]";
        QTest::addRow("LANG=C") << QStringList{"LANG=C"}
                                << "Usage: quorvel-ctl COMMAND [ARGUMENTS]";
        QTest::addRow("nothing set") << QStringList{} << "Usage: quorvel-ctl COMMAND [ARGUMENTS]";
        // LANGUAGE lists English before German, so the tool stays in English although LANG asks
        // for German.
        QTest::addRow("English first") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}
                                       << "Usage: quorvel-ctl COMMAND [ARGUMENTS]";
        // A language with no translation file falls back to English.
        QTest::addRow("no translation")
            << QStringList{"LANG=eo.UTF-8"} << "Usage: quorvel-ctl COMMAND [ARGUMENTS]";
    }

    void ctlLanguage()
    {
        QFETCH(QStringList, language);
        QFETCH(QString, first);
        const QString help = RunCtl(Ctl(), {QStringLiteral("--help")}, language);
        // Only the first line is compared, so changes further down the help text do not break
        // these rows.
        QCOMPARE(help.section(u'\n', 0, 0), first);
    }

    // A copy of the command whose translation is missing or damaged speaks English and works.
    void ctlBadTranslation_data()
    {
        QTest::addColumn<QByteArray>("file");
        // A null array means no file is written at all (see the isNull test below); the empty but
        // non-null array of the next row writes an empty file.
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("empty") << QByteArray("");
        QTest::addRow("text") << QByteArray("<TS><context></context></TS>\n");
        // The right magic number, then nonsense; and a real file cut short.
        const QByteArray magic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd");
        QTest::addRow("magic then garbage") << magic + QByteArray(64, '\x42');
        const QByteArray real =
            test::ReadFile(test::BinDir() + QStringLiteral("/translations/quorvel_de.qm"));
        // Half of the real file, so the start looks right but the data ends early.
        QTest::addRow("cut short") << real.left(real.size() / 2);
    }

    void ctlBadTranslation()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        // The tool is copied into a folder of its own, so it looks for its translation beside
        // itself, where the row's file is put.
        QVERIFY(QFile::copy(Ctl(), dir.filePath(QStringLiteral("quorvel-ctl"))));
        if (!file.isNull()) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
            test::WriteFile(dir.filePath(QStringLiteral("translations/quorvel_de.qm")), file);
        }
        const QString answer = RunCtl(dir.filePath(QStringLiteral("quorvel-ctl")),
                                      {QStringLiteral("frob")}, {QStringLiteral("LANGUAGE=de")});
        // The exact English message with plain quotes is expected, so any German text from the
        // broken file would fail the row.
        QCOMPARE(answer, QStringLiteral("quorvel-ctl: unknown command \"frob\" (see --help)\n"));
    }

    void ctlMessages()
    {
        // Without a bus address of its own, the tool runs with the unreachable default, so "show"
        // cannot reach the program; only the start of that answer is compared.
        QCOMPARE(RunCtl(Ctl(), {QStringLiteral("frob")}, {QStringLiteral("LANGUAGE=de")}),
                 QStringLiteral("quorvel-ctl: unbekannter Befehl „frob“ (siehe --help)\n"));
        QVERIFY(RunCtl(Ctl(), {QStringLiteral("show")}, {QStringLiteral("LANGUAGE=de")})
                    .startsWith(QStringLiteral("Quorvel läuft nicht")));
    }

    // What the running program tells quorvel-ctl, and its table, reach the user in German.
    void ctlWithTheProgram_data()
    {
        // Each row gives the tool's arguments and its whole expected output, both streams
        // included.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("answer");
        // The first line comes from WakeUpHook: 30000 ms before 15.12.2026 08:00:00 is 07:59:30,
        // for the dentist alarm, id 1. The disabled alarm shows "nein".
        QTest::addRow("list")
            << QStringList{"list"}
            << "Der Computer wird um 15.12.2026 07:59:30 für Wecker 1 "
               "aufgeweckt, fällig 15.12.2026 08:00:00\n"
               "ID  AKTIV  HÄUFIGKEIT  FÄLLIG               ERINNERUNG  MELDUNG\n"
               " 1  ja     Einmalig    15.12.2026 08:00:00  -           Zahnarzt\n"
               " 2  nein   Täglich     14.12.2026 20:00:00  -           Aufstehen\n";
        // Two alarms exist already, so the new one gets id 3, due kNow plus 25 minutes.
        QTest::addRow("added") << QStringList{"add", "in", "25m", "Tee"}
                               << "Wecker 3 hinzugefügt, fällig 14.12.2026 08:25:00\n";
        QTest::addRow("unknown alarm")
            << QStringList{"delete", "999"} << "quorvel-ctl: Es gibt keinen Wecker 999\n";
        QTest::addRow("nothing ringing")
            << QStringList{"snooze"} << "quorvel-ctl: Es wird kein Wecker angezeigt\n";
        // 101 is one above the highest volume, 100, allowed.
        QTest::addRow("value out of range")
            << QStringList{"add", "in", "1h", "--set", "SoundVolume=101"}
            << "quorvel-ctl: SoundVolume muss zwischen 0 und 100 liegen\n";
        // Week does not apply to the Once kind of alarm, and the message names both the key and
        // the kind.
        QTest::addRow("key of another type")
            << QStringList{"add", "in", "1h", "--set", "Week=2"}
            << "quorvel-ctl: Week gilt nicht für Wecker vom Typ Once\n";
        QTest::addRow("refused by the editor's rules")
            << QStringList{"add", "once", "2026-12-13T07:00"}
            << "quorvel-ctl: Die für diesen Wecker eingestellte Zeit liegt in der Vergangenheit. "
               "Bitte prüfen Sie Ihre Einstellungen.\n";
    }

    void ctlWithTheProgram()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, answer);
        Windows w;
        // The rows show how Add's last number works out: 1 gives 15.12.2026 08:00:00 and 0.5 gives
        // 14.12.2026 20:00:00, both from kNow.
        const int dentist = w.Add(QStringLiteral("Zahnarzt"), QStringLiteral("Once"), 1);
        const int getUp = w.Add(QStringLiteral("Aufstehen"), QStringLiteral("Daily"), 0.5);
        // The second alarm is disabled, so the list row shows "nein" in the AKTIV column.
        w.store.SetAlarmEnabled(getUp, false);
        Scripting scripting(w);
        // If registration failed, the tool would find no program on the bus and every row would
        // fail anyway.
        QVERIFY(scripting.registered);
        // The hook replaces the real wake-up planning with a fixed answer, so the first line of
        // the list does not depend on the machine.
        const qint64 due = QDateTime(QDate(2026, 12, 15), QTime(8, 0)).toMSecsSinceEpoch();
        scripting.service->WakeUpHook = [due, dentist] {
            return std::optional(TControlService::WakeUp{due - 30000, due, dentist});
        };
        // The private bus address is passed to the tool, so it reaches this service and not a
        // program on the user's own bus.
        QCOMPARE(RunCtl(Ctl(), args, {QStringLiteral("LANGUAGE=de")}, scripting.bus.Address()),
                 answer);
    }

    void screenshots()
    {
        Windows w;
        w.Add(QStringLiteral("Zahnarzt"), QStringLiteral("Once"), 1.1);
        w.Add(QStringLiteral("Aufstehen"), QStringLiteral("Daily"), 0.5);
        w.Add(QStringLiteral("Tee ziehen lassen"), QStringLiteral("Regular"), 0.01);
        w.Add(QStringLiteral("Müll rausbringen"), QStringLiteral("Weekly"), 3);
        // The list is refreshed after the adds, so the alarms page shows all four alarms when it
        // is grabbed.
        w.store.RefreshList();
        // The folder is used as a prefix, and the file names are appended to it directly.
        const QString folder = test::ScreenshotFolder();
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        // A tab of 0 opens no tab after selecting the page, so the first options shot shows the
        // tab the page opens on.
        const struct
        {
            int page;
            int tab;
            const char* name;
        } mainPages[] = {{1, 0, "options-datetime"},
                         {1, 1, "options-timezone"},
                         {1, 2, "options-atomicclock"},
                         {2, 0, "skins"},
                         {3, 0, "alarms"},
                         {4, 0, "about"}};
        for (const auto& shot : mainPages) {
            w.main.SelectPage(shot.page);
            if (shot.tab == 1) {
                w.main.ShowZoneTab();
            } else if (shot.tab == 2) {
                w.main.ShowTimeTab();
            }
            // grab renders the window into a pixmap; save returns false when the file cannot be
            // written, which fails the test.
            QVERIFY(w.main.grab().save(
                folder + QStringLiteral("de-main-%1.png").arg(QLatin1String(shot.name))));
        }
        w.main.hide();

        w.editor.PrepareEditor(true, 0);
        w.editor.show();
        auto* pages = w.editor.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        // Names for the editor's three tabs, in tab order.
        const char* const editorPages[] = {"alarm", "sound", "actions"};
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            QVERIFY(w.editor.grab().save(
                folder + QStringLiteral("de-editor-%1.png").arg(QLatin1String(editorPages[page]))));
        }
        // The schedules whose panels carry the longest words.
        pages->setCurrentIndex(0);
        // schedule + 2 skips the "rb" prefix: "rbHourly" saves de-editor-Hourly.png.
        for (const char* schedule : {"rbHourly", "rbDaily", "rbMonthly"}) {
            w.editor.findChild<QAbstractButton*>(QLatin1String(schedule))->click();
            QVERIFY(w.editor.grab().save(
                folder + QStringLiteral("de-editor-%1.png").arg(QLatin1String(schedule + 2))));
        }
        w.editor.hide();

        // The message holds a line break, so the picture shows how the window lays out a two-line
        // message.
        w.ShowRinging(
            w.Add(QStringLiteral("Blumen gießen\r\nund die Kräuter"), QStringLiteral("Once"), 1));
        QVERIFY(QTest::qWaitForWindowExposed(&w.ringing));
        QVERIFY(w.ringing.grab().save(folder + QStringLiteral("de-onalarm.png")));
        auto* menu = w.ringing.findChild<TReminderMenu*>(QStringLiteral("pmReminder"));
        QVERIFY(menu);
        // The menu pops up at the window's top-left corner, in screen coordinates.
        menu->popup(w.ringing.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(menu->grab().save(folder + QStringLiteral("de-onalarm-reminder.png")));
        menu->close();
        // 120 minutes are chosen, so the last picture shows the remind and OK buttons after a
        // two-hour delay.
        w.ringing.ChooseReminder(120);
        QVERIFY(w.ringing.grab().save(folder + QStringLiteral("de-onalarm-postponed.png")));
    }
};

// Creates the application and runs the slots in order; the .moc include below supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(GermanTest)
#include "test_german.moc"
