// Opening an alarm's file: a program is really started, in its own folder, with exactly the
// arguments written in its parameters and no shell in between; documents and addresses go to
// the desktop's application for them.
#include "firing/AlarmActionsSystem.h"
#include "platform/Launcher.h"
#include "platform/PowerRequests.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

class RecordingLauncher : public TLauncher
{
public:
    // Records the launch instead of starting anything; arguments are joined with "|" so blanks
    // inside one stay visible, e.g. "start /usr/bin/sh [-c|exit 0] in /usr/bin".
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString& workingDirectory) override
    {
        calls.append(QStringLiteral("start %1 [%2] in %3")
                         .arg(program, arguments.join(u'|'), workingDirectory));
        return true;
    }
    bool OpenUrl(const QUrl& url) override
    {
        calls.append(QStringLiteral("open ") + url.toString());
        return true;
    }
    QStringList calls;
};

// Returns false if the file cannot be opened or its permissions not set; the execute right decides
// later whether a script runs or opens as a document.
bool WriteText(const QString& path, const QByteArray& text, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text);
    file.close();
    // These permissions replace all others, so group and others get nothing.
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) {
        mode |= QFileDevice::ExeOwner;
    }
    return file.setPermissions(mode);
}

} // namespace

class OpenAlarmFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Not connected to any bus: nothing here may power anything down.
    TLogindPower m_noPower{QDBusConnection(QString())};

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void aProgramRunsWithLiteralArgumentsInItsFolder_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("arguments");
        // Empty parameters give no arguments at all, not one empty argument.
        QTest::addRow("none") << "" << QStringList{};
        QTest::addRow("quoted") << R"(--file "My Alarm.txt" 'x y')"
                                << QStringList{"--file", "My Alarm.txt", "x y"};
        // The semicolon arrives as an ordinary word of its own.
        QTest::addRow("command separator") << "; touch pwned" << QStringList{";", "touch", "pwned"};
        QTest::addRow("quoted command") << R"("; touch pwned")" << QStringList{"; touch pwned"};
        // Nothing is expanded: the text is split at blanks (quotes kept together) and each word
        // passed exactly as written.
        QTest::addRow("substitution and home")
            << "$(touch pwned) ~ $HOME" << QStringList{"$(touch", "pwned)", "~", "$HOME"};
    }
    void aProgramRunsWithLiteralArgumentsInItsFolder()
    {
        QFETCH(QString, parameters);
        QFETCH(QStringList, arguments);
        // A folder with a blank in its name, as users have them.
        const QString folder =
            m_dir.filePath(QStringLiteral("my tools ") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const QString record = m_dir.filePath(QStringLiteral("argv ") + QTest::currentDataTag());
        // The script's own name has a blank too.
        const QString script = folder + QStringLiteral("/record args.sh");
        // Writes its folder and then each argument on a line of its own; the last line marks
        // the record complete.
        QVERIFY(WriteText(script,
                          QStringLiteral("#!/bin/sh\n"
                                         "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                         "done; echo END; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                              .arg(record)
                              .toUtf8(),
                          true));

        // With no launcher given, the record appears only if the script actually runs.
        TSystemAlarmActions actions(nullptr, &m_noPower);
        actions.OpenAlarmFile(script, parameters, 0);

        // The script writes to a .tmp file and renames it, so the record is complete whenever it
        // exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        // The newline after END leaves an empty last element.
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.takeLast(), QStringLiteral("END"));
        // pwd -P prints the physical path, so comparing with the canonical folder checks the
        // working directory even through symbolic links in the temporary folder.
        QCOMPARE(lines.takeFirst(), QDir(folder).canonicalPath());
        QCOMPARE(lines, arguments);
        // No shell ever saw the parameters.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned")));
        // A shell started in the test's own folder would have left the file here.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    }

    void everythingElseOpensWithItsApplication_data()
    {
        QTest::addColumn<QString>("file"); // "@" stands for the test's folder
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("calls"); // "@" stands for the test's folder
        // With no file named nothing is called, even with parameters present.
        QTest::addRow("nothing named") << ""
                                       << "-x" << QStringList{};
        // Parameters are not passed when a document is opened: the call carries only its address.
        QTest::addRow("document") << "@/notes.txt"
                                  << "-x" << QStringList{"open file://@/notes.txt"};
        // Without the execute right a script is treated as a document.
        QTest::addRow("script without execute right")
            << "@/plain.sh"
            << "" << QStringList{"open file://@/plain.sh"};
        QTest::addRow("web address") << "https://example.org/a?b=c"
                                     << "" << QStringList{"open https://example.org/a?b=c"};
        QTest::addRow("mail address") << "mailto:me@example.org"
                                      << "" << QStringList{"open mailto:me@example.org"};
        QTest::addRow("program on the path")
            << "sh"
            << "-c 'exit 0'" << QStringList{"start /usr/bin/sh [-c|exit 0] in /usr/bin"};
        QTest::addRow("executable by path") << "@/run.sh"
                                            << "a b" << QStringList{"start @/run.sh [a|b] in @"};
    }
    void everythingElseOpensWithItsApplication()
    {
        QFETCH(QString, file);
        QFETCH(QString, parameters);
        QFETCH(QStringList, calls);
        // The canonical folder is needed because the launcher sees resolved paths.
        const QString folder = QDir(m_dir.path()).canonicalPath();
        QVERIFY(WriteText(folder + QStringLiteral("/notes.txt"), "remember\n", false));
        QVERIFY(WriteText(folder + QStringLiteral("/plain.sh"), "#!/bin/sh\n", false));
        QVERIFY(WriteText(folder + QStringLiteral("/run.sh"), "#!/bin/sh\n", true));
        RecordingLauncher launcher;
        TSystemAlarmActions actions(&launcher, &m_noPower);
        // Only the fetched copy of the row's text is changed.
        actions.OpenAlarmFile(file.replace(u'@', folder), parameters, 1);
        QCOMPARE(launcher.calls, calls.replaceInStrings(QStringLiteral("@"), folder));
    }
};

QTEST_MAIN(OpenAlarmFileTest)
#include "test_openalarmfile.moc"
