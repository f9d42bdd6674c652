// Skipping the next times of a repeating alarm, with the clock pinned: where the alarm moves to,
// what the list shows, how the skip lives through the program's other writes, and what the file
// holds for a reader.
#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTest>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::TempConfigHome;
using qv::test::TimeZone;
using qv::test::WriteFile;

// Registering TAlRecord as a metatype lets it serve as a QTest data column, which
// addColumn<TAlRecord> and QFETCH in skipsToTheRightTimes need.
Q_DECLARE_METATYPE(qv::TAlRecord)

namespace {

// Parses minute-precision local wall time. The pattern must match exactly; any other shape yields
// an invalid QDateTime. Local time here is the zone the SkipTest object holds for its whole life.
QDateTime At(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Turns a local wall time into milliseconds since the epoch, for clock arithmetic such as the
// advances passed to PinnedClock.
Instant InstantAt(const char* text)
{
    return At(text).toMSecsSinceEpoch();
}

// The inverse of At. Seconds and milliseconds are dropped, so the extra 1 ms added to clock
// advances never shows in compared texts.
QString Text(Instant at)
{
    return QDateTime::fromMSecsSinceEpoch(at).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Builds an enabled alarm on the NewAlarmRecord defaults, with NewAlarmDefaults weekdays and a
// fixed message. Callers then override the fields their schedule needs, such as Weeks, Week, Min
// or DayOfMonth.
TAlRecord Alarm(const QString& type, const char* due)
{
    TAlRecord r = NewAlarmRecord();
    r.Type = type;
    r.DateTime = FromQDateTime(At(due));
    r.Enabled = true;
    r.Weeks = NewAlarmDefaults::Weeks();
    r.Message = QStringLiteral("Get up");
    return r;
}

// The path depends on DataFolder(). Fixture declares home before file, and members are built in
// declaration order, so this name is taken after the temporary config home exists.
QString AlarmFileName()
{
    return DataFolder() + QLatin1String(kAlarmFileName);
}

// Sets a default locale for one scope and restores the old one on destruction. m_previous is
// default-constructed before the constructor body runs, so it captures the default as it was
// before setDefault.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// Members are built in declaration order (home, clock, file, store) and destroyed in reverse. The
// store, which holds a pointer to file, therefore goes away before the file does.
struct Fixture
{
    // Only clock needs an argument. It is still initialised after home despite being named first
    // here, since declaration order decides.
    explicit Fixture(const char* now) : clock(At(now)) {}
    TempConfigHome home;
    PinnedClock clock;
    IniFile file{AlarmFileName(), FileLimit::kAlarms};
    TAlarms store{&file};

    // r is taken by value and its id is read back after AddAlarm, so the returned id is whatever
    // AddAlarm wrote into this copy.
    int Add(TAlRecord r)
    {
        store.AddAlarm(r);
        return r.id;
    }
    // The alarm's next due time as the store now computes it, in the same minute text the data
    // rows use.
    QString Due(int id) const { return Text(store.ReadAlarm(id).DueInstant()); }
    // The raw Skipped value from the alarm's section as written to the file. The fallback is
    // QString() when the key is absent, so a removed key compares equal to QString().
    QString Key(int id) const
    {
        return file.ReadString(TAlarms::SectionName(id), QStringLiteral("Skipped"), QString());
    }
    // Linear search by alarm id over the list model's current rows. It returns nullptr when no row
    // carries that id.
    const TAlarmListRow* Row(int id)
    {
        for (int row = 0; row < store.ListModel()->rowCount(); ++row) {
            if (store.ListModel()->Row(row).id == id) {
                return &store.ListModel()->Row(row);
            }
        }
        return nullptr;
    }
};

} // namespace

// Every slot runs with the clock pinned by its own Fixture or PinnedClock, and in the zone held by
// m_zone for the object's whole life.
class SkipTest : public QObject
{
    Q_OBJECT

    // Offsets change on 29 March and 25 October 2026: the skips cross them.
    TimeZone m_zone{"Europe/Berlin"};

private slots:
    // Each row adds one alarm at the given now. It gives the first time that would ring, and the
    // due times after one and after two skips.
    void skipsToTheRightTimes_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<TAlRecord>("alarm");
        // afterOne and afterTwo are the due times after one and after two skips.
        QTest::addColumn<QString>("first"); // the next time that rings, skipped first
        QTest::addColumn<QString>("afterOne");
        QTest::addColumn<QString>("afterTwo");

        // 2026-03-01 is a Sunday, 2026-03-05 a Thursday.
        TAlRecord workdays = Alarm(QStringLiteral("Daily"), "2026-03-02 07:00");
        // Weeks has seven flags starting with Sunday, since 2026-03-01 is a Sunday here, so this
        // means Monday through Friday.
        workdays.Weeks = QStringLiteral("0111110");
        QTest::addRow("daily on workdays") << "2026-03-01 12:00" << workdays << "2026-03-02 07:00"
                                           << "2026-03-03 07:00"
                                           << "2026-03-04 07:00";
        // Friday 6 March is skipped; Saturday and Sunday are off, so one skip lands on Monday 9
        // March and two on Tuesday 10 March.
        TAlRecord workdaysFriday = workdays;
        workdaysFriday.DateTime = FromQDateTime(At("2026-03-06 07:00"));
        QTest::addRow("daily on workdays, over the weekend")
            << "2026-03-05 12:00" << workdaysFriday << "2026-03-06 07:00"
            << "2026-03-09 07:00"
            << "2026-03-10 07:00";

        TAlRecord weekly = Alarm(QStringLiteral("Weekly"), "2026-03-02 08:00");
        weekly.Week = 2; // Monday
        QTest::addRow("weekly on Monday") << "2026-03-01 12:00" << weekly << "2026-03-02 08:00"
                                          << "2026-03-09 08:00"
                                          << "2026-03-16 08:00";

        TAlRecord monthly = Alarm(QStringLiteral("Monthly"), "2026-03-31 09:00");
        // April has no 31st, so skipping 31 March lands on 31 May; June has only 30 days, so the
        // second skip lands on 31 July.
        monthly.DayOfMonth = 31;
        QTest::addRow("monthly on the 31st") << "2026-03-01 12:00" << monthly << "2026-03-31 09:00"
                                             << "2026-05-31 09:00"
                                             << "2026-07-31 09:00";

        TAlRecord leapDay = Alarm(QStringLiteral("Annualy"), "2028-02-29 10:00");
        leapDay.Day = 29;
        leapDay.Month = 2;
        // 2028 is the next leap year after now, then 2032 and 2036. Each skip jumps four years,
        // not one.
        QTest::addRow("annualy on 29 February")
            << "2026-03-01 12:00" << leapDay << "2028-02-29 10:00"
            << "2032-02-29 10:00"
            << "2036-02-29 10:00";

        // Active from 09:00 to 17:00: the 17:30 due next does not ring, so the first time
        // skipped is 09:30 the next morning.
        TAlRecord hourly = Alarm(QStringLiteral("Hourly"), "2026-03-01 17:30");
        // For Hourly, Min is the minute past the hour, so times fall at :30.
        hourly.Min = 30;
        hourly.ActiveTime = true;
        hourly.AfterTime = EncodeTime(9, 0);
        hourly.BeforeTime = EncodeTime(17, 0);
        QTest::addRow("hourly with an active period")
            << "2026-03-01 16:45" << hourly << "2026-03-02 09:30"
            << "2026-03-02 10:30"
            << "2026-03-02 11:30";
        // Here the due time lies inside the window, so skips step hour by hour on the same
        // afternoon: 12:30, 13:30, 14:30.
        TAlRecord hourlyInside = hourly;
        hourlyInside.DateTime = FromQDateTime(At("2026-03-01 12:30"));
        QTest::addRow("hourly inside its active period")
            << "2026-03-01 12:00" << hourlyInside << "2026-03-01 12:30"
            << "2026-03-01 13:30"
            << "2026-03-01 14:30";

        TAlRecord regular = Alarm(QStringLiteral("Regular"), "2026-03-01 12:30");
        // For Regular, Min is the interval: 12:30 plus 45 minutes is 13:15, plus 45 more is 14:00.
        regular.Min = 45;
        QTest::addRow("regular every 45 minutes")
            << "2026-03-01 12:00" << regular << "2026-03-01 12:30"
            << "2026-03-01 13:15"
            << "2026-03-01 14:00";
        // Real minutes across the night the clocks go forward.
        TAlRecord overnight = Alarm(QStringLiteral("Regular"), "2026-03-29 01:30");
        // On 29 March in this zone 02:00 becomes 03:00, so 60 real minutes after 01:30 is 03:30,
        // not 02:30, and the next hour is 04:30.
        overnight.Min = 60;
        QTest::addRow("regular across the spring change")
            << "2026-03-29 01:00" << overnight << "2026-03-29 01:30"
            << "2026-03-29 03:30"
            << "2026-03-29 04:30";
    }

    void skipsToTheRightTimes()
    {
        QFETCH(QString, now);
        QFETCH(TAlRecord, alarm);
        QFETCH(QString, first);
        QFETCH(QString, afterOne);
        QFETCH(QString, afterTwo);

        // qPrintable's buffer lives only through this statement, which is enough because Fixture
        // parses it in its constructor.
        Fixture f(qPrintable(now));
        const int id = f.Add(alarm);

        // Once, then once more: the skip grows from where it ends.
        Instant next = 0;
        // One skip must both return the new due time through next and store it, so afterOne is
        // checked in both places.
        QCOMPARE(f.store.SkipOccurrences(id, 1, &next), TAlarms::SkipResult::Done);
        QCOMPARE(Text(next), afterOne);
        QCOMPARE(f.Due(id), afterOne);
        // SkipOf reads the skip back from the parsed file, so this checks what was written, not
        // only the store's memory.
        std::optional<TSkip> skip = TAlarms::SkipOf(*f.file.Read(), id);
        QVERIFY(skip);
        QCOMPARE(skip->count, 1);
        QCOMPARE(Text(skip->first), first);
        QVERIFY(f.Row(id)->skipped);

        // The second skip extends the first: count becomes 2 while first stays at the originally
        // skipped time.
        QCOMPARE(f.store.SkipOccurrences(id, 1, &next), TAlarms::SkipResult::Done);
        QCOMPARE(f.Due(id), afterTwo);
        skip = TAlarms::SkipOf(*f.file.Read(), id);
        QCOMPARE(skip->count, 2);
        QCOMPARE(Text(skip->first), first);

        // Undone, the first skipped time is back, and nothing is skipped any more.
        QCOMPARE(f.store.UndoSkip(id, &next), TAlarms::SkipResult::Done);
        QCOMPARE(Text(next), first);
        QVERIFY(!TAlarms::SkipOf(*f.file.Read(), id));
        QVERIFY(!f.Row(id)->skipped);
        // A second undo finds no key left, so nothing is written and NothingSkipped is returned.
        QCOMPARE(f.store.UndoSkip(id), TAlarms::SkipResult::NothingSkipped);

        // Two at once come to the same.
        QCOMPARE(f.store.SkipOccurrences(id, 2), TAlarms::SkipResult::Done);
        QCOMPARE(f.Due(id), afterTwo);
        // The rest of the alarm is as it was.
        const TAlRecord stored = f.store.ReadAlarm(id);
        QCOMPARE(stored.Type, alarm.Type);
        QCOMPARE(stored.Message, alarm.Message);
        QCOMPARE(stored.Enabled, alarm.Enabled);
        QCOMPARE(stored.Weeks, alarm.Weeks);
        QCOMPARE(stored.Week, alarm.Week);
        QCOMPARE(stored.DayOfMonth, alarm.DayOfMonth);
        QCOMPARE(stored.Day, alarm.Day);
        QCOMPARE(stored.Month, alarm.Month);
        QCOMPARE(stored.Min, alarm.Min);
    }

    // Each call below must be refused with its own result and leave the alarm file untouched.
    void refusals()
    {
        Fixture f("2026-03-01 12:00");
        const int once = f.Add(Alarm(QStringLiteral("Once"), "2026-03-02 07:00"));
        const int daily = f.Add(Alarm(QStringLiteral("Daily"), "2026-03-02 07:00"));
        TAlRecord never = Alarm(QStringLiteral("Hourly"), "2026-03-01 12:30");
        // An active period that ends before it starts: it never rings.
        never.ActiveTime = true;
        never.AfterTime = EncodeTime(17, 0);
        never.BeforeTime = EncodeTime(9, 0);
        const int silent = f.Add(never);
        // Taken after all three alarms are added, so only the refused calls are compared against
        // it.
        const QByteArray before = ReadFile(AlarmFileName());

        // A one-off alarm has no later times, so both skip and undo answer OneOff rather than
        // NothingSkipped.
        QCOMPARE(f.store.SkipOccurrences(once, 1), TAlarms::SkipResult::OneOff);
        QCOMPARE(f.store.UndoSkip(once), TAlarms::SkipResult::OneOff);
        QCOMPARE(f.store.SkipOccurrences(silent, 1), TAlarms::SkipResult::NoNextTime);
        QCOMPARE(f.store.UndoSkip(daily), TAlarms::SkipResult::NothingSkipped);
        // 999 was never added and 0 is not an id the store hands out here; both give UnknownAlarm.
        QCOMPARE(f.store.SkipOccurrences(999, 1), TAlarms::SkipResult::UnknownAlarm);
        QCOMPARE(f.store.UndoSkip(0), TAlarms::SkipResult::UnknownAlarm);
        // A refusal writes nothing.
        QCOMPARE(ReadFile(AlarmFileName()), before);
    }

    // Each row names one way the program rewrites an alarm after a skip. The skip must survive all
    // of them.
    void theSkipLivesThroughTheProgramsWrites_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addRow("the editor's OK") << "editor";
        QTest::addRow("a reminder set") << "reminder";
        QTest::addRow("a reminder that rings") << "reminder rings";
        QTest::addRow("the clock set by hand") << "clock set";
        QTest::addRow("the zone changed") << "zone";
        QTest::addRow("switched off and on") << "switch";
    }

    // After skipping Monday 2 March the due time is Tuesday 3 March. Each write must keep that due
    // time, the key text byte for byte, and the row's skipped mark.
    void theSkipLivesThroughTheProgramsWrites()
    {
        QFETCH(QString, write);
        Fixture f("2026-03-01 12:00");
        TAlRecord daily = Alarm(QStringLiteral("Daily"), "2026-03-02 07:00");
        daily.Weeks = QStringLiteral("0111110");
        const int id = f.Add(daily);
        QCOMPARE(f.store.SkipOccurrences(id, 1), TAlarms::SkipResult::Done);
        // Captured as raw text so any rewrite that reformats the key, not only one that drops it,
        // fails the final comparison.
        const QString key = f.Key(id);
        QVERIFY(!key.isEmpty());

        if (write == QLatin1String("editor")) {
            // As the editor's OK stores an alarm: built anew, with its first due time from now,
            // which is the skipped Monday, and a new message.
            TAlRecord edited = daily;
            edited.id = id;
            edited.Message = QStringLiteral("Get up, really");
            edited.DateTime = RecurringSeed(edited.Type, EncodeTime(7, 0), Now());
            edited = WithFirstDueTime(edited);
            // The edited record itself points at the skipped Monday. The store is expected to keep
            // the skip because type, days and time of day are unchanged, so Tuesday remains due.
            QCOMPARE(Text(edited.DueInstant()), QStringLiteral("2026-03-02 07:00"));
            f.store.UpdateAlarm(edited);
            f.store.RefreshList();
            QCOMPARE(f.store.ReadAlarm(id).Message, QStringLiteral("Get up, really"));
        } else if (write == QLatin1String("reminder")) {
            // A reminder alone must not move the due time or clear the skip.
            f.store.PostponeAlarm(id, 10, false);
            QVERIFY(f.store.ReadAlarm(id).RDateTime != 0);
        } else if (write == QLatin1String("reminder rings")) {
            int rang = 0;
            f.store.OnAlarm = [&rang](QObject*, const TAlRecord&) { ++rang; };
            f.store.PostponeAlarm(id, 10, false);
            // Ten minutes and one millisecond puts the clock just past the reminder set for 10
            // minutes ahead.
            f.clock.Advance(10 * 60 * 1000 + 1);
            f.store.CheckAlarms();
            QCOMPARE(rang, 1);
            // The reminder that rang is cleared back to 0, while the skipped due time stays on
            // Tuesday.
            QCOMPARE(f.store.ReadAlarm(id).RDateTime, 0.0);
        } else if (write == QLatin1String("clock set")) {
            // The clock goes back three hours to 09:00 on 1 March. The same signed delta in
            // milliseconds goes to RecalculateAlarms, and the result is still before Monday's
            // time.
            f.clock.Advance(-3 * 3600 * 1000);
            f.store.RecalculateAlarms(-3 * 3600 * 1000);
            f.store.RefreshList();
        } else if (write == QLatin1String("zone")) {
            // Recalculation with no delta, as for a zone change; the zone itself stays the same.
            f.store.RecalculateAlarms();
            f.store.RefreshList();
        } else if (write == QLatin1String("switch")) {
            // Disabling and re-enabling must not recompute the due time from now, which would
            // bring the skipped Monday back.
            f.store.SetAlarmEnabled(id, false);
            f.store.SetAlarmEnabled(id, true);
        }

        QCOMPARE(f.Due(id), QStringLiteral("2026-03-03 07:00"));
        QCOMPARE(f.Key(id), key);
        QVERIFY(f.Row(id)->skipped);
    }

    // Each row changes the alarm so the skip no longer applies, and gives the due time expected
    // afterwards.
    void aNewScheduleOrItsTimeEndsTheSkip_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("due");
        // With 08:00 the skipped 07:00 Monday no longer matches, so Monday 2 March at 08:00 is due
        // again.
        QTest::addRow("another time of day") << "time"
                                             << "2026-03-02 08:00";
        // Weeks 1000001 means Sunday and Saturday. Sunday 1 March 07:00 has passed by noon, so
        // Saturday 7 March comes next.
        QTest::addRow("other days") << "days"
                                    << "2026-03-07 07:00";
        // Once Tuesday has rung, the skip has nothing left to hold and Wednesday 4 March is simply
        // next.
        QTest::addRow("it rang") << "rang"
                                 << "2026-03-04 07:00";
    }

    void aNewScheduleOrItsTimeEndsTheSkip()
    {
        QFETCH(QString, change);
        QFETCH(QString, due);
        Fixture f("2026-03-01 12:00");
        TAlRecord daily = Alarm(QStringLiteral("Daily"), "2026-03-02 07:00");
        daily.Weeks = QStringLiteral("0111110");
        const int id = f.Add(daily);
        QCOMPARE(f.store.SkipOccurrences(id, 1), TAlarms::SkipResult::Done);

        if (change == QLatin1String("rang")) {
            std::vector<Instant> rang;
            f.store.OnAlarm = [&rang](QObject*, const TAlRecord& r) {
                rang.push_back(r.DueInstant());
            };
            // The advance is measured from the pinned now to one millisecond past Tuesday 07:00,
            // so that time is strictly past when checked.
            f.clock.Advance(InstantAt("2026-03-03 07:00") - CurrentMSecsSinceEpoch() + 1);
            f.store.CheckAlarms();
            // Only Tuesday rings; the skipped Monday, already passed, must not ring.
            QCOMPARE(rang.size(), size_t(1));
            QCOMPARE(Text(rang[0]), QStringLiteral("2026-03-03 07:00"));
        } else {
            TAlRecord edited = f.store.ReadAlarm(id);
            if (change == QLatin1String("time")) {
                edited.DateTime = RecurringSeed(edited.Type, EncodeTime(8, 0), Now());
            } else {
                edited.Weeks = QStringLiteral("1000001");
                edited.DateTime = RecurringSeed(edited.Type, EncodeTime(7, 0), Now());
            }
            // The edit goes through WithFirstDueTime as the editor would, so the new first due
            // time comes from the new schedule.
            f.store.UpdateAlarm(WithFirstDueTime(edited));
            f.store.RefreshList();
        }
        QCOMPARE(f.Due(id), due);
        QCOMPARE(f.Key(id), QString());
        QVERIFY(!f.Row(id)->skipped);
        QVERIFY(!TAlarms::SkipOf(*f.file.Read(), id));
    }

    // Rows give the now, the first due time, how many to skip, and the row text expected in a US
    // English locale.
    void theListSaysWhatIsSkipped_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("due");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // One skip names the skipped day: Monday is skipped and Tuesday shown.
        QTest::addRow("the next day")
            << "2026-03-01 12:00"
            << "2026-03-02 07:00" << 1 << "Tue 7:00\u202fAM (Mon skipped)";
        QTest::addRow("two of them") << "2026-03-01 12:00"
                                     << "2026-03-02 07:00" << 2 << "Wed 7:00\u202fAM (2 skipped)";
        // From Thursday 5 March noon, five skips pass Fri 6, Mon 9, Tue 10, Wed 11 and Thu 12, so
        // Friday 13 March is shown by date instead of weekday.
        QTest::addRow("further than a week")
            << "2026-03-05 12:00"
            << "2026-03-06 07:00" << 5 << "3/13 7:00\u202fAM (5 skipped)";
    }

    void theListSaysWhatIsSkipped()
    {
        QFETCH(QString, now);
        QFETCH(QString, due);
        QFETCH(int, count);
        QFETCH(QString, text);
        // Set before the Fixture so the list is built in this locale. It is destroyed after f, so
        // the old default returns only once the store is gone.
        DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        Fixture f(qPrintable(now));
        TAlRecord daily = Alarm(QStringLiteral("Daily"), qPrintable(due));
        daily.Weeks = QStringLiteral("0111110");
        const int id = f.Add(daily);
        // The row text from before the skip, kept for the last check.
        const QString full = f.Row(id)->dateText;
        QCOMPARE(f.store.SkipOccurrences(id, count), TAlarms::SkipResult::Done);
        QString shown = f.Row(id)->dateText;
        // Whichever space the locale data puts before AM.
        shown.replace(u' ', QChar(0x202F));
        text.replace(u' ', QChar(0x202F));
        QCOMPARE(shown, text);
        // The tip gives the next time in full too.
        QCOMPARE(f.Row(id)->dateTip,
                 f.Row(id)->dateText + u'\n' + DateTimeToText(f.store.ReadAlarm(id).DateTime));
        // The row text from before the skip differs from the full text of the new time.
        QVERIFY(full != DateTimeToText(f.store.ReadAlarm(id).DateTime));
    }

    // Each row gives a Skipped line to write by hand, or none, and whether the store must treat it
    // as in force. Only the row whose last time equals the stored due of 3 March 07:00, with
    // offsets and a valid count, counts.
    void filesWithAndWithoutTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("skipped");
        QTest::addRow("none, as older files") << "" << false;
        QTest::addRow("in force") << "Skipped=1,2026-03-02T07:00:00.000+01:00,"
                                     "2026-03-03T07:00:00.000+01:00"
                                  << true;
        // An empty value, a value that does not parse, a negative count, times in reverse order,
        // and times without offsets are all ignored rather than treated as errors.
        QTest::addRow("empty") << "Skipped=" << false;
        QTest::addRow("for another time") << "Skipped=1,2026-02-02T07:00:00.000+01:00,"
                                             "2026-02-03T07:00:00.000+01:00"
                                          << false;
        QTest::addRow("not a skip") << "Skipped=banana" << false;
        QTest::addRow("a count out of range") << "Skipped=-4,2026-03-02T07:00:00.000+01:00,"
                                                 "2026-03-03T07:00:00.000+01:00"
                                              << false;
        QTest::addRow("backwards") << "Skipped=1,2026-03-04T07:00:00.000+01:00,"
                                      "2026-03-03T07:00:00.000+01:00"
                                   << false;
        QTest::addRow("no offsets") << "Skipped=1,2026-03-02T07:00:00,2026-03-03T07:00:00" << false;
    }

    // The file is written before the IniFile and store exist, so the store sees it only as loaded
    // from disk at construction.
    void filesWithAndWithoutTheKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, skipped);
        TempConfigHome home;
        PinnedClock clock(At("2026-03-01 12:00"));
        // 3 March 2026 07:00 as the alarm file keeps it, as a hand-written file would have it.
        WriteFile(AlarmFileName(), QStringLiteral("[Alarm1]\nDateTime=46084.2916666667\n"
                                                  "Type=Daily\nWeeks=0111110\nMessage=Get up\n"
                                                  "Enabled=1\nMessageEn=1\n%1\n")
                                       .arg(key)
                                       .toUtf8());
        IniFile file(AlarmFileName(), FileLimit::kAlarms);
        TAlarms store(&file);
        QCOMPARE(store.ListModel()->rowCount(), 1);
        QCOMPARE(store.ListModel()->Row(0).skipped, skipped);
        QCOMPARE(bool(TAlarms::SkipOf(*file.Read(), 1)), skipped);
        // An ignored key must not move the due time either: it stays at the hand-written 3 March.
        QCOMPARE(Text(store.ReadAlarm(1).DueInstant()), QStringLiteral("2026-03-03 07:00"));
        // Undo puts the Monday back only where a skip is in force.
        QCOMPARE(store.UndoSkip(1),
                 skipped ? TAlarms::SkipResult::Done : TAlarms::SkipResult::NothingSkipped);
        // Undo restores the skipped Monday only where the key was accepted; otherwise the due time
        // stays on Tuesday.
        QCOMPARE(Text(store.ReadAlarm(1).DueInstant()),
                 skipped ? QStringLiteral("2026-03-02 07:00") : QStringLiteral("2026-03-03 07:00"));
    }

    // A skip whose first time lies far in the past must, on undo, give the next time from now, not
    // 1990.
    void aHandWrittenSkipFromLongAgoIsUndoneAtOnce_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("next");
        QTest::addRow("every minute") << "Regular"
                                      << "2026-03-01 12:01";
        // Hourly at minute 30 from 12:00 gives 12:30; every minute gives 12:01; daily at 07:00
        // gives the next morning.
        QTest::addRow("every hour") << "Hourly"
                                    << "2026-03-01 12:30";
        QTest::addRow("every day") << "Daily"
                                   << "2026-03-02 07:00";
    }

    void aHandWrittenSkipFromLongAgoIsUndoneAtOnce()
    {
        QFETCH(QString, type);
        QFETCH(QString, next);
        TempConfigHome home;
        PinnedClock clock(At("2026-03-01 12:00"));
        // Due on 3 March, 07:00; skipped, by the key, since 1990.
        WriteFile(AlarmFileName(),
                  QStringLiteral("[Alarm1]\nDateTime=46084.2916666667\nType=%1\nMin=%2\n"
                                 "Weeks=1111111\nMessage=Get up\nEnabled=1\nMessageEn=1\n"
                                 "Skipped=1,1990-01-01T07:00:00.000+01:00,"
                                 "2026-03-03T07:00:00.000+01:00\n")
                      .arg(type)
                      .arg(type == QLatin1String("Regular") ? 1 : 30)
                      .toUtf8());
        IniFile file(AlarmFileName(), FileLimit::kAlarms);
        TAlarms store(&file);
        int passed = 0;
        // OnPassed is counted, because undoing a skip since 1990 spans many times that may be
        // reported.
        store.OnPassed = [&passed](const TAlRecord&, Instant, TPassedBy) { ++passed; };
        QVERIFY(store.ListModel()->Row(0).skipped);
        Instant due = 0;
        QCOMPARE(store.UndoSkip(1, &due), TAlarms::SkipResult::Done);
        QCOMPARE(Text(due), next);
        // What it tells of the times since is bounded too.
        QVERIFY(passed <= TAlarms::kMaxPassedReported);
    }

    // Columns: when the store starts, the first due stored, when alarms are checked, then the
    // passed and rung times expected.
    void whatPassesUnheardIsTold_data()
    {
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("storedDue");
        QTest::addColumn<QString>("checkedAt");
        QTest::addColumn<QStringList>("passed");
        QTest::addColumn<QStringList>("rang");
        // Off from Friday night to Monday noon: Saturday's time is handed over late, Sunday's
        // and Monday's came due while the program was not running.
        QTest::addRow("not running over the weekend")
            << "2026-03-02 12:00"
            << "2026-02-28 07:00"
            << "2026-03-02 12:00"
            << QStringList{"2026-03-01 07:00 notrunning", "2026-03-02 07:00 notrunning"}
            << QStringList{"2026-02-28 07:00 missed"};
        // Running since Friday, asleep from Saturday morning to Monday noon.
        QTest::addRow("asleep over the weekend")
            << "2026-02-27 20:00"
            << "2026-02-28 07:00"
            << "2026-03-02 12:00"
            << QStringList{"2026-03-01 07:00 unseen", "2026-03-02 07:00 unseen"}
            << QStringList{"2026-02-28 07:00 missed"};
        // Started an hour early and checked just after 07:00: the alarm rings normally and nothing
        // is reported as passed.
        QTest::addRow("on time") << "2026-03-01 06:00"
                                 << "2026-03-01 07:00"
                                 << "2026-03-01 07:00" << QStringList{}
                                 << QStringList{"2026-03-01 07:00"};
    }

    void whatPassesUnheardIsTold()
    {
        QFETCH(QString, started);
        QFETCH(QString, storedDue);
        QFETCH(QString, checkedAt);
        QFETCH(QStringList, passed);
        QFETCH(QStringList, rang);

        TempConfigHome home;
        // The store is built at the started time, so what it treats as missed depends on when it
        // began running.
        PinnedClock clock(At(qPrintable(started)));
        IniFile file(AlarmFileName(), FileLimit::kAlarms);
        TAlarms store(&file);
        QStringList heard;
        QStringList told;
        store.OnAlarm = [&heard](QObject*, const TAlRecord& r) {
            heard << Text(r.DueInstant()) + (r.Missed ? QStringLiteral(" missed") : QString());
        };
        store.OnPassed = [&told](const TAlRecord& r, Instant due, TPassedBy how) {
            QCOMPARE(r.Message, QStringLiteral("Get up"));
            // TPassedBy values other than NotRunning and Unseen are labelled skipped.
            told << Text(due) + (how == TPassedBy::NotRunning ? QStringLiteral(" notrunning")
                                 : how == TPassedBy::Unseen   ? QStringLiteral(" unseen")
                                                              : QStringLiteral(" skipped"));
        };
        TAlRecord daily = Alarm(QStringLiteral("Daily"), qPrintable(storedDue));
        store.AddAlarm(daily);
        // For the not-running row, started equals checkedAt, so this advance is just the extra
        // millisecond.
        clock.Advance(InstantAt(qPrintable(checkedAt)) - CurrentMSecsSinceEpoch() + 1);
        store.CheckAlarms();
        QCOMPARE(heard, rang);
        QCOMPARE(told, passed);
    }

    // The times a skip covered are reported only once they pass, and the key is removed when the
    // skip has run out.
    void aSkipThatEndsTellsWhatItSkipped()
    {
        Fixture f("2026-03-01 12:00");
        TAlRecord daily = Alarm(QStringLiteral("Daily"), "2026-03-02 07:00");
        const int id = f.Add(daily);
        QStringList told;
        f.store.OnPassed = [&told](const TAlRecord&, Instant due, TPassedBy how) {
            told << Text(due) + (how == TPassedBy::Skipped ? QStringLiteral(" skipped")
                                                           : QStringLiteral(" other"));
        };
        // Skipping two puts Wednesday 4 March due. Nothing is reported at skip time.
        QCOMPARE(f.store.SkipOccurrences(id, 2), TAlarms::SkipResult::Done);
        QVERIFY(told.isEmpty());
        // Just past Wednesday 07:00, both skipped times, Monday and Tuesday, have passed and are
        // told as Skipped in order.
        f.clock.Advance(InstantAt("2026-03-04 07:00") - CurrentMSecsSinceEpoch() + 1);
        f.store.CheckAlarms();
        QCOMPARE(told, (QStringList{"2026-03-02 07:00 skipped", "2026-03-03 07:00 skipped"}));
        QCOMPARE(f.Key(id), QString());
    }

    // Undo after part of the skip has gone by brings back the earliest skipped time still ahead,
    // not one in the past.
    void undoAfterSomeSkippedTimesPassed()
    {
        Fixture f("2026-03-01 12:00");
        const int id = f.Add(Alarm(QStringLiteral("Daily"), "2026-03-02 07:00"));
        QStringList told;
        f.store.OnPassed = [&told](const TAlRecord&, Instant due, TPassedBy) { told << Text(due); };
        // Three skips cover Monday, Tuesday and Wednesday, so Thursday 5 March is due.
        QCOMPARE(f.store.SkipOccurrences(id, 3), TAlarms::SkipResult::Done);
        QCOMPARE(f.Due(id), QStringLiteral("2026-03-05 07:00"));
        // Monday's time has passed: undone on Monday noon, Tuesday's comes back.
        f.clock.Advance(InstantAt("2026-03-02 12:00") - CurrentMSecsSinceEpoch());
        f.store.CheckAlarms();
        Instant next = 0;
        QCOMPARE(f.store.UndoSkip(id, &next), TAlarms::SkipResult::Done);
        QCOMPARE(Text(next), QStringLiteral("2026-03-03 07:00"));
        // Only Monday, the skipped time that passed, is reported before the undo.
        QCOMPARE(told, QStringList{"2026-03-02 07:00"});
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(SkipTest)
#include "SkipTest.moc"
