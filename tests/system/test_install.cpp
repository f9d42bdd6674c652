// The installed program: `cmake --install` into a scratch prefix, then the installed quorvel
// started with a fresh home finds its library and data there, starts at login from there, and
// never writes below the prefix.
#include "platform/Autostart.h"
#include "support/ProgramProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <unistd.h>

using namespace qv::test;

namespace {

// Runs a command to its end; false (with its output in the message) unless it exits with 0.
bool Run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
         QString* output, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(2000);
    }
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString ReadText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dest;
    QString m_prefix; // the installed tree: DESTDIR + /usr

private slots:
    void initTestCase()
    {
        QVERIFY(m_dest.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_dest.filePath(QStringLiteral("root")));
        QString output;
        QVERIFY2(Run(qEnvironmentVariable("QUORVEL_CMAKE"),
                     {QStringLiteral("--install"), qEnvironmentVariable("QUORVEL_BUILD_DIR"),
                      QStringLiteral("--prefix"), QStringLiteral("/usr")},
                     env, &output),
                 qPrintable(output));
        m_prefix = QFileInfo(m_dest.filePath(QStringLiteral("root/usr"))).canonicalFilePath();
        QVERIFY(!m_prefix.isEmpty());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : {
                 "bin/quorvel",
                 "lib/quorvel/libClock.so",
                 "lib/quorvel/libQuorvelMedia.so",
                 "lib/quorvel/quorvel-wake",
                 "share/quorvel/Readme.txt",
                 "share/quorvel/Sounds/Chime.wav",
                 "share/quorvel/skins/Gold/skin.ini",
                 "share/quorvel/translations/quorvel_de.qm",
                 "share/applications/org.quorvel.Quorvel.desktop",
                 "share/metainfo/org.quorvel.Quorvel.metainfo.xml",
                 "share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg",
                 "share/icons/hicolor/16x16/apps/org.quorvel.Quorvel.png",
                 "share/icons/hicolor/256x256/apps/org.quorvel.Quorvel.png",
                 "share/man/man1/quorvel.1.gz",
                 "share/doc/quorvel/copyright",
             }) {
            QTest::addRow("%s", path) << QString::fromLatin1(path);
        }
    }

    void layout()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(m_prefix + u'/' + path).isFile(), qPrintable(path));
    }

    // Installed by root, the wake helper may set the wake-up alarm, and nothing more.
    void wakeHelperGetsItsCapability()
    {
        if (geteuid() != 0) {
            QSKIP("only root can give a file a capability");
        }
        const QString helper = m_prefix + QStringLiteral("/lib/quorvel/quorvel-wake");
        QString output;
        QVERIFY2(Run(QStringLiteral("getcap"), {helper}, QProcessEnvironment::systemEnvironment(),
                     &output),
                 qPrintable(output));
        QVERIFY2(output.trimmed().endsWith(QLatin1String(" cap_wake_alarm=ep")), qPrintable(output));
        const QFileInfo info(helper);
        QCOMPARE(int(info.permissions() & (QFile::ExeOther | QFile::WriteOther)),
                 int(QFile::ExeOther));
    }

    // Started in a Wayland session whose compositor is out of reach but whose X server answers,
    // the program runs through X: the tray clock shows, drawn by the installed library.
    void installedProgramFindsItsFiles()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        ProgramRun run = PrepareRun(tmp, display.Display());
        run.executable = m_prefix + QStringLiteral("/bin/quorvel");
        run.env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        run.env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("quorvel-test-none"));
        // Help opens the read-me through xdg-open; this one notes what it was asked to open.
        const QString opened = tmp.filePath(QStringLiteral("opened.txt"));
        const QString fakeBin = tmp.filePath(QStringLiteral("fakebin"));
        QVERIFY(QDir().mkpath(fakeBin));
        {
            QFile script(fakeBin + QStringLiteral("/xdg-open"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$QUORVEL_TEST_OPENED\"\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        run.env.insert(QStringLiteral("QUORVEL_TEST_OPENED"), opened);
        run.env.insert(QStringLiteral("PATH"),
                       fakeBin + u':' + run.env.value(QStringLiteral("PATH")));

        const QStringList before = FolderState(m_prefix);
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));

        const QString clock =
            WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel clock$"));
        QVERIFY2(!clock.isEmpty(), "the tray clock did not appear");
        const QString maps = ReadText(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY2(maps.contains(m_prefix + QStringLiteral("/lib/quorvel/libClock.so")),
                 "the installed tray-clock library is not the one loaded");
        // The sound libraries wait for the first sound.
        QVERIFY2(!maps.contains(QStringLiteral("libQuorvelMedia.so")) &&
                     !maps.contains(QStringLiteral("libQt6Multimedia")),
                 "the sound libraries are loaded while nothing plays");

        // Help shows the installed read-me.
        XdoTool(display.Display(), {QStringLiteral("mousemove"), QStringLiteral("--window"), clock,
                                    QStringLiteral("5"), QStringLiteral("5"),
                                    QStringLiteral("click"), QStringLiteral("1")});
        const QString main = WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel$"));
        QVERIFY2(!main.isEmpty(), "the main window did not open");
        const QString readme =
            QUrl::fromLocalFile(m_prefix + QStringLiteral("/share/quorvel/Readme.txt")).toString();
        QDeadlineTimer deadline(15000);
        while (!ReadText(opened).contains(readme) && !deadline.hasExpired()) {
            XdoTool(display.Display(),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), main});
            XdoTool(display.Display(), {QStringLiteral("key"), QStringLiteral("F1")});
            QTest::qWait(300);
        }
        QVERIFY2(ReadText(opened).contains(readme), qPrintable(ReadText(opened)));

        // The login entry starts the installed program.
        const QString entry =
            ReadText(tmp.filePath(QStringLiteral("config/autostart/Tarnwick.desktop")));
        QVERIFY2(entry.contains(QStringLiteral("\nExec=") +
                                qv::Autostart::ExecValue(run.executable) + u'\n'),
                 qPrintable(entry));

        QCOMPARE(StopWith(program, SIGTERM), 0);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(!errors.contains(QStringLiteral("Wayland")), qPrintable(errors));
        // It found its wake helper (which may still say this computer cannot be woken).
        QVERIFY2(!errors.contains(QStringLiteral("quorvel-wake is not installed")),
                 qPrintable(errors));
        QCOMPARE(FolderState(m_prefix), before);
        QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("config/Quorvel/Quorvel.ini"))).isFile());
    }

    // A config home that is gone sends a portable copy's files beside it; an installed copy
    // keeps them in the home folder instead, never below the prefix.
    void installedProgramWithAConfigHomeThatIsGone()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        ProgramRun run = PrepareRun(tmp);
        run.executable = m_prefix + QStringLiteral("/bin/quorvel");
        run.env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("gone")));
        const QStringList before = FolderState(m_prefix);
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        const QString settings = tmp.filePath(QStringLiteral("home/.config/Quorvel/Quorvel.ini"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settings).isFile(), 15000);
        QCOMPARE(StopWith(program, SIGTERM), 0);
        QCOMPARE(FolderState(m_prefix), before);
    }
};

QTEST_GUILESS_MAIN(InstallTest)

#include "test_install.moc"
