// Starting an alarm's program: exactly the arguments given, in the folder given, in a session of
// its own with no signal ignored, a failure reported, and no zombie left when it ends.

#include "platform/Launcher.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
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

    // A descriptor this process was handed without close-on-exec stays here: the program gets
    // stdin, stdout and stderr, and nothing else.
    void onlyStandardDescriptorsReachTheProgram_data()
    {
        QTest::addColumn<int>("wanted"); // the descriptor's number; -1 for the lowest free one
        QTest::addRow("the lowest free number") << -1;
        QTest::addRow("a high number") << 1000;
    }
    void onlyStandardDescriptorsReachTheProgram()
    {
        QFETCH(int, wanted);
        QTemporaryDir dir;
        int fd = ::open("/dev/null", O_RDONLY); // no O_CLOEXEC, as a shell hands it over
        QVERIFY(fd > STDERR_FILENO);
        if (wanted >= 0) {
            QCOMPARE(::dup2(fd, wanted), wanted);
            ::close(fd);
            fd = wanted;
        }
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        QVERIFY(!(::fcntl(fd, F_GETFD) & FD_CLOEXEC));

        // The shell looks for the descriptor in its own table; what it finds it tells by a
        // file's name, as a redirection would make the shell itself open descriptors.
        const QString out = dir.filePath(QStringLiteral("done"));
        TDesktopLauncher launcher;
        QVERIFY(launcher.StartDetached(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("[ -e /proc/$$/fd/$1 ] && touch \"$0.leaked\"; touch \"$0\""), out,
             QString::number(fd)},
            dir.path()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QVERIFY2(!QFile::exists(out + QStringLiteral(".leaked")),
                 qPrintable(QStringLiteral("descriptor %1 reached the program").arg(fd)));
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
