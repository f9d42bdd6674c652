// The program's player as a front for the sound module: nothing is loaded before a sound is
// needed, the module is found where the program keeps its libraries, and without it every file
// fails to open with the reason, while the alarm around it runs its course.
#include "editor/AlarmSoundEngine.h"
#include "platform/MediaBackend.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "platform/OutputVolume.h"
#include "support/SoundFakes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

struct Reported
{
    QString fileName;
    QString error;
};

QString Maps()
{
    return QString::fromLatin1(ReadFile(QStringLiteral("/proc/self/maps")));
}

} // namespace

class MediaPlayerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sound;

    void MakeFile(const QString& relative, const QByteArray& content = "x")
    {
        const QString path = m_dir.filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        WriteFile(path, content);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MessageBoxHook::AnswerAutomatically(true);
        m_sound = m_dir.filePath(QStringLiteral("ring.wav"));
        WriteFile(m_sound, QByteArray(64, '\0'));
    }

    // Runs first: once any test below has loaded the module it stays mapped.
    void nothingLoadsBeforeASoundIsNeeded()
    {
        TQtMediaPlayer player;
        player.SetFileName(m_sound);
        QCOMPARE(player.GetMode(), TMediaPlayer::Mode::Stopped);
        player.Stop();
        player.Close();
        QVERIFY(player.LoadError().isEmpty());
        const QString maps = Maps();
        QVERIFY(!maps.contains(QLatin1String(kMediaModuleFileName)));
        QVERIFY(!maps.contains(QStringLiteral("libQt6Multimedia")));
    }

    void theModuleIsFoundBesideOrInstalled_data()
    {
        QTest::addColumn<QString>("folder"); // holds bin/, lib/quorvel/ with the files named
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected"); // relative to the folder
        const QString beside = QStringLiteral("bin/libQuorvelMedia.so");
        const QString installed = QStringLiteral("lib/quorvel/libQuorvelMedia.so");
        QTest::addRow("beside") << "b" << QStringList{beside, installed} << beside;
        QTest::addRow("installed") << "i" << QStringList{installed} << installed;
        QTest::addRow("neither") << "n" << QStringList{} << beside;
    }
    void theModuleIsFoundBesideOrInstalled()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(m_dir.filePath(folder + QStringLiteral("/bin"))));
        for (const QString& file : files) {
            MakeFile(folder + u'/' + file);
        }
        QCOMPARE(
            TQtMediaPlayer::FindModuleFileName(m_dir.filePath(folder + QStringLiteral("/bin"))),
            m_dir.filePath(folder + u'/' + expected));
    }

    void withoutTheModuleEveryOpenFailsWithTheReason_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("detail"); // part of the loader's reason
        const QString missing = m_dir.filePath(QStringLiteral("gone/libQuorvelMedia.so"));
        QTest::addRow("missing file") << missing << missing;
        const QString junk = m_dir.filePath(QStringLiteral("junk/libQuorvelMedia.so"));
        MakeFile(QStringLiteral("junk/libQuorvelMedia.so"), QByteArray(4096, '\x5a'));
        QTest::addRow("not a library") << junk << junk;
        // A real library, but not the sound module.
        QTest::addRow("no entry point") << BinDir() + QStringLiteral("/libClock.so")
                                        << QString::fromLatin1(kMediaModuleEntryPoint);
    }
    void withoutTheModuleEveryOpenFailsWithTheReason()
    {
        QFETCH(QString, module);
        QFETCH(QString, detail);
        TQtMediaPlayer player;
        player.SetModuleFileName(module);
        std::vector<Reported> reported;
        player.OnError = [&](const QString& fileName, const QString& error) {
            reported.push_back({fileName, error});
        };
        TStreamVolume volume([&player] { return player.Backend(); });

        player.SetFileName(m_sound);
        player.Open();
        player.Play();
        QCOMPARE(player.GetMode(), TMediaPlayer::Mode::Stopped);
        QCOMPARE(reported.size(), size_t(1));
        QCOMPARE(reported[0].fileName, m_sound);
        QVERIFY2(reported[0].error.startsWith(QStringLiteral("Sound is not available: ")),
                 qPrintable(reported[0].error));
        QVERIFY2(reported[0].error.contains(detail), qPrintable(reported[0].error));

        // The volume has no stream to act on, and the next try fails the same way.
        QCOMPARE(volume.GetVolume(), 0u);
        volume.SetVolume(kFullVolume);
        player.Stop();
        player.Close();
        player.Open();
        QCOMPARE(reported.size(), size_t(2));
        QCOMPARE(reported[1].error, reported[0].error);
        QCOMPARE(player.GetMode(), TMediaPlayer::Mode::Stopped);
    }

    // The alarm shows the reason once, its repeats run out and the player is free again.
    void anAlarmWithoutTheModuleIsReportedOnce()
    {
        TQtMediaPlayer player;
        player.SetModuleFileName(m_dir.filePath(QStringLiteral("gone/libQuorvelMedia.so")));
        TStreamVolume volume([&player] { return player.Backend(); });
        FakeMute mute;
        TAlarmSoundEngine engine(TSoundDevices{&player, &volume, &mute});
        MessageBoxHook::Clear();

        TAlRecord alarm;
        alarm.SoundEn = true;
        alarm.SoundFile = m_sound;
        alarm.SoundTimes = 3;
        alarm.SoundCustVol = true;
        alarm.SoundVolume = 40;
        alarm.SoundFadeIn = 2;
        engine.PlayAlarmSound(alarm);
        for (int tick = 0; tick < 1000 && engine.TimerSound2.isActive(); ++tick) {
            engine.TimerSound2Timer();
            engine.TimerFadeInTimer();
        }
        QVERIFY(!engine.TimerSound2.isActive());
        engine.RestoreAlarmVolume();
        QCoreApplication::processEvents();
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        const QString text = MessageBoxHook::History().front().text;
        QVERIFY2(text.contains(QStringLiteral("ring.wav")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Sound is not available")), qPrintable(text));
        QVERIFY(engine.PlaySoundFile(QString()));
    }

    // The built module loads on demand, and the stream's level is the output volume.
    void theModuleCarriesTheStreamVolume()
    {
        TQtMediaPlayer player;
        player.SetModuleFileName(BinDir() + u'/' + QLatin1String(kMediaModuleFileName));
        TStreamVolume volume([&player] { return player.Backend(); });
        QVERIFY2(player.Backend(), qPrintable(player.LoadError()));
        volume.SetVolume(TAlarmSoundEngine::VolumeWord(40));
        const std::uint32_t word = volume.GetVolume();
        QCOMPARE(word & 0xFFFFu, word >> 16);
        QVERIFY2(std::abs(int(word & 0xFFFFu) - 26214) <= 1, qPrintable(QString::number(word)));
        // The louder channel sets the level.
        volume.SetVolume(0xFFFFu);
        QCOMPARE(volume.GetVolume(), kFullVolume);
        QVERIFY(Maps().contains(QLatin1String(kMediaModuleFileName)));
    }
};

QTEST_MAIN(MediaPlayerTest)
#include "test_mediaplayer.moc"
