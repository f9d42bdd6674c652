// The ringing window driven as a user drives it, over a real alarm file, with the clock pinned,
// the sound recorded and message boxes answered.
#include "alarmstore/Alarms.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "editor/AlarmSound.h"
#include "firing/OnAlarmWindow.h"
#include "firing/ReminderMenu.h"
#include "platform/MessageBox.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"
#include "widgets/AlarmIcons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <optional>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::RecordingSound;
using qv::test::TempConfigHome;

namespace {

// The pinned clock does not move during a test, so a reminder chosen in the window is expected at
// exactly this moment plus its minutes, as FromQDateTime(kNow) plus minutes times kOneMinute
// below.
const QDateTime kNow(QDate(2024, 3, 15), QTime(9, 30, 0));
// The default message of Add; the delete question in okDismisses quotes it, so the expected box
// text depends on this string.
const QString kMessage = QStringLiteral("Water the plants");

// The whole list of calls the recording sound must have received once the window silenced an
// alarm: a stop, then a restore. Tests compare the full list, so a missing or extra call fails
// them.
const QStringList kSilenced{QStringLiteral("stop"), QStringLiteral("restore")};

// Members are built in the order written and destroyed in reverse, so the window, which is handed
// a pointer to the store, goes before the store and the file the store reads.
struct Fixture
{
    TempConfigHome home;
    PinnedClock clock{kNow};
    RecordingSound sound;
    IniFile file{AlarmFileName()};
    TAlarms store{&file};
    TfrmOnAlarm window;

    Fixture()
    {
        // History is cleared and automatic answering turned on, so a message box the window raises
        // is recorded in History and answered without a user; answers queued with QueueAnswer
        // serve the okDismisses rows.
        MessageBoxHook::Clear();
        MessageBoxHook::AnswerAutomatically(true);
        window.SetAlarmStore(&store);
    }
    ~Fixture()
    {
        // Both hook settings are undone so that the next test's fixture starts with answering off
        // and an empty history.
        MessageBoxHook::AnswerAutomatically(false);
        MessageBoxHook::Clear();
    }

    // Tests read this file straight from disk, bypassing the store, to see what was really
    // written, as StoredReminder and the byte comparison in severalAlarmsStoreNothing do.
    static QString AlarmFileName() { return DataFolder() + QLatin1String(kAlarmFileName); }

    // A retired alarm that has just rung with a message.
    int Add(const QString& type, bool autoDelete, const QString& message = kMessage)
    {
        // A record due one minute before the pinned now, so it has already come due when the
        // window is shown.
        TAlRecord r;
        r.Type = type;
        r.Weeks = QStringLiteral("1111111");
        r.DateTime = Now() - kOneMinute;
        r.Message = message;
        r.MessageEn = true;
        r.AutoDelete = autoDelete;
        store.AddAlarm(r);
        // The id read back from r after AddAlarm is the one every test uses to show, find and
        // check the alarm.
        return r.id;
    }

    // As the alarm check shows one alarm.
    void Show(int id)
    {
        // The tag is the single alarm the window acts for; several tests set it to 0 afterwards to
        // show more than one alarm at once.
        window.SetTag(id);
        window.SetMessageText(store.ReadAlarm(id).Message);
        // The delete box is enabled and unticked on each call because severalAlarmsStoreNothing
        // and screenshot disable it after showing.
        window.DeleteCheckBox()->setEnabled(true);
        window.DeleteCheckBox()->setChecked(false);
        window.show();
        // Scroll bars are adjusted only after the window is exposed, so the memo has its on-screen
        // geometry when the choice is made.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.AdjustScrollBars();
    }

    // An alarm counts as present when reading it back yields a record with the same id, so a
    // deleted alarm makes this false.
    bool Exists(int id) const { return store.ReadAlarm(id).id == id; }
    // Returns no value when the alarm's section has no RDateTime key; "0" is what a cleared
    // reminder leaves, and otherwise the text is a date number read with StrToFloatAny.
    std::optional<QString> StoredReminder(int id) const
    {
        return IniDocument::Parse(ReadFile(AlarmFileName()))
            .Value(TAlarms::SectionName(id), QStringLiteral("RDateTime"));
    }

    template <typename T = QWidget> T* Child(const QString& name) const
    {
        // A missing or misspelt object name stops the whole run through qFatal instead of letting
        // a test dereference null.
        T* child = window.findChild<T*>(name);
        if (!child) {
            qFatal("no control %s", qPrintable(name));
        }
        return child;
    }
    QString Caption(const QString& button) const { return Child<QPushButton>(button)->text(); }
    // Triggering the action runs what choosing the menu item runs, without opening the menu.
    void Choose(const QString& item) { Child<QAction>(item)->trigger(); }
    void Click(const QString& name) { QTest::mouseClick(Child(name), Qt::LeftButton); }
    TReminderMenu* Menu() const { return Child<TReminderMenu>(QStringLiteral("pmReminder")); }
};

// Compares every pixel with opaque white; an image with no pixels counts as all white.
bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class OnAlarmWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // English captions and dates are expected by the string comparisons in every test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void okDismisses_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("autoDelete");
        // Menu item names chosen one after another before OK is clicked.
        QTest::addColumn<QStringList>("reminders");
        QTest::addColumn<bool>("tickDelete");
        // The button given to the delete question; used only when tickDelete is set.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("okCaption");
        QTest::addColumn<bool>("kept");
        // For kept alarms, -1 expects no RDateTime key, 0 expects "0", and a positive value
        // expects the pinned now plus that many minutes.
        QTest::addColumn<int>("reminderMinutes"); // -1 never set, 0 cleared

        // Rows that tick no box pass this as a placeholder, since no answer is queued for them.
        const int none = QMessageBox::NoButton;
        const QString ok = QStringLiteral("OK");
        const QString postpone = QStringLiteral("Postpone");
        const QString once = QStringLiteral("Once");
        const QString daily = QStringLiteral("Daily");
        const QStringList in5{QStringLiteral("pmiRemind5")};
        const QStringList in5ThenNone{QStringLiteral("pmiRemind5"),
                                      QStringLiteral("pmiRemindNone")};

        QTest::addRow("one-off, auto-delete: deleted")
            << once << true << QStringList{} << false << none << ok << false << -1;
        QTest::addRow("one-off, kept")
            << once << false << QStringList{} << false << none << ok << true << -1;
        QTest::addRow("recurring, auto-delete: kept")
            << daily << true << QStringList{} << false << none << ok << true << -1;
        // A reminder keeps even an auto-delete one-off alarm: OK reads Postpone and RDateTime is
        // set five minutes past kNow.
        QTest::addRow("5 min keeps an auto-delete one-off alarm")
            << once << true << in5 << false << none << postpone << true << 5;
        // Choosing none after a reminder writes "0" rather than removing the key, so the kept
        // alarm has a cleared reminder.
        QTest::addRow("5 min, then none: cleared")
            << once << false << in5ThenNone << false << none << ok << true << 0;
        // Once the reminder is cleared, auto-delete applies again and the one-off alarm is
        // deleted.
        QTest::addRow("5 min, then none: auto-delete again")
            << once << true << in5ThenNone << false << none << ok << false << -1;
        QTest::addRow("Delete, No: kept")
            << once << false << QStringList{} << true << int(QMessageBox::No) << ok << true << -1;
        QTest::addRow("Delete, Yes: deleted") << daily << false << QStringList{} << true
                                              << int(QMessageBox::Yes) << ok << false << -1;
        // Answering No to the question does not save an auto-delete one-off alarm; auto-delete
        // still removes it.
        QTest::addRow("Delete, No: auto-delete still deletes")
            << once << true << QStringList{} << true << int(QMessageBox::No) << ok << false << -1;
        // A reminder wins over both the No answer and auto-delete: the alarm is kept with its
        // five-minute reminder.
        QTest::addRow("Delete, No, 5 min: kept with reminder")
            << once << true << in5 << true << int(QMessageBox::No) << postpone << true << 5;
    }

    void okDismisses()
    {
        QFETCH(QString, type);
        QFETCH(bool, autoDelete);
        QFETCH(QStringList, reminders);
        QFETCH(bool, tickDelete);
        QFETCH(int, answer);
        QFETCH(QString, okCaption);
        QFETCH(bool, kept);
        QFETCH(int, reminderMinutes);

        Fixture f;
        // A second due auto-delete alarm that the window is not tagged with; it must survive every
        // row, showing OK acts on the tagged alarm only.
        const int other = f.Add(QStringLiteral("Once"), true, QStringLiteral("Other"));
        const int id = f.Add(type, autoDelete);
        f.Show(id);
        for (const QString& item : reminders) {
            f.Choose(item);
        }
        QCOMPARE(f.Caption(QStringLiteral("bOK")), okCaption);
        if (tickDelete) {
            // Space toggles the focused check box as a user's key press would; the answer is
            // queued for the delete question that follows.
            QTest::keyClick(f.Child(QStringLiteral("chbDelete")), Qt::Key_Space);
            MessageBoxHook::QueueAnswer(QMessageBox::StandardButton(answer));
        }

        f.Click(QStringLiteral("bOK"));

        QVERIFY(f.window.isHidden());
        QCOMPARE(f.sound.calls, kSilenced);
        QCOMPARE(f.Exists(id), kept);
        QVERIFY(f.Exists(other));
        if (kept) {
            const std::optional<QString> stored = f.StoredReminder(id);
            QCOMPARE(stored.has_value(), reminderMinutes >= 0);
            if (reminderMinutes == 0) {
                QCOMPARE(*stored, QStringLiteral("0"));
            } else if (reminderMinutes > 0) {
                // The tolerance is a hundredth of a second, so the stored time must equal the
                // pinned now plus the reminder; for 5 minutes that is FromQDateTime(kNow) plus 5
                // times kOneMinute.
                const double expected = FromQDateTime(kNow) + reminderMinutes * kOneMinute;
                QVERIFY2(qAbs(StrToFloatAny(*stored) - expected) < kOneSecond / 100,
                         qPrintable(*stored));
            }
        }
        const auto& boxes = MessageBoxHook::History();
        // Exactly one question is expected when the delete box was ticked, none otherwise.
        QCOMPARE(boxes.size(), size_t(tickDelete ? 1 : 0));
        if (tickDelete) {
            QCOMPARE(boxes[0].text, QStringLiteral("Delete Alarm \"Water the plants\" ?"));
            QCOMPARE(boxes[0].caption, QStringLiteral("Delete"));
            QCOMPARE(boxes[0].icon, QMessageBox::Question);
        }
    }

    // Once a second alarm was appended the window speaks for no single alarm.
    void severalAlarmsStoreNothing()
    {
        Fixture f;
        const int first = f.Add(QStringLiteral("Once"), true);
        const int second = f.Add(QStringLiteral("Once"), true, QStringLiteral("Second"));
        f.Show(first);
        // Tag 0 with the delete box disabled is how the window is left when several alarms are
        // shown together.
        f.window.SetTag(0);
        f.window.DeleteCheckBox()->setEnabled(false);
        f.window.AppendMessageText(QStringLiteral("\r\n\r\nSecond"));
        // Raw bytes of the alarm file before any command, so the check below catches any write at
        // all, not just changed values.
        const QByteArray before = ReadFile(Fixture::AlarmFileName());

        f.Choose(QStringLiteral("pmiRemind15"));
        // With no single alarm, choosing a reminder still changes the remind caption but OK stays
        // "OK", and nothing is written.
        QCOMPARE(f.Caption(QStringLiteral("bRemind")), QStringLiteral("Remind again in 15 min"));
        QCOMPARE(f.Caption(QStringLiteral("bOK")), QStringLiteral("OK"));
        f.Choose(QStringLiteral("pmiRemindNone"));
        // The edit picture does nothing here: the window stays open because there is no single
        // alarm to edit.
        f.Click(QStringLiteral("imgEdit"));
        QVERIFY(f.window.isVisible());
        f.Click(QStringLiteral("bOK"));

        QVERIFY(f.window.isHidden());
        QCOMPARE(ReadFile(Fixture::AlarmFileName()), before);
        QVERIFY(f.Exists(first));
        QVERIFY(f.Exists(second));
        QCOMPARE(f.sound.calls, kSilenced);
    }

    void closePictureOnlySilences()
    {
        Fixture f;
        const int id = f.Add(QStringLiteral("Once"), true);
        f.Show(id);
        f.Choose(QStringLiteral("pmiRemind10"));
        // Both a reminder and a ticked delete box are set, yet the close picture must ask nothing,
        // delete nothing and keep the reminder.
        QTest::keyClick(f.Child(QStringLiteral("chbDelete")), Qt::Key_Space);

        f.Click(QStringLiteral("Image2"));

        QVERIFY(f.window.isHidden());
        QCOMPARE(f.sound.calls, kSilenced);
        QVERIFY(f.Exists(id));
        // The reminder chosen before closing must not have been cleared to "0".
        QVERIFY(f.StoredReminder(id) != QStringLiteral("0"));
        QVERIFY(MessageBoxHook::History().empty());
    }

    // Closed from outside its commands, the window silences the alarm as its close picture
    // does, and like it deletes nothing and keeps a chosen reminder.
    void closingFromOutsideSilences_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("the window manager's close") << "window manager";
        QTest::addRow("the program closes it") << "program";
        QTest::addRow("Esc") << "Esc";
    }

    void closingFromOutsideSilences()
    {
        QFETCH(QString, how);
        Fixture f;
        const int id = f.Add(QStringLiteral("Once"), true);
        f.Show(id);
        f.Choose(QStringLiteral("pmiRemind10"));
        QTest::keyClick(f.Child(QStringLiteral("chbDelete")), Qt::Key_Space);
        // Focus on OK so that Esc below reaches the window through the focused button.
        f.Child(QStringLiteral("bOK"))->setFocus();

        if (how == QLatin1String("window manager")) {
            // The request a window manager's close button or Alt+F4 makes.
            QVERIFY(f.window.windowHandle()->close());
        } else if (how == QLatin1String("program")) {
            // QWidget::close sends the close event itself, with no window-system request.
            QVERIFY(f.window.close());
        } else {
            // Esc must act like the close picture, not like OK, even while OK has focus.
            QTest::keyClick(f.Child(QStringLiteral("bOK")), Qt::Key_Escape);
        }

        QVERIFY(f.window.isHidden());
        QCOMPARE(f.sound.calls, kSilenced);
        QVERIFY(f.Exists(id));
        // A missing key counts as "0" here, so the check fails unless a reminder was really
        // stored.
        QVERIFY(f.StoredReminder(id).value_or(QStringLiteral("0")) != QStringLiteral("0"));
        QVERIFY(MessageBoxHook::History().empty());
    }

    void editPicture_data()
    {
        QTest::addColumn<bool>("severalAlarms");
        // With -1 neither EditorVisible nor ShowAlarmEditor is set on the window.
        QTest::addColumn<int>("editor"); // -1 no editor hooked, 0 closed, 1 on screen
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("box");

        // Tag 0 means several alarms are shown, so the edit picture neither closes the window nor
        // opens anything.
        QTest::addRow("several alarms") << true << 0 << false << QString();
        // An editor already on screen makes the window ask for it to be closed and keep ringing.
        QTest::addRow("editor on screen")
            << false << 1 << false << QStringLiteral("Please, close alarm dialog.");
        QTest::addRow("editor closed") << false << 0 << true << QString();
        QTest::addRow("no editor") << false << -1 << true << QString();
    }

    void editPicture()
    {
        QFETCH(bool, severalAlarms);
        QFETCH(int, editor);
        QFETCH(bool, closes);
        QFETCH(QString, box);

        Fixture f;
        const int id = f.Add(QStringLiteral("Once"), true);
        f.Show(id);
        if (severalAlarms) {
            f.window.SetTag(0);
        }
        QList<int> opened;
        if (editor >= 0) {
            // Reports the editor as shown only in the row where it is on screen.
            f.window.EditorVisible = [editor] { return editor == 1; };
            f.window.ShowAlarmEditor = [&](int alarm) {
                // The check that the window is hidden when the editor is asked for makes the order
                // part of the test: close first, then open the editor.
                QVERIFY(f.window.isHidden());
                opened << alarm;
            };
        }

        f.Click(QStringLiteral("imgEdit"));

        QCOMPARE(f.window.isHidden(), closes);
        QCOMPARE(f.sound.calls, closes ? kSilenced : QStringList{});
        // The editor is asked for only when the window closed and an editor was hooked; for
        // "editor closed" that is one call with the shown alarm's id.
        QCOMPARE(opened, closes && editor == 0 ? QList<int>{id} : QList<int>{});
        QVERIFY(f.Exists(id));
        const auto& boxes = MessageBoxHook::History();
        QCOMPARE(boxes.size(), size_t(box.isEmpty() ? 0 : 1));
        if (!box.isEmpty()) {
            QCOMPARE(boxes[0].text, box);
            QCOMPARE(boxes[0].caption, QStringLiteral("Information"));
            QCOMPARE(boxes[0].icon, QMessageBox::Information);
        }
    }

    void reminderMenuHasTwoColumns()
    {
        Fixture f;
        f.Show(f.Add(QStringLiteral("Once"), false));
        TReminderMenu* menu = f.Menu();
        // Twenty-four items, twelve per column; the first, "none", is also the menu's default
        // action.
        const QStringList expected{"none",    "1 min",    "2 min",    "3 min",   "4 min",
                                   "5 min",   "10 min",   "15 min",   "20 min",  "30 min",
                                   "40 min",  "50 min",   "1 hour",   "2 hours", "3 hours",
                                   "4 hours", "5 hours",  "6 hours",  "7 hours", "8 hours",
                                   "9 hours", "10 hours", "11 hours", "12 hours"};
        QStringList captions;
        for (const QAction* item : menu->Items()) {
            captions << item->text();
        }
        QCOMPARE(captions, expected);
        QCOMPARE(menu->defaultAction(), menu->Items().front());

        f.Click(QStringLiteral("bRemind"));
        QVERIFY(menu->isVisible());
        const auto rect = [&](int i) { return menu->ItemRect(menu->Items()[i]); };
        for (int i = 0; i < expected.size(); ++i) {
            // Item i lies in column i / 12 and row i % 12; for example item 13, "2 hours", sits in
            // column 1, row 1, level with item 1 and aligned with item 12.
            const int column = i / 12;
            const int row = i % 12;
            QVERIFY(menu->rect().contains(rect(i)));
            QCOMPARE(rect(i).left(), rect(column * 12).left());
            QCOMPARE(rect(i).top(), rect(row).top());
            if (row > 0) {
                // Items in a column do not overlap: each starts below the one above it.
                QVERIFY(rect(i).top() > rect(i - 1).bottom());
            }
        }
        // The second column starts right of where the first ends.
        QVERIFY(rect(12).left() > rect(0).right());
        menu->close();
    }

    void reminderItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("minutes");
        const struct
        {
            const char* item;
            const char* caption;
            int minutes;
        } rows[] = {
            {"pmiRemind1", "1 min", 1},        {"pmiRemind2", "2 min", 2},
            {"pmiRemind3", "3 min", 3},        {"pmiRemind4", "4 min", 4},
            {"pmiRemind5", "5 min", 5},        {"pmiRemind10", "10 min", 10},
            {"pmiRemind15", "15 min", 15},     {"pmiRemind20", "20 min", 20},
            {"pmiRemind30", "30 min", 30},     {"pmiRemind40", "40 min", 40},
            {"pmiRemind50", "50 min", 50},     {"pmiRemind60", "1 hour", 60},
            {"pmiRemind120", "2 hours", 120},  {"pmiRemind180", "3 hours", 180},
            {"pmiRemind240", "4 hours", 240},  {"pmiRemind300", "5 hours", 300},
            {"pmiRemind360", "6 hours", 360},  {"pmiRemind420", "7 hours", 420},
            {"pmiRemind480", "8 hours", 480},  {"pmiRemind540", "9 hours", 540},
            {"pmiRemind600", "10 hours", 600}, {"pmiRemind660", "11 hours", 660},
            {"pmiRemind720", "12 hours", 720}, {"pmiRemindNone", "none", -1},
        };
        // Each row's caption is the item text with the remind button's prefix; "none" maps to -1,
        // expecting "0" stored and OK captioned "OK" again.
        for (const auto& row : rows) {
            QTest::addRow("%s", row.caption)
                << QString::fromLatin1(row.item)
                << QStringLiteral("Remind again in ") + QLatin1String(row.caption) << row.minutes;
        }
    }

    void reminderItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, minutes);

        Fixture f;
        const int id = f.Add(QStringLiteral("Daily"), false);
        f.Show(id);
        // Thirty minutes is chosen first, so every row replaces an existing reminder and the
        // "none" row must really clear one.
        f.Choose(QStringLiteral("pmiRemind30"));
        f.Choose(item);

        QCOMPARE(f.Caption(QStringLiteral("bRemind")), caption);
        QCOMPARE(f.Caption(QStringLiteral("bOK")),
                 minutes < 0 ? QStringLiteral("OK") : QStringLiteral("Postpone"));
        // A missing key becomes an empty string, which fails both branches below.
        const QString stored = f.StoredReminder(id).value_or(QString());
        if (minutes < 0) {
            QCOMPARE(stored, QStringLiteral("0"));
        } else {
            const double expected = FromQDateTime(kNow) + minutes * kOneMinute;
            QVERIFY2(qAbs(StrToFloatAny(stored) - expected) < kOneSecond / 100, qPrintable(stored));
        }
    }

    void reminderMenuByKeyboardAndMouse()
    {
        Fixture f;
        f.Show(f.Add(QStringLiteral("Daily"), false));
        TReminderMenu* menu = f.Menu();

        // Down to "1 min", across to "2 hours".
        f.Click(QStringLiteral("bRemind"));
        QVERIFY(menu->isVisible());
        // Two Downs end on row 1, "1 min", and Right moves to the same row of the second column,
        // item 13, "2 hours"; Return chooses it and closes the menu.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}) {
            QTest::keyClick(menu->windowHandle(), key);
        }
        QVERIFY(menu->isHidden());
        QCOMPARE(f.Caption(QStringLiteral("bRemind")), QStringLiteral("Remind again in 2 hours"));

        f.Click(QStringLiteral("bRemind"));
        QVERIFY(menu->isVisible());
        QAction* item = f.Child<QAction>(QStringLiteral("pmiRemind40"));
        // The click goes to the child widget under the item's centre, with that centre mapped from
        // menu coordinates into the child's.
        QWidget* grid = menu->childAt(menu->ItemRect(item).center());
        QVERIFY(grid);
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          grid->mapFrom(menu, menu->ItemRect(item).center()));
        QVERIFY(menu->isHidden());
        QCOMPARE(f.Caption(QStringLiteral("bRemind")), QStringLiteral("Remind again in 40 min"));

        // The same menu is the button's context menu.
        QWidget* button = f.Child(QStringLiteral("bRemind"));
        // A context menu request sent straight to the button must open the same menu; Escape then
        // closes it with no choice, so the caption stays at 40 min.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4),
                                  button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &request);
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        QVERIFY(menu->isHidden());
        QCOMPARE(f.Caption(QStringLiteral("bRemind")), QStringLiteral("Remind again in 40 min"));
    }

    void showingStartsAfresh()
    {
        Fixture f;
        const int id = f.Add(QStringLiteral("Daily"), false);
        f.Show(id);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A first show centres the window on the screen's available area, allowing two pixels for
        // rounding.
        QVERIFY((f.window.geometry().center() - screen.center()).manhattanLength() <= 2);
        QCOMPARE(f.window.size(), QSize(371, 287));
        QCOMPARE(f.window.focusWidget(), f.Child(QStringLiteral("bOK")));

        f.Choose(QStringLiteral("pmiRemind3"));
        f.window.HideRemindButton();
        // Closing after a reminder was chosen and the remind button hidden; the button must be
        // visible again afterwards.
        f.Click(QStringLiteral("Image2"));
        QVERIFY(f.Child(QStringLiteral("bRemind"))->isVisibleTo(&f.window));

        f.window.move(screen.topLeft() + QPoint(5, 5));
        // A later show keeps the position the window was moved to, but resets the reminder to
        // none, OK's caption and the focus.
        f.Show(id);
        QCOMPARE(f.window.pos(), screen.topLeft() + QPoint(5, 5));
        QCOMPARE(f.Caption(QStringLiteral("bRemind")), QStringLiteral("Remind again in none"));
        QCOMPARE(f.Caption(QStringLiteral("bOK")), QStringLiteral("OK"));
        QCOMPARE(f.window.focusWidget(), f.Child(QStringLiteral("bOK")));
    }

    void enterPressesOk_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addRow("OK") << "bOK";
        QTest::addRow("Delete") << "chbDelete";
        QTest::addRow("remind button") << "bRemind";
        QTest::addRow("message") << "mmMessage";
    }

    void enterPressesOk()
    {
        QFETCH(QString, focus);
        Fixture f;
        f.Show(f.Add(QStringLiteral("Once"), true));
        // Whichever of the four controls has focus, Return acts as OK.
        f.Child(focus)->setFocus();
        QTest::keyClick(f.Child(focus), Qt::Key_Return);
        QVERIFY(f.window.isHidden());
        QCOMPARE(f.sound.calls, kSilenced);
        // The only alarm is an auto-delete one-off, so acting as OK leaves the schedule empty.
        QVERIFY(f.store.AlarmSchedule().empty());
    }

    void messageShowsWithoutCarriageReturns()
    {
        Fixture f;
        f.window.SetMessageText(QStringLiteral("Wake up\r\nNow"));
        f.window.AppendMessageText(QStringLiteral("\r\n\r\n-----\r\n15 March\r\nTea"));
        // Carriage returns from both set and appended text are dropped, leaving single line feeds.
        QCOMPARE(f.Child<QPlainTextEdit>(QStringLiteral("mmMessage"))->toPlainText(),
                 QStringLiteral("Wake up\nNow\n\n-----\n15 March\nTea"));
    }

    void scrollBarOnlyWhenNeeded_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("scrollBar");
        // Eighty repetitions make a single line that wraps past the memo's height; the other long
        // row has thirty short lines.
        const QString words = QStringLiteral("remember ").repeated(80);
        QStringList lines;
        for (int i = 1; i <= 30; ++i) {
            lines << QString::number(i);
        }
        QTest::addRow("short") << QStringLiteral("Tea") << false;
        QTest::addRow("a few lines") << QStringLiteral("One\r\nTwo\r\nThree") << false;
        QTest::addRow("one long wrapped line") << words << true;
        QTest::addRow("many lines") << lines.join(QStringLiteral("\r\n")) << true;
    }

    void scrollBarOnlyWhenNeeded()
    {
        QFETCH(QString, message);
        QFETCH(bool, scrollBar);
        Fixture f;
        f.Show(f.Add(QStringLiteral("Once"), false, QStringLiteral("Very long text")));
        f.window.AdjustScrollBars();
        f.window.SetMessageText(message);
        f.window.AdjustScrollBars();
        // The policy is switched between always on and always off, never left as needed.
        QCOMPARE(f.Child<QPlainTextEdit>(QStringLiteral("mmMessage"))->verticalScrollBarPolicy(),
                 scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

    void layoutFollowsTheSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("default") << QSize();
        QTest::addRow("larger") << QSize(500, 400);
        QTest::addRow("smaller") << QSize(360, 200);
    }

    void layoutFollowsTheSize()
    {
        QFETCH(QSize, size);
        Fixture f;
        f.Show(f.Add(QStringLiteral("Once"), false));
        if (size.isValid()) {
            f.window.resize(size);
        }
        // Margins are measured from the window's current size; at the default 371 by 287 the
        // frame's height is 287 minus its top minus 42.
        const int w = f.window.width();
        const int h = f.window.height();
        const QRect frame = f.Child(QStringLiteral("shpMessage"))->geometry();
        const QRect memo = f.Child(QStringLiteral("mmMessage"))->geometry();
        const QRect ok = f.Child(QStringLiteral("bOK"))->geometry();
        const int frameBottom = frame.y() + frame.height();

        QCOMPARE(frame.width(), w - 2 * frame.x());
        QCOMPARE(frame.height(), h - frame.y() - 42);
        QCOMPARE(memo.width(), w - memo.x() - 40);
        QCOMPARE(memo.height(), h - memo.y() - 70);
        QCOMPARE(ok.x() + ok.width(), frame.x() + frame.width());
        // OK, the remind button and the delete box each sit a fixed distance below the frame's
        // bottom.
        QCOMPARE(ok.y(), frameBottom + 6);
        QCOMPARE(f.Child(QStringLiteral("bRemind"))->y(), frameBottom + 13);
        QCOMPARE(f.Child(QStringLiteral("chbDelete"))->y(), frameBottom + 15);
        // These two strips reach the window's right and bottom edges; dragging uses them as resize
        // handles.
        QCOMPARE(f.Child(QStringLiteral("Shape2"))->geometry().right(), w - 1);
        QCOMPARE(f.Child(QStringLiteral("pnGradDown"))->geometry().bottom(), h - 1);
    }

    // The controls are made when the first alarm rings. The window keeps the size it was given
    // (no smaller than its smallest) before and after; made late, they fit it as if made at once.
    void bodyMadeWhenFirstFilled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("keptUnmade");
        QTest::addRow("default") << QSize(371, 287) << QSize(371, 287);
        // A size below the smallest is raised to kMinimumWidth by kMinimumHeight, with or without
        // controls.
        QTest::addRow("below the smallest")
            << QSize(100, 100) << QSize(TfrmOnAlarm::kMinimumWidth, TfrmOnAlarm::kMinimumHeight);
        QTest::addRow("larger") << QSize(500, 400) << QSize(500, 400);
    }
    void bodyMadeWhenFirstFilled()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, keptUnmade);
        TfrmOnAlarm early;
        // One window gets its controls before it is sized, the other only when text is set, to
        // compare the layouts.
        early.EnsureControls();
        early.ApplySize(size.width(), size.height());
        TfrmOnAlarm late;
        late.ApplySize(size.width(), size.height());
        // Sizing alone must not make any child.
        QVERIFY(late.children().isEmpty());
        QCOMPARE(late.size(), keptUnmade);

        late.SetMessageText(QStringLiteral("Tea"));
        QCOMPARE(late.size(), keptUnmade);
        QCOMPARE(early.size(), keptUnmade);
        for (const char* name : {"shpMessage", "mmMessage", "bOK", "bRemind", "chbDelete"}) {
            const auto* made = late.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(made, name);
            // Controls made late must land exactly where the early window placed them for the same
            // size.
            QCOMPARE(made->geometry(), early.findChild<QWidget*>(QLatin1String(name))->geometry());
        }
    }

    // At its smallest the window still shows the message and its buttons side by side.
    void smallestSizeShowsEverything()
    {
        TfrmOnAlarm window;
        window.EnsureControls();
        // A 1 by 1 request is raised to the smallest size.
        window.ApplySize(1, 1);
        QCOMPARE(window.size(), QSize(TfrmOnAlarm::kMinimumWidth, TfrmOnAlarm::kMinimumHeight));
        const QRect remove = window.findChild<QWidget*>(QStringLiteral("chbDelete"))->geometry();
        const QRect remind = window.findChild<QWidget*>(QStringLiteral("bRemind"))->geometry();
        const QRect ok = window.findChild<QWidget*>(QStringLiteral("bOK"))->geometry();
        const QRect memo = window.findChild<QWidget*>(QStringLiteral("mmMessage"))->geometry();
        // Delete box, remind button and OK must stand left to right without touching, and the memo
        // must keep some area.
        QVERIFY2(remove.right() < remind.left(), qPrintable(QString::number(remove.right())));
        QVERIFY2(remind.right() < ok.left(),
                 qPrintable(QStringLiteral("%1 %2").arg(remind.right()).arg(ok.left())));
        QVERIFY(memo.height() > 0 && memo.width() > 0);
    }

    // Offscreen there is no window manager to take the drag over, so the window follows the
    // mouse itself.
    // Read from the right, the window is mirrored: its resizing strip lies at the left, and the
    // left edge follows the mouse while the right one stays.
    void dragging_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QSize>("grown");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QPoint>("by");
        // The press is at (1, 1) inside the part, the release 30 right and 20 down; the edge
        // strips grow the window by that much and leave it in place.
        const QPoint by(30, 20);
        const QPoint leftwards(-30, 20);
        QTest::addRow("right edge resizes as the corner")
            << "Shape2" << QPoint() << QSize(30, 20) << false << by;
        QTest::addRow("bottom edge resizes as the corner")
            << "pnGradDown" << QPoint() << QSize(30, 20) << false << by;
        QTest::addRow("body moves") << "Shape3" << by << QSize(0, 0) << false << by;
        QTest::addRow("caption moves") << "grpnMessage" << by << QSize(0, 0) << false << by;
        // Mirrored, the mouse moves 30 left; the window moves 30 left and grows 30 wider, so its
        // right edge stays put.
        QTest::addRow("right to left: left edge resizes as the corner")
            << "Shape2" << QPoint(-30, 0) << QSize(30, 20) << true << leftwards;
        QTest::addRow("right to left: bottom edge resizes as the corner")
            << "pnGradDown" << QPoint(-30, 0) << QSize(30, 20) << true << leftwards;
        QTest::addRow("right to left: body moves") << "Shape3" << by << QSize(0, 0) << true << by;
    }

    void dragging()
    {
        QFETCH(QString, handle);
        QFETCH(QPoint, moved);
        QFETCH(QSize, grown);
        QFETCH(bool, rightToLeft);
        QFETCH(QPoint, by);
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The layout direction is application-wide, so it is restored even if a check fails,
        // leaving later tests left to right.
        const auto leftToRight =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        Fixture f;
        f.Show(f.Add(QStringLiteral("Once"), false));
        const QRect before = f.window.geometry();
        QWidget* part = f.Child(handle);
        const QPoint start(1, 1);
        QTest::mousePress(part, Qt::LeftButton, {}, start);
        QTest::mouseMove(part, start + by);
        QTest::mouseRelease(part, Qt::LeftButton, {}, start + by);

        QCOMPARE(f.window.pos(), before.topLeft() + moved);
        QCOMPARE(f.window.size(), before.size() + grown);
    }

    void iconOnWhite_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("drawn");
        QTest::addRow("first") << 0 << true;
        QTest::addRow("last") << AlarmIconCount() - 1 << true;
        // An index past either end leaves a blank 32 by 32 picture, which must be entirely white.
        QTest::addRow("past the end") << AlarmIconCount() << false;
        QTest::addRow("negative") << -1 << false;
    }

    void iconOnWhite()
    {
        QFETCH(int, index);
        QFETCH(bool, drawn);
        Fixture f;
        f.window.ShowAlarmIcon(index);
        const QImage picture = f.Child<QLabel>(QStringLiteral("imgIco"))->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(AllWhite(picture), !drawn);
    }

    void screenshot()
    {
        Fixture f;
        const int first = f.Add(QStringLiteral("Once"), true,
                                QStringLiteral("Water the plants\r\nand the herbs"));
        const int second =
            f.Add(QStringLiteral("Daily"), false, QStringLiteral("Call Anna about the weekend"));
        const QLocale locale;
        const QDateTime due = ToQDateTime(f.store.ReadAlarm(first).DateTime);
        const QString when = locale.toString(due.date(), QLocale::LongFormat) + u' ' +
                             locale.toString(due.time(), QLocale::ShortFormat);
        // The window is built as it looks with two alarms together: dated caption, icon, tag 0,
        // the delete box disabled and the second message appended below a line of dashes.
        f.window.SetCaptionText(QStringLiteral("Alarm ") + when);
        f.window.ShowAlarmIcon(3);
        f.Show(first);
        f.window.SetTag(0);
        f.window.DeleteCheckBox()->setEnabled(false);
        f.window.AppendMessageText(QStringLiteral("\r\n\r\n") + QString(45, u'-') +
                                   QStringLiteral("\r\n") + when + QStringLiteral("\r\n") +
                                   f.store.ReadAlarm(second).Message);
        f.window.AdjustScrollBars();

        const QString folder = qv::test::BinDir() + QStringLiteral("/../screenshots");
        QVERIFY(QDir().mkpath(folder));
        // Pictures are saved to a screenshots folder beside the binaries folder; failure to create
        // or write fails the test.
        QVERIFY(f.window.grab().save(folder + QStringLiteral("/onalarm.png")));

        f.Click(QStringLiteral("bRemind"));
        QVERIFY(f.Menu()->isVisible());
        QVERIFY(f.Menu()->grab().save(folder + QStringLiteral("/onalarm_reminder.png")));
        // The open menu is closed so no popup outlives the fixture.
        f.Menu()->close();
    }
};

// The moc output is included here because the test class with Q_OBJECT is declared in this source
// file.
QTEST_MAIN(OnAlarmWindowTest)
#include "test_onalarmwindow.moc"
