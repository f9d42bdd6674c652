// The Debian package: built with cpack from this build, its files and its desktop metadata
// pass the distribution's validators.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Result
{
    bool ok = false;
    QString output;
};

Result Run(const QString& program, const QStringList& args, int timeoutMs)
{
    Result result;
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable()) {
        result.output = program + QStringLiteral(" is not installed (see scripts/packages.txt)");
        return result;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(2000);
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    result.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

} // namespace

class PackageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_package;  // the .deb
    QString m_contents; // the package unpacked

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const QString build = qEnvironmentVariable("QUORVEL_BUILD_DIR");
        const Result built =
            Run(qEnvironmentVariable("QUORVEL_CPACK"),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"),
                 m_work.filePath(QStringLiteral("out"))},
                240000);
        QVERIFY2(built.ok, qPrintable(built.output));
        const QStringList debs = QDir(m_work.filePath(QStringLiteral("out")))
                                     .entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_package = m_work.filePath(QStringLiteral("out/") + debs.first());
        m_contents = m_work.filePath(QStringLiteral("contents"));
        const Result unpacked =
            Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_contents}, 60000);
        QVERIFY2(unpacked.ok, qPrintable(unpacked.output));
    }

    // The dependencies come from the libraries the binaries really use.
    void dependsOnTheLibrariesUsed()
    {
        const Result depends =
            Run(QStringLiteral("dpkg-deb"),
                {QStringLiteral("--field"), m_package, QStringLiteral("Depends")}, 30000);
        QVERIFY2(depends.ok, qPrintable(depends.output));
        // libcap2-bin: setcap, which the postinst runs to let the wake helper wake the computer
        for (const char* library : {"libc6", "libqt6core6", "libqt6widgets6", "libqt6multimedia6",
                                    "libasound2", "libx11-6", "libcap2-bin"}) {
            QVERIFY2(depends.output.contains(QLatin1String(library)), qPrintable(depends.output));
        }
    }

    void wakeHelperCapability_data()
    {
        QTest::addColumn<QStringList>("runner"); // what dpkg runs under
        QTest::addColumn<bool>("capable");       // whether setcap can succeed there
        QTest::addRow("root") << QStringList() << true;
        // as where root may not set file capabilities, in some containers
        QTest::addRow("root without CAP_SETFCAP")
            << QStringList{"setpriv", "--inh-caps=-setfcap", "--bounding-set=-setfcap"} << false;
    }

    // Installed from the package, the wake helper gets its capability from the postinst; where it
    // cannot, the installation still succeeds and says what the computer will not do.
    void wakeHelperCapability()
    {
        QFETCH(QStringList, runner);
        QFETCH(bool, capable);
        if (geteuid() != 0) {
            QSKIP("only root can give a file a capability, as the package's postinst does");
        }
        // A private root for dpkg: the postinst runs outside it without chroot, told where the
        // root is by DPKG_ROOT.
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString root = work.filePath(QStringLiteral("root"));
        const QString admin = root + QStringLiteral("/var/lib/dpkg");
        QVERIFY(QDir().mkpath(admin + QStringLiteral("/info")));
        QVERIFY(QDir().mkpath(admin + QStringLiteral("/updates")));
        QFile status(admin + QStringLiteral("/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.close();
        const QStringList dpkg{"dpkg",
                               "--force-script-chrootless",
                               "--force-depends",
                               "--force-not-root",
                               "--instdir=" + root,
                               "--admindir=" + admin,
                               "--log=" + work.filePath(QStringLiteral("dpkg.log")),
                               "-i",
                               m_package};
        const QStringList command = runner + dpkg;
        const Result installed = Run(command.first(), command.mid(1), 120000);
        QVERIFY2(installed.ok, qPrintable(installed.output));
        const QString helper = root + QStringLiteral("/usr/lib/quorvel/quorvel-wake");
        struct stat file = {};
        QCOMPARE(stat(QFile::encodeName(helper).constData(), &file), 0);
        QCOMPARE(file.st_mode & 07777, mode_t(0755)); // runnable by all, not setuid
        const Result capability = Run(QStringLiteral("getcap"), {helper}, 30000);
        QVERIFY2(capability.ok, qPrintable(capability.output));
        QCOMPARE(capability.output.contains(QLatin1String("cap_wake_alarm=ep")), capable);
        QCOMPARE(installed.output.contains(
                     QLatin1String("without it Quorvel cannot wake the computer for alarms")),
                 !capable);
    }

    void validators_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args"); // "<pkg>" is the .deb, "<root>" the unpacked tree
        QTest::addRow("desktop entry")
            << "desktop-file-validate"
            << QStringList{"<root>/usr/share/applications/org.quorvel.Quorvel.desktop"};
        QTest::addRow("appstream metadata")
            << "appstreamcli"
            << QStringList{"validate", "--no-net",
                           "<root>/usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml"};
        QTest::addRow("package") << "lintian"
                                 << QStringList{"--fail-on", "error", "--no-tag-display-limit",
                                                "<pkg>"};
    }

    void validators()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        for (QString& arg : args) {
            arg.replace(QStringLiteral("<pkg>"), m_package);
            arg.replace(QStringLiteral("<root>"), m_contents);
        }
        const Result result = Run(tool, args, 240000);
        QVERIFY2(result.ok, qPrintable(result.output));
        // What the validators said, for whoever reads the log.
        if (!result.output.trimmed().isEmpty()) {
            qInfo("%s", qPrintable(result.output.trimmed()));
        }
    }
};

QTEST_GUILESS_MAIN(PackageTest)

#include "test_package.moc"
