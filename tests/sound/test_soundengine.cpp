// The alarm sound engine's counting, pauses, volume and fade-in, against a player and volume
// that record what they are asked. The repeat and fade timers are ticked by hand, with the
// engine's clock moved by hand between ticks; the date-time clock is pinned.
#include "editor/AlarmSoundEngine.h"
#include "platform/MasterMute.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "platform/OutputVolume.h"
#include "support/SoundFakes.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

// Both 16-bit channel halves at their top, 65535 each. The closing test expects the volume word to
// be this after the restore, and the saved value to equal it when converted to int.
constexpr std::uint32_t kFull = 0xFFFFFFFFu;

using Rig = SoundRig;

// The engine's clock moves 50 ms for each repeat-timer tick, so 20 ticks make one second. That is
// why a one-second pause shows up as a gap of 20 to 22 ticks in the chime test.
constexpr int kRepeatTickMs = 50;
// The clock moves 200 ms for each fade tick. A 10 s fade to 50 % then takes 50 ticks and sets 51
// levels, 0 % through 50 %.
constexpr int kFadeTickMs = 200;

// One repeat-timer tick at a time, on time, each play lasting playTicks ticks. Records the tick
// at which each play started and ended and the volume just after each start.
struct Run
{
    // Parallel with volumeAfterStart: one entry for each play the player was asked to start, in
    // order.
    std::vector<int> startTicks;
    // One entry for each play the runner itself ended. The last play may still be going when the
    // timer stops, so this can be one shorter than startTicks.
    std::vector<int> endTicks;
    std::vector<std::uint32_t> volumeAfterStart;
    // Number of the last tick run; it stays 0 when the repeat timer was already off right after
    // the alarm started.
    int ticks = 0;
};

// A new start is seen by player.started growing across a tick. A play ends by forcing the fake
// player to Stopped once playTicks ticks have passed since its start. That happens before that
// tick's clock step and engine call, so the engine sees the end on that same tick. Example:
// playTicks 10 with a start at tick 0 stops the player just before the engine's tick 10. maxTicks
// bounds the loop for an alarm whose timer never stops.
Run RunRepeats(Rig& rig, int playTicks, int maxTicks = 20000)
{
    Run run;
    // -1 means no play is known to be going. A start that does not leave the player Playing never
    // sets it, so no end is recorded for it.
    int playingSince = -1;
    // The first play starts with the alarm, before any tick: tick 0.
    if (!rig.player.started.isEmpty()) {
        run.startTicks.push_back(0);
        run.volumeAfterStart.push_back(rig.volume.word);
        if (rig.player.mode == TMediaPlayer::Mode::Playing) {
            playingSince = 0;
        }
    }
    // Tick numbers start at 1 because tick 0 is the alarm start itself.
    for (int tick = 1; tick <= maxTicks && rig.engine.TimerSound2.isActive(); ++tick) {
        if (playingSince >= 0 && tick - playingSince >= playTicks) {
            rig.player.mode = TMediaPlayer::Mode::Stopped;
            run.endTicks.push_back(tick);
            playingSince = -1;
        }
        // The start count before the call; growth after the call marks a start on this tick.
        const qsizetype before = rig.player.started.size();
        rig.clock.ms += kRepeatTickMs;
        rig.engine.TimerSound2Timer();
        run.ticks = tick;
        if (rig.player.started.size() > before) {
            run.startTicks.push_back(tick);
            run.volumeAfterStart.push_back(rig.volume.word);
            if (rig.player.mode == TMediaPlayer::Mode::Playing) {
                playingSince = tick;
            }
        }
    }
    return run;
}

// Repeat-timer ticks at the given gaps (in turn, over and over) on the engine's clock, each play
// lasting playMs. Records on that clock when each tick came and each play started and ended.
struct TimedRun
{
    // The alarm start is the first entry, followed by each tick's time, including ticks that
    // started nothing.
    std::vector<qint64> tickMs;
    std::vector<qint64> startMs;
    // Each end is the exact start plus playMs, not the time of the tick that first sees the player
    // stopped.
    std::vector<qint64> endMs;
};

// Gaps are used in turn by tick % gapsMs.size(), so {50, 170, 60, 340} repeats every four ticks. A
// play that would end before the next tick is stopped just before that tick, with its end recorded
// at start + playMs. The loop is capped at 100000 ticks.
TimedRun RunRepeatsAtGaps(Rig& rig, qint64 playMs, const QList<int>& gapsMs)
{
    TimedRun run;
    // The alarm's start is the first tick, and the first play starts on it.
    if (!rig.player.started.isEmpty()) {
        run.tickMs.push_back(rig.clock.ms);
        run.startMs.push_back(rig.clock.ms);
    }
    for (int tick = 0; tick < 100000 && rig.engine.TimerSound2.isActive(); ++tick) {
        const qint64 now = rig.clock.ms + gapsMs[tick % gapsMs.size()];
        // Compares with the latest start only, since at most one play is going at a time.
        if (rig.player.mode == TMediaPlayer::Mode::Playing && now >= run.startMs.back() + playMs) {
            // The play ended between the ticks.
            rig.player.mode = TMediaPlayer::Mode::Stopped;
            run.endMs.push_back(run.startMs.back() + playMs);
        }
        rig.clock.ms = now;
        const qsizetype before = rig.player.started.size();
        rig.engine.TimerSound2Timer();
        run.tickMs.push_back(now);
        if (rig.player.started.size() > before) {
            run.startMs.push_back(now);
        }
    }
    return run;
}

// When the next play is to start: on the tick after the first one (after the previous start) at
// which pauseMs have passed since the last tick that still found the previous play going, or
// since that play's start if no tick did.
qint64 DueStart(const TimedRun& run, qint64 previousStart, qint64 previousEnd, qint64 pauseMs)
{
    // The last tick strictly inside the play, which still found it going. It starts at the play's
    // start when no tick fell inside it.
    qint64 lastSeenPlaying = previousStart;
    for (const qint64 tick : run.tickMs) {
        if (tick > previousStart && tick < previousEnd) {
            lastSeenPlaying = tick;
        }
    }
    // The search finds the first tick that is at least pauseMs after lastSeenPlaying, and the
    // start is expected on the tick after it. Example, 50 ms gaps, start 0, end 500, pause 1000:
    // lastSeenPlaying is 450, the pause is met at 1450 and 1500 is returned. With 700 ms gaps no
    // tick falls inside, so the pause runs from 0, is met at 1400, and 2100 is returned.
    for (size_t i = 0; i + 1 < run.tickMs.size(); ++i) {
        const qint64 tick = run.tickMs[i];
        if (tick > previousStart && tick >= lastSeenPlaying && tick - lastSeenPlaying >= pauseMs) {
            return run.tickMs[i + 1];
        }
    }
    // -1 when no tick qualifies; no start time can equal it, so the comparison fails.
    return -1;
}

// Smallest record that sounds: sound on, the given file, one play. Each test sets the rest.
TAlRecord Alarm(const QString& file)
{
    TAlRecord alarm;
    alarm.SoundEn = true;
    alarm.SoundFile = file;
    alarm.SoundTimes = 1;
    return alarm;
}

} // namespace

// QtTest runs the private slots in declaration order, initTestCase once first and init before each
// test. Each name_data slot supplies the rows its test fetches.
class SoundEngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both files hold only the four bytes written by MakeFile and live in m_dir, which is removed
    // with the test object.
    QString m_wav;
    QString m_other;

    // Writes "RIFF" under the temporary folder and returns the full path; the files only need to
    // exist.
    QString MakeFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        test::WriteFile(path, "RIFF");
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_wav = MakeFile(QStringLiteral("Ring.wav"));
        m_other = MakeFile(QStringLiteral("Other.mp3"));
        // Message boxes are set to answer themselves. init clears the recorded history, so
        // History() holds only the current test's boxes.
        MessageBoxHook::AnswerAutomatically(true);
    }
    void init() { MessageBoxHook::Clear(); }

    void volumeWord_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<uint>("channel");
        // Each row's channel value is 65535 x percent / 100 with the fraction dropped: 50 gives
        // 32767.5, so 32767; 25 gives 16383; 1 gives 655.
        QTest::addRow("100") << 100 << 65535u;
        QTest::addRow("50") << 50 << 32767u;
        QTest::addRow("25") << 25 << 16383u;
        QTest::addRow("1") << 1 << 655u;
        QTest::addRow("0") << 0 << 0u;
    }
    void volumeWord()
    {
        QFETCH(int, percent);
        QFETCH(uint, channel);
        // The same channel value fills both 16-bit halves of the word.
        QCOMPARE(TAlarmSoundEngine::VolumeWord(percent), channel | (channel << 16));
    }

    void chimesCountTheHourOnATwelveHourDial_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("plays");
        // On a 12-hour dial, hours 0 and 12 both give 12 plays, 13 gives 1 and 23 gives 11.
        QTest::addRow("00:20") << QTime(0, 20) << 12;
        QTest::addRow("12:05") << QTime(12, 5) << 12;
        QTest::addRow("13:59") << QTime(13, 59) << 1;
        QTest::addRow("23:00") << QTime(23, 0) << 11;
        QTest::addRow("07:30") << QTime(7, 30) << 7;
    }
    void chimesCountTheHourOnATwelveHourDial()
    {
        QFETCH(QTime, now);
        QFETCH(int, plays);
        // PinnedClock fixes the date-time clock. Advancing it three hours after the start shows
        // the count was fixed at the start; otherwise 00:20 would give 3 plays.
        test::PinnedClock clock(QDateTime(QDate(2026, 3, 9), now));
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundChimes = true;
        alarm.SoundTimes = 3; // chimes win over the count
        alarm.SoundPause = 1;
        rig.engine.PlayAlarmSound(alarm);
        // The hour is read when the sound starts, not when it is due or while it plays.
        clock.Advance(3 * 3600 * 1000);
        // Each play lasts 10 ticks, that is 500 ms.
        const Run run = RunRepeats(rig, 10);
        QCOMPARE(int(run.startTicks.size()), plays);
        QVERIFY(!rig.engine.TimerSound2.isActive());
        QCOMPARE(run.startTicks.front(), 0); // the first play starts with the alarm
        for (size_t i = 1; i < run.startTicks.size(); ++i) {
            // One second of pause from the end of the previous play, plus at most two ticks.
            const int gap = run.startTicks[i] - run.endTicks[i - 1];
            // 20 ticks are the one-second pause; up to two more allow for the tick that notices
            // the end and the tick that starts the next play.
            QVERIFY2(gap >= 20 && gap <= 22, qPrintable(QString::number(gap)));
        }
    }

    void countsAndVolume_data()
    {
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("pause");
        // 999 stands for the pre-alarm word 0x80008000 still being in place after that start.
        QTest::addColumn<QList<uint>>("percentAfterStarts"); // 999 = the volume from before
        QTest::addColumn<bool>("timerStopsRightAfterFirst");
        // With one play the repeat timer is off right after the alarm starts, so no tick runs at
        // all.
        QTest::addRow("once, own volume") << 1 << false << 2 << QList<uint>{999} << true;
        QTest::addRow("once at 40 %%: not put back by the timer")
            << 1 << true << 2 << QList<uint>{40} << true;
        // The pre-alarm volume is expected back once the third and last play has started, while
        // the earlier two starts find it at 40 %.
        QTest::addRow("three times at 40 %%: back when the third starts")
            << 3 << true << 2 << QList<uint>{40, 40, 999} << false;
        QTest::addRow("three times, no pause")
            << 3 << false << 0 << QList<uint>{999, 999, 999} << false;
    }
    void countsAndVolume()
    {
        QFETCH(int, times);
        QFETCH(bool, custom);
        QFETCH(int, pause);
        QFETCH(QList<uint>, percentAfterStarts);
        QFETCH(bool, timerStopsRightAfterFirst);
        Rig rig;
        rig.volume.word = 0x80008000u; // the user's volume before the alarm
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundTimes = times;
        alarm.SoundPause = pause;
        alarm.SoundCustVol = custom;
        alarm.SoundVolume = 40;
        // Clearing the saved value makes the engine record the volume found now. The custom rows
        // then expect it to hold 0x80008000 at the end.
        rig.engine.SavedVolume = kNoSavedVolume;
        rig.engine.PlayAlarmSound(alarm);
        QCOMPARE(rig.player.started.size(), 1); // the first play starts with the alarm
        if (custom) {
            QCOMPARE(rig.volume.word, TAlarmSoundEngine::VolumeWord(40));
        }

        const Run run = RunRepeats(rig, 5);
        QCOMPARE(int(run.startTicks.size()), times);
        QList<uint> seen;
        for (const std::uint32_t word : run.volumeAfterStart) {
            // The pre-alarm word becomes 999; any other word is reduced to its low channel for
            // comparison.
            seen.append(word == 0x80008000u ? 999u : word & 0xFFFFu);
        }
        QList<uint> expected;
        for (const uint p : percentAfterStarts) {
            expected.append(p == 999 ? 999u : TAlarmSoundEngine::VolumeWord(int(p)) & 0xFFFFu);
        }
        QCOMPARE(seen, expected);
        if (timerStopsRightAfterFirst) {
            QCOMPARE(run.ticks, 0);
        }
        // The last play was started and left to finish.
        QCOMPARE(rig.player.stops, 0);
        QCOMPARE(rig.engine.SavedVolume, custom ? 0x80008000 : kNoSavedVolume);
        if (!custom) {
            // Without a custom volume, no volume is ever written.
            QVERIFY(rig.volume.set.empty());
        }
        if (pause == 0) {
            // With no pause, each start follows the previous end within two ticks.
            for (size_t i = 1; i < run.startTicks.size(); ++i) {
                QVERIFY(run.startTicks[i] - run.endTicks[i - 1] <= 2);
            }
        }
    }

    void fadeInRisesInEqualSteps()
    {
        Rig rig;
        // A distinctive word, so the saved value is recognisably the one found before the alarm.
        rig.volume.word = 0x12341234u;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundCustVol = true;
        alarm.SoundVolume = 50;
        alarm.SoundFadeIn = 10;
        rig.engine.SavedVolume = kNoSavedVolume;
        rig.engine.PlayAlarmSound(alarm);
        QVERIFY(rig.engine.TimerFadeIn.isActive());
        QCOMPARE(rig.engine.SavedVolume, 0x12341234);
        // The fade starts from silence: VolumeWord(0) is written at once and the user's word is
        // saved first.
        QCOMPARE(rig.volume.set, std::vector<std::uint32_t>{0});
        rig.volume.set.clear();
        // 100 ticks only bound the loop; this fade needs about 50.
        for (int i = 0; i < 100 && rig.engine.TimerFadeIn.isActive(); ++i) {
            rig.clock.ms += kFadeTickMs;
            rig.engine.TimerFadeInTimer();
        }
        QVERIFY(!rig.engine.TimerFadeIn.isActive());
        std::vector<std::uint32_t> expected;
        // The ticks write 0 % again first and then every whole percent up to 50, with none skipped
        // or repeated.
        for (int percent = 0; percent <= 50; ++percent) {
            expected.push_back(TAlarmSoundEngine::VolumeWord(percent));
        }
        QCOMPARE(rig.volume.set, expected);
        // The steps never touched the recorded volume.
        QCOMPARE(rig.engine.SavedVolume, 0x12341234);
    }

    void fadeStepsRoundHalvesToEven()
    {
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundCustVol = true;
        // A 2 s fade at 200 ms a tick makes 10 steps of 0.5 %. The halves round to even: 0.5 to 0,
        // 1.5 to 2, 2.5 to 2, 3.5 to 4, 4.5 to 4.
        alarm.SoundVolume = 5; // 0.5 % per step: 0, 0.5, 1, 1.5, 2, 2.5, ...
        alarm.SoundFadeIn = 2;
        rig.engine.PlayAlarmSound(alarm);
        rig.volume.set.clear();
        while (rig.engine.TimerFadeIn.isActive()) {
            rig.clock.ms += kFadeTickMs;
            rig.engine.TimerFadeInTimer();
        }
        std::vector<std::uint32_t> expected;
        for (const int percent : {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5}) {
            expected.push_back(TAlarmSoundEngine::VolumeWord(percent));
        }
        QCOMPARE(rig.volume.set, expected);
    }

    void lateTicksDelayPausesButNeverStretchOrDropThem_data()
    {
        QTest::addColumn<QList<int>>("gapsMs");
        QTest::addColumn<int>("pause");
        // 130 ms gaps make every tick late. 700 ms gaps exceed the 500 ms play, so no tick sees a
        // play going. The 2500 ms stall outlasts the 1 s pause.
        QTest::addRow("on time") << QList<int>{50} << 1;
        QTest::addRow("each tick late") << QList<int>{130} << 1;
        QTest::addRow("ticks further apart than a play lasts") << QList<int>{700} << 1;
        QTest::addRow("now and then a stall longer than the pause")
            << QList<int>{50, 50, 50, 50, 50, 50, 50, 2500} << 1;
        QTest::addRow("uneven, no pause") << QList<int>{50, 170, 60, 340} << 0;
        QTest::addRow("uneven, long pause") << QList<int>{50, 170, 60, 340} << 7;
    }
    void lateTicksDelayPausesButNeverStretchOrDropThem()
    {
        QFETCH(QList<int>, gapsMs);
        QFETCH(int, pause);
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundTimes = 4;
        alarm.SoundPause = pause;
        rig.engine.PlayAlarmSound(alarm);
        // Each play lasts 500 ms on the engine's clock.
        const TimedRun run = RunRepeatsAtGaps(rig, 500, gapsMs);

        QCOMPARE(rig.player.started.size(), 4);
        QVERIFY(!rig.engine.TimerSound2.isActive());
        QCOMPARE(run.startMs.front(), run.tickMs.front());
        for (size_t i = 1; i < run.startMs.size(); ++i) {
            // Each later start must fall exactly on the tick that DueStart derives, with the pause
            // given in milliseconds.
            QCOMPARE(run.startMs[i],
                     DueStart(run, run.startMs[i - 1], run.endMs[i - 1], pause * 1000));
        }
    }

    void everyPauseTheFieldAllowsIsWaitedOutExactly_data()
    {
        QTest::addColumn<int>("pause");
        QTest::addRow("1 s") << 1;
        // 2147484 s is 2147484000 ms, just over the 2147483647 that a 32-bit int holds. The pause
        // is therefore built as a qint64.
        QTest::addRow("just past 2^31 ms") << 2147484;
        QTest::addRow("3,000,000 s") << 3000000;
        QTest::addRow("10,000,000 s, the most") << 10000000;
    }
    void everyPauseTheFieldAllowsIsWaitedOutExactly()
    {
        QFETCH(int, pause);
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundTimes = 2;
        alarm.SoundPause = pause;
        rig.engine.PlayAlarmSound(alarm);
        // The first tick still finds the first play going, and nothing new starts.
        rig.clock.ms += kRepeatTickMs;
        rig.engine.TimerSound2Timer();
        QCOMPARE(rig.player.started.size(), 1);
        // The last tick that finds the first play going; it ends right after.
        rig.clock.ms += kRepeatTickMs;
        rig.engine.TimerSound2Timer();
        const qint64 endSeenMs = rig.clock.ms;
        rig.player.mode = TMediaPlayer::Mode::Stopped;

        // One millisecond short of the pause, counted from the last tick that saw the play going.
        // Two ticks are run, so neither noticing the end nor a following check may start the next
        // play early.
        rig.clock.ms = endSeenMs + qint64(pause) * 1000 - 1;
        rig.engine.TimerSound2Timer();
        rig.engine.TimerSound2Timer();
        QCOMPARE(rig.player.started.size(), 1);
        QVERIFY(rig.engine.TimerSound2.isActive());

        // Exactly at the pause, two ticks start the second and last play, after which the repeat
        // timer is off.
        rig.clock.ms += 1;
        rig.engine.TimerSound2Timer();
        rig.engine.TimerSound2Timer();
        QCOMPARE(rig.player.started.size(), 2);
        QVERIFY(!rig.engine.TimerSound2.isActive());
    }

    void lateTicksTakeEveryFadeStepThatIsDue_data()
    {
        QTest::addColumn<QList<int>>("gapsMs");
        QTest::addRow("on time") << QList<int>{200};
        QTest::addRow("each tick late") << QList<int>{450};
        // After three on-time ticks, the stall puts the fourth tick at 3700 ms. That tick must set
        // steps 3 through 17, which fall due at 800 through 3600 ms.
        QTest::addRow("a stall of seconds") << QList<int>{200, 200, 200, 3100};
        QTest::addRow("uneven") << QList<int>{190, 260, 200, 530, 20};
    }
    void lateTicksTakeEveryFadeStepThatIsDue()
    {
        QFETCH(QList<int>, gapsMs);
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundCustVol = true;
        alarm.SoundVolume = 50;
        alarm.SoundFadeIn = 10; // 51 steps of 1 %, one every 200 ms, the first at 200 ms
        rig.engine.PlayAlarmSound(alarm);
        rig.volume.set.clear();
        std::vector<qint64> setAtMs;
        for (int tick = 0; tick < 1000 && rig.engine.TimerFadeIn.isActive(); ++tick) {
            rig.clock.ms += gapsMs[tick % gapsMs.size()];
            rig.engine.TimerFadeInTimer();
            // Levels added during this tick get this tick's time, while earlier entries keep their
            // own.
            setAtMs.resize(rig.volume.set.size(), rig.clock.ms);
        }
        QVERIFY(!rig.engine.TimerFadeIn.isActive());

        // Not one level left out, and none kept back once it is due: step k comes with the
        // first tick at or after (k + 1) x 200 ms.
        std::vector<std::uint32_t> expected;
        for (int percent = 0; percent <= 50; ++percent) {
            expected.push_back(TAlarmSoundEngine::VolumeWord(percent));
        }
        QCOMPARE(rig.volume.set, expected);
        // Replays the same gap sequence to rebuild each tick's time. Step k must carry the time of
        // the first tick at or after (k + 1) x 200 ms. With 450 ms gaps, the tick at 450 takes
        // steps 0 and 1, and the tick at 900 takes steps 2 and 3.
        qint64 tickAt = 0;
        size_t step = 0;
        for (int tick = 0; step < setAtMs.size(); ++tick) {
            tickAt += gapsMs[tick % gapsMs.size()];
            while (step < setAtMs.size() && qint64(step + 1) * kFadeTickMs <= tickAt) {
                QVERIFY2(setAtMs[step] == tickAt,
                         qPrintable(QStringLiteral("step %1 set at %2 ms, due with the tick at %3")
                                        .arg(step)
                                        .arg(setAtMs[step])
                                        .arg(tickAt)));
                ++step;
            }
        }
    }

    void closingDuringTheFadeStopsItAndPutsTheVolumeBack()
    {
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundCustVol = true;
        alarm.SoundVolume = 50;
        alarm.SoundFadeIn = 10;
        rig.engine.PlayAlarmSound(alarm);
        // One repeat tick, then ten fade ticks: two seconds into the fade when the window closes.
        rig.engine.TimerSound2Timer();
        for (int i = 0; i < 10; ++i) {
            rig.clock.ms += kFadeTickMs;
            rig.engine.TimerFadeInTimer();
        }
        // Stopping ends the play and both timers; only the separate restore call writes the saved
        // volume back.
        rig.engine.StopAlarmSound();
        rig.engine.RestoreAlarmVolume();
        QVERIFY(!rig.engine.TimerFadeIn.isActive());
        QVERIFY(!rig.engine.TimerSound2.isActive());
        QCOMPARE(rig.player.mode, TMediaPlayer::Mode::Stopped);
        QCOMPARE(rig.volume.word, kFull);
        QCOMPARE(rig.engine.SavedVolume, int(kFull)); // kept for a later restore
    }

    void withoutCustomVolumeTheVolumeIsNeverTouched()
    {
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        // A fade time and a volume are set, but without SoundCustVol they are ignored: no fade
        // timer runs, nothing is written, and nothing is saved.
        alarm.SoundFadeIn = 10;
        alarm.SoundVolume = 30;
        alarm.SoundTimes = 2;
        rig.engine.SavedVolume = kNoSavedVolume;
        rig.engine.PlayAlarmSound(alarm);
        QVERIFY(!rig.engine.TimerFadeIn.isActive());
        RunRepeats(rig, 3);
        rig.engine.StopAlarmSound();
        rig.engine.RestoreAlarmVolume();
        QVERIFY(rig.volume.set.empty());
        QCOMPARE(rig.engine.SavedVolume, kNoSavedVolume);
    }

    void withoutVolumeControlThePlayGoesOn()
    {
        Rig rig;
        // The fake volume reports that it has no control. The play still happens once, no level is
        // written, and GetWaveVolume reads 0.
        rig.volume.hasControl = false;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundCustVol = true;
        alarm.SoundVolume = 40;
        rig.engine.PlayAlarmSound(alarm);
        QCOMPARE(RunRepeats(rig, 3).startTicks.size(), size_t(1));
        QVERIFY(rig.volume.set.empty());
        QCOMPARE(rig.engine.GetWaveVolume(), 0u);
    }

    void aSecondAlarmTakesOver()
    {
        Rig rig;
        TAlRecord first = Alarm(m_wav);
        // The first alarm loops with a 5 s fade; the second plays twice with no pause.
        first.SoundLoop = true;
        first.SoundCustVol = true;
        first.SoundVolume = 80;
        first.SoundFadeIn = 5;
        rig.engine.PlayAlarmSound(first);
        rig.engine.TimerSound2Timer();
        QCOMPARE(rig.player.started, QStringList{m_wav});

        TAlRecord second = Alarm(m_other);
        second.SoundTimes = 2;
        second.SoundPause = 0;
        rig.engine.PlayAlarmSound(second);
        // The first alarm's play was stopped and the second's began; the first's fade runs on,
        // since the second has none.
        QCOMPARE(rig.player.stops, 1);
        QCOMPARE(rig.player.started, (QStringList{m_wav, m_other}));
        QVERIFY(rig.engine.TimerFadeIn.isActive());
        // The runner stops when the repeat timer does, after the second alarm's two plays, even
        // though the first alarm's fade timer may still run.
        const Run run = RunRepeats(rig, 3);
        QCOMPARE(rig.player.started, (QStringList{m_wav, m_other, m_other}));
        QVERIFY(!rig.engine.TimerSound2.isActive());
        QCOMPARE(int(run.startTicks.size()), 2);
    }

    void aSecondCustomVolumeStillPutsBackTheUsersVolume()
    {
        Rig rig;
        rig.volume.word = 0x30003000u;
        TAlRecord first = Alarm(m_wav);
        first.SoundCustVol = true;
        first.SoundVolume = 40;
        // The saved value is cleared before each alarm, yet the restore after the second alarm
        // must bring back the user's 0x30003000, not the first alarm's 40 %.
        rig.engine.SavedVolume = kNoSavedVolume;
        rig.engine.PlayAlarmSound(first);
        RunRepeats(rig, 3);
        // No window put the volume back; the next alarm comes.
        TAlRecord second = first;
        second.SoundVolume = 70;
        rig.engine.SavedVolume = kNoSavedVolume;
        rig.engine.PlayAlarmSound(second);
        QCOMPARE(rig.volume.word, TAlarmSoundEngine::VolumeWord(70));
        rig.engine.StopAlarmSound();
        rig.engine.RestoreAlarmVolume();
        QCOMPARE(rig.volume.word, 0x30003000u);
    }

    void aMissingFileStillCountsItsPlays()
    {
        Rig rig;
        // The file does not exist, so the player is never given it, yet the three plays and their
        // pauses are still counted out.
        TAlRecord alarm = Alarm(m_dir.filePath(QStringLiteral("deleted.wav")));
        alarm.SoundTimes = 3;
        alarm.SoundPause = 1;
        rig.engine.PlayAlarmSound(alarm);
        const Run run = RunRepeats(rig, 3);
        QVERIFY(rig.player.started.isEmpty());
        QVERIFY(!rig.engine.TimerSound2.isActive());
        // Three silent plays with two one-second pauses.
        QVERIFY2(run.ticks >= 40 && run.ticks <= 46, qPrintable(QString::number(run.ticks)));
    }

    void anUnplayableFileIsReportedOnce()
    {
        // Made like the other test files, four bytes of "RIFF". The expectation is three handovers
        // to the player and a single Critical box naming the file.
        const QString broken = MakeFile(QStringLiteral("broken.wav"));
        Rig rig;
        TAlRecord alarm = Alarm(broken);
        alarm.SoundTimes = 3;
        rig.engine.PlayAlarmSound(alarm);
        RunRepeats(rig, 3);
        QCOMPARE(rig.player.started, (QStringList{broken, broken, broken}));
        QVERIFY(!rig.engine.TimerSound2.isActive());
        // Pending events are run first, so a box that is posted rather than shown at once is
        // counted too.
        QCoreApplication::processEvents();
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        QVERIFY(MessageBoxHook::History().front().text.contains(QStringLiteral("broken.wav")));
        QCOMPARE(MessageBoxHook::History().front().icon, QMessageBox::Critical);
    }

    void aRefusedUnmuteStopsEverything()
    {
        Rig rig;
        // The fake mute fails with code 5 on any call. A preview already playing lets the test see
        // that it is stopped.
        rig.mute.error = 5;
        rig.player.mode = TMediaPlayer::Mode::Playing; // a preview plays
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundCustVol = true;
        alarm.SoundVolume = 40;
        try {
            rig.engine.PlayAlarmSound(alarm);
            QFAIL("no error raised");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("SetMasterMuteValue failure, multimedia system error #5"));
        }
        QCOMPARE(rig.player.stops, 1);
        QVERIFY(!rig.engine.TimerSound2.isActive());
        QVERIFY(rig.volume.set.empty());
        // The engine asked only once, to unmute, and gave up after the failure.
        QCOMPARE(rig.mute.calls, std::vector<bool>{false});
    }

    void playSoundFileOnlyWhenThePlayerIsFree_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("plays");
        const int stopped = int(TMediaPlayer::Mode::Stopped);
        QTest::addRow("free") << stopped << true << true << true;
        // With the player free, an empty name still returns true but starts nothing. The system
        // test's Record loop uses such a call to ask whether the player is free.
        QTest::addRow("free, empty name") << stopped << false << true << false;
        QTest::addRow("playing") << int(TMediaPlayer::Mode::Playing) << true << false << false;
        // NotReady counts as busy, like Playing: false is returned and nothing starts.
        QTest::addRow("opening") << int(TMediaPlayer::Mode::NotReady) << true << false << false;
    }
    void playSoundFileOnlyWhenThePlayerIsFree()
    {
        QFETCH(int, mode);
        QFETCH(bool, named);
        QFETCH(bool, result);
        QFETCH(bool, plays);
        Rig rig;
        rig.player.mode = TMediaPlayer::Mode(mode);
        QCOMPARE(rig.engine.PlaySoundFile(named ? m_wav : QString()), result);
        QCOMPARE(rig.player.started.size(), plays ? 1 : 0);
    }

    void stoppingThePlayerLeavesTheRepetitionRunning()
    {
        Rig rig;
        TAlRecord alarm = Alarm(m_wav);
        alarm.SoundTimes = 2;
        alarm.SoundPause = 0;
        rig.engine.PlayAlarmSound(alarm);
        rig.engine.TimerSound2Timer();
        // StopPlayer clears the player's file but leaves the repeat timer running, so the second
        // play still starts later.
        rig.engine.StopPlayer();
        QCOMPARE(rig.player.fileName, QString());
        QVERIFY(rig.engine.TimerSound2.isActive());
        RunRepeats(rig, 3);
        QCOMPARE(rig.player.started.size(), 2);
    }

    void installsItselfAsTheProgramsEngine()
    {
        {
            Rig rig;
            // Installs the rig's engine as the one AlarmSound() returns until the rig is
            // destroyed.
            SetAlarmSound(&rig.engine);
            QCOMPARE(&AlarmSound(), static_cast<TAlarmSound*>(&rig.engine));
        }
        // Gone with the engine, the silent one is back.
        AlarmSound().PlayAlarmSound(Alarm(m_wav));
    }
};

// QTEST_MAIN provides main, creates the application object and runs the slots above.
QTEST_MAIN(SoundEngineTest)
#include "test_soundengine.moc"
