// The history window on a real history file, offscreen: newest first, one alarm or all, new
// rings while it is open, a file it cannot read; and the way there from the alarms page.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/DateTimeText.h"
#include "common/Now.h"
#include "firing/AlarmsPage.h"
#include "history/HistoryWindow.h"
#include "history/RingLog.h"
#include "support/AlarmWindows.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::WriteFile;

namespace {

// Entries and the pinned clock both count from this morning hour.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// Rings that ended NotRunning or Skipped were never shown, so shown is kNeverInstant; otherwise it
// is 2 ms after due. sound copies shown, ended is 30 s after due, and only NotRunning counts as
// missed.
THistoryEntry Entry(int id, const QString& message, Instant due, TRingEnd end, int minutes = 0)
{
    THistoryEntry e;
    e.id = id;
    e.message = message;
    e.due = due;
    e.shown = end == TRingEnd::NotRunning || end == TRingEnd::Skipped ? kNeverInstant : due + 2;
    e.sound = e.shown;
    e.end = end;
    e.minutes = minutes;
    e.ended = due + 30000;
    e.missed = end == TRingEnd::NotRunning;
    return e;
}

// m_previous is default-constructed before the constructor body runs, so it holds the old default
// locale, which the destructor puts back.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// Reads one column's display text for each top-level row, top to bottom.
QStringList Column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

} // namespace

class HistoryWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A fixed UK English locale keeps the end texts and the formatted due times the same on every
    // machine.
    DefaultLocale m_english{QLocale(QLocale::English, QLocale::UnitedKingdom)};

    QString Path() const { return m_dir.filePath(QStringLiteral("history.log")); }

    // A morning of rings, written in the order they ended, which is not the order they came.
    void WriteMorning()
    {
        // h is one hour in milliseconds; the dues are 2, 26, 1, 50 and 0.5 hours before now, so
        // newest first gives Stand up, Tea, then the three Get up rings.
        const Instant now = kNow.toMSecsSinceEpoch();
        const Instant h = 3600000;
        QByteArray bytes;
        for (const THistoryEntry& e : {Entry(1, "Get up", now - 2 * h, TRingEnd::Reminder, 10),
                                       Entry(1, "Get up", now - 26 * h, TRingEnd::NotRunning),
                                       Entry(2, "Tea\nwith milk", now - h, TRingEnd::Closed),
                                       Entry(1, "Get up", now - 50 * h, TRingEnd::Skipped),
                                       Entry(3, "Stand up", now - h / 2, TRingEnd::Bus)}) {
            // Each entry is one JSON line, as appends leave the file.
            bytes += e.ToJson() + '\n';
        }
        WriteFile(Path(), bytes);
    }

private slots:
    void newestFirstForAllOrOneAlarm()
    {
        PinnedClock clock(kNow);
        WriteMorning();
        THistoryFile file(Path());
        TfrmHistory window(&file);
        window.ShowHistory();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAbstractItemModel& model = *window.List()->model();
        // The line break in "Tea\nwith milk" is shown as a space in the list.
        QCOMPARE(Column(model, THistoryModel::ColumnAlarm),
                 QStringList({"Stand up", "Tea with milk", "Get up", "Get up", "Get up"}));
        QCOMPARE(Column(model, THistoryModel::ColumnEnd),
                 QStringList({"Answered by a script", "Closed", "Remind in 10 min",
                              "Quorvel was not running", "Skipped"}));
        // The top row is Stand up, due half an hour (1800 s) before now, shown through the same
        // text helper the window uses.
        QCOMPARE(model.index(0, THistoryModel::ColumnDue).data().toString(),
                 DateTimeToText(FromQDateTime(kNow.addSecs(-1800))));

        // Each alarm once in the list of alarms, then only its rings.
        QComboBox* alarms = window.AlarmFilter();
        // Four items: the three alarms at 1 to 3 in id order, plus index 0, which ShowHistory(0)
        // below uses to bring back all five rows.
        QCOMPARE(alarms->count(), 4);
        QCOMPARE(alarms->itemText(2), QStringLiteral("2: Tea with milk"));
        alarms->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the test
        // emits it to run the window's filter.
        emit alarms->activated(1);
        QCOMPARE(Column(model, THistoryModel::ColumnEnd),
                 QStringList({"Remind in 10 min", "Quorvel was not running", "Skipped"}));
        // With nothing damaged, the note under the list stays hidden.
        QVERIFY(window.Note()->isHidden());

        // Opened for one alarm, it shows that alarm's rings.
        window.ShowHistory(3);
        // ShowHistory with an id moves the filter to the item whose data is that id.
        QCOMPARE(alarms->currentData().toInt(), 3);
        QCOMPARE(model.rowCount(), 1);
        window.ShowHistory(0);
        QCOMPARE(model.rowCount(), 5);
    }

    void followsNewRingsWhileOpen()
    {
        PinnedClock clock(kNow);
        WriteMorning();
        THistoryFile file(Path());
        TRingRecorder recorder(&file);
        TfrmHistory window(&file);
        // Every entry the recorder writes is passed straight to the open window.
        connect(&recorder, &TRingRecorder::Recorded, &window, &TfrmHistory::AddEntry);
        window.ShowHistory();
        TAlRecord alarm;
        alarm.id = 7;
        alarm.Message = QStringLiteral("Post");
        alarm.DateTime = Now();
        const int ring = recorder.Rang(alarm);
        recorder.Shown(ring);
        recorder.WindowAnswered(TRingEnd::Ok);
        // Rang, Shown and then WindowAnswered end the ring, so one more row appears; due now, it
        // is the newest and goes on top.
        QCOMPARE(window.List()->model()->rowCount(), 6);
        QCOMPARE(window.List()->model()->index(0, THistoryModel::ColumnAlarm).data().toString(),
                 QStringLiteral("Post"));
        // The new alarm also gets its own item in the filter, after index 0.
        QVERIFY(window.AlarmFilter()->findData(7) > 0);
    }

    void saysWhatItCouldNotRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("note");
        const QByteArray good =
            Entry(1, "Get up", kNow.toMSecsSinceEpoch(), TRingEnd::Ok).ToJson() + '\n';
        // Two lines are damaged: "garbage" and the cut-short object, which still ends in a
        // newline.
        QTest::addRow("damaged lines") << QByteArray("garbage\n" + good + "{\"id\":\n") << false
                                       << 1 << "2 damaged lines of the history file were left out.";
        // A last line with no newline counts as torn, not damaged, so there is no note.
        QTest::addRow("a torn last line only")
            << QByteArray(good + "{\"id\":4,\"mess") << false << 1 << "";
        QTest::addRow("a folder in its place")
            << QByteArray() << true << 0 << "The history cannot be read: it is a folder";
    }

    void saysWhatItCouldNotRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(int, rows);
        QFETCH(QString, note);
        PinnedClock clock(kNow);
        QFile::remove(Path());
        if (folder) {
            QVERIFY(QDir().mkdir(Path()));
        } else {
            WriteFile(Path(), content);
        }
        // The guard removes a folder left at the path, so the next row can write a file there; a
        // leftover file is removed at the start instead.
        const auto cleanup = qScopeGuard([this] { QDir(Path()).removeRecursively(); });
        THistoryFile file(Path());
        TfrmHistory window(&file);
        window.ShowHistory();
        QCOMPARE(window.List()->model()->rowCount(), rows);
        // The note shows exactly when some text is expected.
        QCOMPARE(window.Note()->isVisible(), !note.isEmpty());
        QCOMPARE(window.Note()->text(), note);
    }

    void reachedFromTheAlarmsPage()
    {
        test::AlarmWindows w(kNow);
        QList<int> asked;
        TAlarmsPage* page = w.main.AlarmsPage();
        // ShowHistory is replaced so the page's requests are only recorded: the button asks with
        // 0, while the menu item and the H key ask with the selected alarm's id.
        page->ShowHistory = [&asked](int id) { asked << id; };
        w.main.SelectPage(TfrmClock::PageAlarms);
        TAlRecord r;
        r.Type = QStringLiteral("Daily");
        r.Weeks = QStringLiteral("1111111");
        r.DateTime = Now() + 1;
        r.Enabled = true;
        r.Message = QStringLiteral("Get up");
        w.store.AddAlarm(r);
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));

        // The button, for every alarm, also with nothing selected.
        auto* button = w.main.findChild<QPushButton*>(QStringLiteral("bHistory"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The list's menu item and its key, for the selected alarm.
        QTreeView* list = w.main.findChild<QTreeView*>(QStringLiteral("lvAlarms"));
        list->setCurrentIndex(w.store.ListModel()->index(0, 0));
        auto* item = w.main.findChild<QAction*>(QStringLiteral("pmiHistory"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_H);
        QCOMPARE(asked, (QList<int>{0, r.id, r.id}));
    }

    void screenshot()
    {
        PinnedClock clock(kNow);
        WriteMorning();
        THistoryFile file(Path());
        TfrmHistory window(&file);
        window.ShowHistory();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.List()->setCurrentIndex(window.List()->model()->index(0, 0));
        // The picture goes beside the build folder and is only saved, never compared.
        const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.grab().save(folder + QStringLiteral("/history.png")));
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "test_historywindow.moc"
