// The history file on disk: what an append writes, the bound and when the file is rewritten,
// a torn last line and damaged lines, and what stands at its name instead of a file; and the
// recorder that turns the firing code's reports into entries.
#include "common/Now.h"
#include "history/RingHistory.h"
#include "history/RingLog.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::WriteFile;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// Times in each entry are offsets from due: shown 3 ms, sound 40 ms and ended 5 s after it; the
// message is "Alarm " and the id.
THistoryEntry Entry(int id, Instant due, TRingEnd end = TRingEnd::Ok)
{
    THistoryEntry e;
    e.id = id;
    e.message = QStringLiteral("Alarm %1").arg(id);
    e.due = due;
    e.shown = due + 3;
    e.sound = due + 40;
    e.end = end;
    e.ended = due + 5000;
    return e;
}

// Returns 0 when stat fails; a changed inode tells a file replaced as a whole from one that was
// only appended to.
ino_t Inode(const QString& path)
{
    struct stat s = {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : 0;
}

// A file of count entries one minute apart, the last due now, written as appends leave it.
void WriteEntries(const QString& path, int count, Instant lastDue, int firstId = 1)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += Entry(firstId + i, lastDue - qint64(count - 1 - i) * 60000).ToJson() + '\n';
    }
    WriteFile(path, bytes);
}

} // namespace

class RingHistoryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString Path(const char* name = "history.log") const { return m_dir.filePath(name); }

private slots:
    // QTest runs init before each test function and each data row, so each starts with no history
    // file.
    void init() { QFile::remove(Path()); }

    // The message with escapes must come back unchanged, and its line breaks must be written so
    // that each entry still takes one line.
    void entriesGoOutAndComeBackWhole()
    {
        PinnedClock clock(kNow);
        const Instant now = CurrentMSecsSinceEpoch();
        std::vector<THistoryEntry> written;
        THistoryEntry plain = Entry(1, now - 60000);
        written.push_back(plain);
        THistoryEntry snoozed = Entry(2, now - 30000, TRingEnd::Reminder);
        snoozed.minutes = 10;
        snoozed.reminder = true;
        snoozed.missed = true;
        // Quotes, backslashes, line breaks, a tab, a control character and other scripts.
        snoozed.message = QStringLiteral("Say \"hi\"\\n\nzweite Zeile\t\u0001 日本語 עברית");
        written.push_back(snoozed);
        THistoryEntry passed;
        passed.id = 3;
        // 86400000 ms is one day; this entry sets no shown or sound time and no message, and must
        // still compare equal after the round trip.
        passed.due = now - 86400000;
        passed.ended = passed.due;
        passed.end = TRingEnd::NotRunning;
        passed.missed = true;
        written.push_back(passed);

        THistoryFile file(Path());
        for (const THistoryEntry& e : written) {
            QVERIFY(file.Append(e));
        }
        // One line each, nothing else.
        QCOMPARE(ReadFile(Path()).count('\n'), qsizetype(written.size()));
        const THistoryLoad load = file.Load();
        QCOMPARE(load.error, QString());
        QCOMPARE(load.damaged, 0);
        QCOMPARE(load.entries.size(), written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            QCOMPARE(load.entries[i], written[i]);
        }
        // The file is the user's alone.
        QCOMPARE(QFileInfo(Path()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    void instantsAsTheFileAndOthersWriteThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("instant"); // -1: not an instant
        // 08:00 at +01:00 is 07:00 UTC, the same instant as 02:00 at -05:00 and 07:00Z; the first
        // row adds 250 ms.
        QTest::addRow("as written, winter") << "2026-12-14T08:00:00.250+01:00" << 1797231600250LL;
        QTest::addRow("as written, summer") << "2026-07-14T08:00:00.000+02:00" << 1784008800000LL;
        QTest::addRow("west of Greenwich") << "2026-12-14T02:00:00.000-05:00" << 1797231600000LL;
        QTest::addRow("UTC") << "2026-12-14T07:00:00Z" << 1797231600000LL;
        QTest::addRow("no milliseconds") << "2026-12-14T08:00:00+01:00" << 1797231600000LL;
        QTest::addRow("leap day") << "2028-02-29T00:00:00.000+00:00" << 1835395200000LL;
        // Text with no offset is refused, as are impossible dates and times, words and the empty
        // string.
        QTest::addRow("no offset") << "2026-12-14T08:00:00.000" << -1LL;
        QTest::addRow("30 February") << "2026-02-30T08:00:00.000+01:00" << -1LL;
        QTest::addRow("25 o'clock") << "2026-12-14T25:00:00.000+01:00" << -1LL;
        QTest::addRow("words") << "yesterday" << -1LL;
        QTest::addRow("empty") << "" << -1LL;
    }

    void instantsAsTheFileAndOthersWriteThem()
    {
        QFETCH(QString, text);
        QFETCH(qint64, instant);
        const std::optional<Instant> read = HistoryInstantFromText(text);
        // A value is expected exactly when the row gives an instant of 0 or more.
        QCOMPARE(read.has_value(), instant >= 0);
        if (read) {
            QCOMPARE(*read, instant);
            // Written back, it names the same instant.
            QCOMPARE(HistoryInstantFromText(HistoryInstantText(*read)), read);
        }
    }

    void anAppendIsOneWriteAtTheEnd()
    {
        PinnedClock clock(kNow);
        const Instant now = CurrentMSecsSinceEpoch();
        // 500 entries end at now, so entry 501 is the newest, and 500 stays well below any bound
        // the rewrite rows reach.
        WriteEntries(Path(), 500, now);
        const ino_t inode = Inode(Path());
        const QByteArray before = ReadFile(Path());
        THistoryFile file(Path());
        QVERIFY(file.Append(Entry(501, now)));
        // The same file, grown by one line; what it held is untouched.
        QCOMPARE(Inode(Path()), inode);
        const QByteArray after = ReadFile(Path());
        QVERIFY(after.startsWith(before));
        // The added bytes are exactly one entry's JSON and its newline.
        QCOMPARE(after.mid(before.size()), Entry(501, now).ToJson() + '\n');
    }

    void theBoundIsKeptRarely_data()
    {
        QTest::addColumn<int>("recent");
        QTest::addColumn<int>("old");        // entries of two years ago, before the recent ones
        QTest::addColumn<bool>("rewritten"); // by the next append
        QTest::addColumn<int>("kept");
        // After the append, a rewrite happens at 11001 entries but not at 11000, and cuts back to
        // 10000; at 10001 the file is left as it is.
        QTest::addRow("at the bound") << 10000 << 0 << false << 10001;
        QTest::addRow("a tenth past it") << 11000 << 0 << true << 10000;
        QTest::addRow("just under a tenth past") << 10999 << 0 << false << 11000;
        // 200 entries twice the maximum age old make the next append rewrite even with only 501
        // entries, and all 200 are dropped, leaving 301.
        QTest::addRow("a year is less than 10,000") << 300 << 200 << true << 301;
        QTest::addRow("nothing old, few") << 300 << 0 << false << 301;
    }

    void theBoundIsKeptRarely()
    {
        QFETCH(int, recent);
        QFETCH(int, old);
        QFETCH(bool, rewritten);
        QFETCH(int, kept);
        PinnedClock clock(kNow);
        const Instant now = CurrentMSecsSinceEpoch();
        // Twice kMaxAgeMs back, the old entries stay past the age bound even after up to 199
        // minutes are added to them.
        const Instant twoYearsAgo = now - 2 * THistoryFile::kMaxAgeMs;
        QByteArray bytes;
        for (int i = 0; i < old; ++i) {
            bytes += Entry(100000 + i, twoYearsAgo + i * 60000).ToJson() + '\n';
        }
        for (int i = 0; i < recent; ++i) {
            // The recent dues end one minute before now, so the entry appended at now is the last
            // and newest.
            bytes += Entry(1 + i, now - qint64(recent - i) * 60000).ToJson() + '\n';
        }
        WriteFile(Path(), bytes);
        const ino_t inode = Inode(Path());

        THistoryFile file(Path());
        QVERIFY(file.Append(Entry(99999, now)));
        // A rewrite replaces the file as a whole (a new inode); an append never does.
        QCOMPARE(Inode(Path()) != inode, rewritten);
        const THistoryLoad load = file.Load();
        QCOMPARE(int(load.entries.size()), kept);
        // The newest stay, the entry just written among them.
        QCOMPARE(load.entries.back().id, 99999);
        for (const THistoryEntry& e : load.entries) {
            // After a rewrite no entry is older than kMaxAgeMs.
            QVERIFY(!rewritten || e.due >= now - THistoryFile::kMaxAgeMs);
        }
        if (rewritten && old == 0) {
            // With 11000 recent entries and 10000 as kMaxEntries, the newest 9999 recent ones (ids
            // 1002 to 11000) stay beside 99999, so the front is 11000 + 2 - 10000 = 1002.
            QCOMPARE(load.entries.front().id, recent + 2 - THistoryFile::kMaxEntries);
        }
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void aTornLastLineIsPassedOverAndClosed()
    {
        PinnedClock clock(kNow);
        const Instant now = CurrentMSecsSinceEpoch();
        WriteEntries(Path(), 3, now);
        const QByteArray whole = Entry(4, now).ToJson();
        // Killed in the middle of the fourth entry's write.
        QFile out(Path());
        QVERIFY(out.open(QIODevice::Append));
        // Half of the fourth entry goes in with no newline, as if the write had stopped there.
        out.write(whole.left(whole.size() / 2));
        out.close();

        THistoryFile file(Path());
        THistoryLoad load = file.Load();
        QCOMPARE(load.entries.size(), size_t(3));
        // The unfinished last line is passed over and not counted as damaged.
        QCOMPARE(load.damaged, 0);

        // The next entry starts on a line of its own: the torn one stays torn, nothing more.
        QVERIFY(file.Append(Entry(5, now)));
        load = file.Load();
        QCOMPARE(load.entries.size(), size_t(4));
        QCOMPARE(load.entries.back().id, 5);
        // Once the append closes it with a newline, the torn half is an ordinary bad line: counted
        // as damaged while entry 5 loads.
        QCOMPARE(load.damaged, 1);
    }

    void damagedLinesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("not JSON") << QByteArray("this is not an entry");
        QTest::addRow("a JSON array") << QByteArray("[1,2,3]");
        // Each row is one line that must be dropped: bad JSON, a non-object, a missing or wrongly
        // typed field, an unknown ending, NUL bytes, bytes that are not UTF-8, or a megabyte line.
        QTest::addRow("cut short") << QByteArray("{\"id\":3,\"message\":\"Tea\",\"due\":");
        QTest::addRow("no id") << QByteArray("{\"due\":\"2026-12-14T08:00:00.000+01:00\","
                                             "\"end\":\"ok\"}");
        QTest::addRow("an id of text") << QByteArray("{\"id\":\"3\",\"due\":\"2026-12-14T08:00:00."
                                                     "000+01:00\",\"end\":\"ok\"}");
        QTest::addRow("a huge id") << QByteArray("{\"id\":1e300,\"due\":\"2026-12-14T08:00:00.000"
                                                 "+01:00\",\"end\":\"ok\"}");
        QTest::addRow("no due") << QByteArray("{\"id\":3,\"end\":\"ok\"}");
        QTest::addRow("a due without offset")
            << QByteArray("{\"id\":3,\"due\":\"2026-12-14T08:00:00\",\"end\":\"ok\"}");
        QTest::addRow("an unknown ending")
            << QByteArray("{\"id\":3,\"due\":\"2026-12-14T08:00:00.000+01:00\",\"end\":\"maybe\"}");
        QTest::addRow("zero bytes") << QByteArray(64, '\0');
        QTest::addRow("not UTF-8") << QByteArray("{\"id\":3,\"message\":\"\xff\xfe\",\"due\":");
        QTest::addRow("a line of a megabyte")
            << (QByteArray("{\"id\":3,\"message\":\"") + QByteArray(1024 * 1024, 'x') + "\"}");
    }

    void damagedLinesAreLeftOut()
    {
        QFETCH(QByteArray, line);
        PinnedClock clock(kNow);
        const Instant now = CurrentMSecsSinceEpoch();
        // The bad line sits between two good ones, so both good entries must still load, in order,
        // with one line counted as damaged.
        WriteFile(Path(), Entry(1, now - 60000).ToJson() + '\n' + line + '\n' +
                              Entry(2, now).ToJson() + '\n');
        THistoryFile file(Path());
        const THistoryLoad load = file.Load();
        QCOMPARE(load.error, QString());
        QCOMPARE(load.entries.size(), size_t(2));
        QCOMPARE(load.entries[0].id, 1);
        QCOMPARE(load.entries[1].id, 2);
        QCOMPARE(load.damaged, 1);
    }

    void whatIsNoHistoryFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("a folder") << "folder";
        QTest::addRow("a FIFO without a reader") << "fifo";
        QTest::addRow("larger than the limit") << "large";
    }

    void whatIsNoHistoryFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        PinnedClock clock(kNow);
        const QString path = Path("other.log");
        // Both kinds of entry are cleared, since an earlier row may have left either a file or a
        // folder at this path.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("fifo")) {
            // A FIFO with no reader would keep a plain open for writing waiting.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // One byte past kSizeLimit, made by resizing rather than writing.
            QVERIFY(big.resize(THistoryFile::kSizeLimit + 1));
        }
        const QString before = test::EntryState(path);
        THistoryFile file(path);
        QString error;
        // Neither waits nor writes.
        QVERIFY(!file.Append(Entry(1, CurrentMSecsSinceEpoch()), &error));
        QVERIFY(!error.isEmpty());
        const THistoryLoad load = file.Load();
        QVERIFY(!load.error.isEmpty());
        QVERIFY(load.entries.empty());
        // EntryState before and after must match, so the thing at the path is left unchanged.
        QCOMPARE(test::EntryState(path), before);
        QFile::remove(path);
        QDir(path).removeRecursively();
    }

    // Each ring gets an id from Rang; Shown, SoundStarted and the ending stamp it with the pinned
    // clock's time; the entry is written only when the ring ends.
    void theRecorderWritesEachRingAsItEnds()
    {
        PinnedClock clock(kNow);
        THistoryFile file(Path());
        TRingRecorder recorder(&file);
        QSignalSpy recorded(&recorder, &TRingRecorder::Recorded);
        const Instant start = CurrentMSecsSinceEpoch();

        TAlRecord shown;
        shown.id = 4;
        shown.Message = QStringLiteral("Tea\r\nnow");
        shown.DateTime = Now() - kOneSecond;
        TAlRecord late = shown;
        late.id = 5;
        late.Missed = true;
        TAlRecord silent = shown;
        silent.id = 6;

        // Two on the window, one without a window.
        const int first = recorder.Rang(shown);
        recorder.Shown(first);
        clock.Advance(20);
        recorder.SoundStarted(first);
        const int second = recorder.Rang(late);
        recorder.Shown(second);
        const int third = recorder.Rang(silent);
        recorder.SoundStarted(third);
        // The ring with no window ends first and is the first one recorded.
        recorder.Ended(third, TRingEnd::NoWindow);
        QCOMPARE(recorded.size(), 1);
        clock.Advance(5000);
        // Both rings still on the window end with this one answer, at start + 5020, after the 20
        // ms and 5000 ms advances.
        recorder.WindowAnswered(TRingEnd::Reminder, 10);
        // Said once: a second answer finds nothing left on the window.
        recorder.WindowAnswered(TRingEnd::Ok);
        // Passed writes an entry right away for a ring that never happened, with the given due
        // time.
        recorder.Passed(shown, start - 86400000, TRingEnd::NotRunning);

        const THistoryLoad load = file.Load();
        QCOMPARE(load.entries.size(), size_t(4));
        QCOMPARE(recorded.size(), 4);
        // Entries come in the order they ended: the windowless ring, then alarms 4 and 5, then the
        // passed one.
        const THistoryEntry& noWindow = load.entries[0];
        QCOMPARE(noWindow.id, 6);
        QCOMPARE(noWindow.end, TRingEnd::NoWindow);
        QCOMPARE(noWindow.shown, kNeverInstant);
        QCOMPARE(noWindow.sound, start + 20);
        const THistoryEntry& a = load.entries[1];
        QCOMPARE(a.id, 4);
        // The CRLF in the message is stored as a single line break.
        QCOMPARE(a.message, QStringLiteral("Tea\nnow"));
        QCOMPARE(a.due, shown.DueInstant());
        QCOMPARE(a.shown, start);
        QCOMPARE(a.sound, start + 20);
        QCOMPARE(a.end, TRingEnd::Reminder);
        QCOMPARE(a.minutes, 10);
        QCOMPARE(a.ended, start + 5020);
        QVERIFY(!a.missed);
        const THistoryEntry& b = load.entries[2];
        QCOMPARE(b.id, 5);
        QVERIFY(b.missed);
        QCOMPARE(b.end, TRingEnd::Reminder);
        // The late ring was shown but its sound never started, so sound stays kNeverInstant.
        QCOMPARE(b.sound, kNeverInstant);
        const THistoryEntry& passed = load.entries[3];
        QCOMPARE(passed.end, TRingEnd::NotRunning);
        QCOMPARE(passed.due, start - 86400000);
        QVERIFY(passed.missed);
    }

    void whatStillRingsAtTheEndWasClosedByTheProgram()
    {
        PinnedClock clock(kNow);
        THistoryFile file(Path());
        {
            TRingRecorder recorder(&file);
            TAlRecord alarm;
            alarm.id = 2;
            alarm.DateTime = Now();
            // The ring is still shown when Finish runs, so Finish writes it with the AutoClosed
            // ending.
            recorder.Shown(recorder.Rang(alarm));
            recorder.Finish();
        }
        const THistoryLoad load = file.Load();
        QCOMPARE(load.entries.size(), size_t(1));
        QCOMPARE(load.entries[0].end, TRingEnd::AutoClosed);
    }
};

// These tests need no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(RingHistoryTest)
#include "test_ringhistory.moc"
