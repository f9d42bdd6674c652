// Alarm sounds through a real sound server: the test starts a private PulseAudio with a null
// sink, plays generated sound files through the program's engine and records what arrives.
#include "support/PulseServer.h"

#include "editor/AlarmSoundEngine.h"
#include "platform/MasterMute.h"
#include "platform/MessageBox.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;
using qv::test::Burst;
using qv::test::FindBursts;
using qv::test::PulseServer;

class SoundSystemTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseServer> m_pulse;
    QTemporaryDir m_dir;

    // A 440 Hz tone at half amplitude, half a second unless told.
    QString MakeTone(const QString& name, const QString& seconds = QStringLiteral("0.5"))
    {
        const QString path = m_dir.filePath(name);
        QProcess sox;
        sox.start(QStringLiteral("sox"),
                  {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                   QStringLiteral("-c"), QStringLiteral("2"), path, QStringLiteral("synth"),
                   seconds, QStringLiteral("sine"), QStringLiteral("440"), QStringLiteral("vol"),
                   QStringLiteral("0.5")});
        if (!sox.waitForFinished(20000) || sox.exitCode() != 0) {
            return {};
        }
        return path;
    }

    // Plays the alarm and records until its last play has ended.
    std::vector<Burst> Record(TAlarmSoundEngine& engine, const TAlRecord& alarm)
    {
        m_pulse->StartRecording();
        engine.SavedVolume = kNoSavedVolume;
        engine.PlayAlarmSound(alarm);
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() &&
               (engine.TimerSound2.isActive() || !engine.PlaySoundFile(QString()))) {
            QTest::qWait(20);
        }
        m_pulse->RecordFurther(500);
        return FindBursts(m_pulse->StopRecording());
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()) {
            QSKIP("sox is not installed: no test sounds can be made");
        }
        QVERIFY(m_dir.isValid());
        // The server must run before the first sound object exists, so that ours is used.
        m_pulse = std::make_unique<PulseServer>();
        if (!m_pulse->StartError().isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("the sound server cannot start: ") +
                             m_pulse->StartError()));
        }
        MessageBoxHook::AnswerAutomatically(true);
    }
    void cleanupTestCase() { m_pulse.reset(); }

    void repeatsArriveAsSeparateBursts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<bool>("replacedAfter"); // by a one-second tone, after being prepared
        QTest::addRow("wave") << QStringLiteral("tone.wav") << false << false;
        QTest::addRow("mp3") << QStringLiteral("tone.mp3") << false << false;
        QTest::addRow("wave, prepared") << QStringLiteral("ready.wav") << true << false;
        QTest::addRow("mp3, prepared") << QStringLiteral("ready.mp3") << true << false;
        QTest::addRow("prepared, then replaced") << QStringLiteral("swapped.wav") << true << true;
    }
    void repeatsArriveAsSeparateBursts()
    {
        QFETCH(QString, file);
        QFETCH(bool, prepared);
        QFETCH(bool, replacedAfter);
        QString tone = MakeTone(file);
        QVERIFY2(!tone.isEmpty(), "sox could not make the test sound");
        // A muted speaker line is switched on before the alarm plays.
        QVERIFY(!m_pulse
                     ->Pactl({QStringLiteral("set-sink-mute"), QStringLiteral("nullsink"),
                              QStringLiteral("1")})
                     .isEmpty());

        TAlarmSoundEngine engine;
        TAlRecord alarm;
        alarm.SoundEn = true;
        alarm.SoundFile = tone;
        alarm.SoundTimes = 3;
        alarm.SoundPause = 1;
        if (prepared) {
            engine.PrepareAlarmSound(alarm);
            QTRY_VERIFY_WITH_TIMEOUT(engine.SoundPrepared(tone), 10000);
        }
        if (replacedAfter) {
            // The file that plays is the one on disk, not what was decoded before.
            QFile::remove(tone);
            QCOMPARE(MakeTone(file, QStringLiteral("1.0")), tone);
            QVERIFY(!engine.SoundPrepared(tone));
        }
        const int shortest = replacedAfter ? 850 : 350;
        const int longest = replacedAfter ? 1300 : 700;
        const std::vector<Burst> bursts = Record(engine, alarm);

        QVERIFY(m_pulse->Pactl({QStringLiteral("get-sink-mute"), QStringLiteral("nullsink")})
                    .contains("no"));
        QString seen;
        for (const Burst& burst : bursts) {
            seen += QStringLiteral("%1-%2 ms at %3; ")
                        .arg(burst.startMs)
                        .arg(burst.endMs)
                        .arg(burst.level);
        }
        QVERIFY2(bursts.size() == 3, qPrintable(seen));
        for (size_t i = 0; i < bursts.size(); ++i) {
            const int length = bursts[i].endMs - bursts[i].startMs;
            QVERIFY2(length >= shortest && length <= longest, qPrintable(seen));
            QVERIFY2(bursts[i].level > 0.25, qPrintable(QString::number(bursts[i].level)));
            if (i > 0) {
                // A second of pause after the end of each play, give or take the ticks, plus
                // the next play's start-up: on a busy machine that can take several hundred
                // ms, more when the media layer has to start the play again.
                const int gap = bursts[i].startMs - bursts[i - 1].endMs;
                QVERIFY2(gap >= 900 && gap <= 2000, qPrintable(QString::number(gap)));
            }
        }
    }

    void customVolumeScalesTheLevel()
    {
        const QString tone = MakeTone(QStringLiteral("level.wav"));
        QVERIFY(!tone.isEmpty());
        TAlarmSoundEngine engine;
        TAlRecord alarm;
        alarm.SoundEn = true;
        alarm.SoundFile = tone;
        alarm.SoundTimes = 1;
        const std::vector<Burst> full = Record(engine, alarm);
        QCOMPARE(int(full.size()), 1);

        alarm.SoundCustVol = true;
        alarm.SoundVolume = 40;
        const std::vector<Burst> quiet = Record(engine, alarm);
        QCOMPARE(int(quiet.size()), 1);
        const double ratio = quiet[0].level / full[0].level;
        QVERIFY2(ratio > 0.36 && ratio < 0.44, qPrintable(QString::number(ratio)));

        // Putting the volume back makes the next play as loud as before.
        engine.RestoreAlarmVolume();
        alarm.SoundCustVol = false;
        const std::vector<Burst> again = Record(engine, alarm);
        QCOMPARE(int(again.size()), 1);
        QVERIFY(std::abs(again[0].level / full[0].level - 1.0) < 0.05);
    }

    void theSpeakersSwitchIsTheSinksMute()
    {
        const QStringList ask{QStringLiteral("get-sink-mute"), QStringLiteral("nullsink")};
        TAlsaMasterMute speakers;
        QCOMPARE(speakers.SetMute(true), 0);
        QVERIFY(m_pulse->Pactl(ask).contains("yes"));
        QCOMPARE(speakers.SetMute(false), 0);
        QVERIFY(m_pulse->Pactl(ask).contains("no"));

        // Kept open while an alarm is near, the mixer still undoes a mute set since by someone
        // else, each time.
        speakers.KeepReady(true);
        for (int night = 0; night < 3; ++night) {
            QVERIFY(!m_pulse
                         ->Pactl({QStringLiteral("set-sink-mute"), QStringLiteral("nullsink"),
                                  QStringLiteral("1")})
                         .isEmpty());
            QVERIFY(m_pulse->Pactl(ask).contains("yes"));
            QCOMPARE(speakers.SetMute(false), 0);
            QVERIFY(m_pulse->Pactl(ask).contains("no"));
        }
        speakers.KeepReady(false);

        // Where no mixer can be reached there is nothing to switch, and that is no error.
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        const int unreachable = speakers.SetMute(false);
        qputenv("PULSE_SERVER", server);
        QCOMPARE(unreachable, 0);
    }

    void aDamagedFileIsReportedOnceAndItsRepeatsRunOut()
    {
        const QString broken = m_dir.filePath(QStringLiteral("broken.wav"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        MessageBoxHook::Clear();

        TAlarmSoundEngine engine;
        TAlRecord alarm;
        alarm.SoundEn = true;
        alarm.SoundFile = broken;
        alarm.SoundTimes = 3;
        const std::vector<Burst> bursts = Record(engine, alarm);
        QVERIFY(!engine.TimerSound2.isActive());
        QVERIFY(bursts.empty());
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        QVERIFY(MessageBoxHook::History().front().text.contains(QStringLiteral("broken.wav")));

        // Tried on its own, the file is reported once too.
        engine.StopAlarmSound();
        MessageBoxHook::Clear();
        QVERIFY(engine.PlaySoundFile(broken));
        QTRY_VERIFY_WITH_TIMEOUT(engine.PlaySoundFile(QString()), 5000);
        QTest::qWait(1000);
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
    }
};

QTEST_MAIN(SoundSystemTest)
#include "test_soundsystem.moc"
