// Starting an alarm's program: exactly the arguments given, in the folder given, in a session of
// its own with no signal ignored, a failure reported, and no zombie left when it ends.

#include "platform/Launcher.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace qv;

namespace {

// Writes what it was started with, one item a line, then ends.
constexpr char kReporter[] = "#!/bin/sh\n"
                             "out=\"$1\"; shift\n"
                             "{ echo \"$$\"; pwd; cut -d' ' -f6 /proc/$$/stat;\n"
                             "  grep '^SigIgn' /proc/$$/status | cut -f2;\n"
                             "  for a in \"$@\"; do echo \"[$a]\"; done; } > \"$out.part\"\n"
                             "mv \"$out.part\" \"$out\"\n";

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void startsExactlyWhatItIsGiven()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("report.sh"));
        test::WriteFile(script, kReporter);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString folder = dir.filePath(QStringLiteral("work dir"));
        QVERIFY(QDir().mkpath(folder));
        const QString out = dir.filePath(QStringLiteral("out.txt"));

        // What we ignore, a program started fresh must not.
        const auto previous = std::signal(SIGPIPE, SIG_IGN);
        TDesktopLauncher launcher;
        const QStringList arguments = {out, QStringLiteral("two words"),
                                       QStringLiteral("$(touch pwned) ; `id` \"q\" 'x'"), QString(),
                                       QStringLiteral("Grüße")};
        QVERIFY(launcher.StartDetached(script, arguments, folder));
        std::signal(SIGPIPE, previous);

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        const QStringList lines = QString::fromUtf8(test::ReadFile(out)).split(u'\n');
        QVERIFY2(lines.size() >= 8, qPrintable(lines.join(u'|')));
        const QString pid = lines[0];
        QCOMPARE(lines[1], folder);
        QVERIFY2(lines[2] == pid, "the program leads a session of its own");
        const quint64 ignored = lines[3].toULongLong(nullptr, 16);
        QVERIFY2(!(ignored & (quint64(1) << (SIGPIPE - 1))), qPrintable(lines[3]));
        QCOMPARE(lines.mid(4, 4),
                 (QStringList{QStringLiteral("[two words]"),
                              QStringLiteral("[$(touch pwned) ; `id` \"q\" 'x']"),
                              QStringLiteral("[]"), QString::fromUtf8("[Grüße]")}));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned")));

        // Reaped once it has ended: no zombie stays in the process table.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/proc/") + pid), 10000);
    }

    void findsAProgramByItsName()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        TDesktopLauncher launcher;
        QVERIFY(launcher.StartDetached(
            QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo ok > \"$0\""), out},
            dir.path()));
        QTRY_COMPARE_WITH_TIMEOUT(test::ReadFile(out), QByteArray("ok\n"), 10000);
    }

    void failureIsReported_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::addRow("missing program") << "/nonexistent/program"
                                         << "/";
        QTest::addRow("not executable") << "plain.txt"
                                        << "/";
        QTest::addRow("missing folder") << "/bin/true"
                                        << "/nonexistent/folder";
    }

    void failureIsReported()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        if (!program.startsWith(u'/')) {
            program = dir.filePath(program);
            test::WriteFile(program, "#!/bin/sh\n");
        }
        TDesktopLauncher launcher;
        QVERIFY(!launcher.StartDetached(program, {}, folder));
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "test_launcher.moc"
