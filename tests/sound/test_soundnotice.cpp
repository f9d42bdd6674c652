// A ringing alarm whose sound cannot be played says so in its window, in one line, and nothing
// of it stays once the alarm is answered; the next alarm tries its sound again. Run twice: with
// no sound server at all, and with a real one killed while the sound plays.
#include "support/PulseServer.h"
#include "support/TestSupport.h"

#include "editor/AlarmSoundEngine.h"
#include "firing/OnAlarmWindow.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace qv;
using qv::test::PulseServer;

class SoundNoticeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseServer> m_pulse;
    QTemporaryDir m_dir;
    QString m_tone;
    bool m_killDuringSound = false;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()) {
            QSKIP("sox is not installed: no test sound can be made");
        }
        m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
        QProcess sox;
        sox.start(QStringLiteral("sox"),
                  {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                   QStringLiteral("-c"), QStringLiteral("2"), m_tone, QStringLiteral("synth"),
                   QStringLiteral("2"), QStringLiteral("sine"), QStringLiteral("440"),
                   QStringLiteral("vol"), QStringLiteral("0.5")});
        QVERIFY(sox.waitForFinished(20000) && sox.exitCode() == 0);

        // Decided before the first sound object exists: the media layer looks for its server
        // once.
        m_killDuringSound = qgetenv("QUORVEL_TEST_SOUND_SERVER") == "killed";
        if (m_killDuringSound) {
            m_pulse = std::make_unique<PulseServer>();
            if (!m_pulse->StartError().isEmpty()) {
                QSKIP(qPrintable(QStringLiteral("the sound server cannot start: ") +
                                 m_pulse->StartError()));
            }
        } else {
            qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") +
                                                      m_dir.filePath(QStringLiteral("none"))));
        }
        MessageBoxHook::AnswerAutomatically(true);
    }

    void theRingingWindowTellsWhyItIsSilent()
    {
        TAlarmSoundEngine engine;
        SetAlarmSound(&engine);
        TfrmOnAlarm window;
        TellSoundFailuresIn(window, engine);
        MessageBoxHook::Clear();
        TAlRecord alarm;
        alarm.SoundEn = true;
        alarm.SoundFile = m_tone;
        alarm.SoundLoop = true;

        // The second alarm rings after the first was answered: it tries again, and tells again.
        for (int ring = 1; ring <= 2; ++ring) {
            window.SetMessageText(QStringLiteral("Tea"));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            engine.PlayAlarmSound(alarm);
            if (m_killDuringSound && ring == 1) {
                // Heard first, so the server goes during the sound, not before it.
                m_pulse->StartRecording();
                QVERIFY(m_pulse->RecordFurther(500));
                const std::vector<double> levels = m_pulse->StopRecording();
                QVERIFY2(
                    std::any_of(levels.begin(), levels.end(), [](double l) { return l > 0.1; }),
                    "the sound was not heard before the server went");
                QVERIFY(window.SoundNotice().isEmpty());
                m_pulse->Kill();
            }

            QTRY_VERIFY_WITH_TIMEOUT(!window.SoundNotice().isEmpty(), 15000);
            const auto* label = window.findChild<QLabel*>(QStringLiteral("lbSoundNotice"));
            QVERIFY(label && label->isVisible());
            QVERIFY2(
                window.SoundNotice().startsWith(QStringLiteral("The sound could not be played")),
                qPrintable(window.SoundNotice()));
            if (!m_killDuringSound) {
                QVERIFY2(window.SoundNotice().contains(QStringLiteral("sound server")),
                         qPrintable(window.SoundNotice()));
            }
            // One line, inside the window.
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
            QVERIFY(label->height() < 2 * label->fontMetrics().lineSpacing());
            QVERIFY(window.rect().contains(label->geometry()));
            if (ring == 1) {
                const QString folder = qv::test::BinDir() + QStringLiteral("/../screenshots");
                QDir().mkpath(folder);
                window.grab().save(folder + (m_killDuringSound
                                                 ? QStringLiteral("/onalarm-sound-lost.png")
                                                 : QStringLiteral("/onalarm-no-sound-server.png")));
            }

            window.PressOK();
            QVERIFY(!window.isVisible());
            QVERIFY(window.SoundNotice().isEmpty());
            QVERIFY(!label->isVisible());
            // Reports still on their way from the media layer find nobody waiting for them.
            QTest::qWait(300);
            QCOMPARE(MessageBoxHook::History().size(), size_t(0));
        }
        SetAlarmSound(nullptr);
    }
};

QTEST_MAIN(SoundNoticeTest)
#include "test_soundnotice.moc"
