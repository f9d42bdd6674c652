// Parameter lines become the arguments a shell would make of them, and nothing more.
#include "platform/ShellWords.h"

#include <QTest>

using namespace qv;

class ShellWordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one line and the words it must split into; shell syntax in the later rows
    // (separators, substitution, globs, tilde, variables) must come back as plain words, split
    // only at blanks.
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::addRow("empty") << "" << QStringList{};
        QTest::addRow("blanks only") << " \t " << QStringList{};
        QTest::addRow("plain") << "-v  --level 3" << QStringList{"-v", "--level", "3"};
        QTest::addRow("double quotes") << "\"my file.txt\" x" << QStringList{"my file.txt", "x"};
        // In C++ this is the line 'a\b "c"': inside single quotes both the backslash and the
        // double quotes are kept, giving the one word a\b "c".
        QTest::addRow("single quotes keep backslashes")
            << "'a\\b \"c\"'" << QStringList{"a\\b \"c\""};
        QTest::addRow("escaped blank") << "two\\ words" << QStringList{"two words"};
        QTest::addRow("escapes inside double quotes")
            << "\"say \\\"hi\\\" \\\\ \\n\"" << QStringList{"say \"hi\" \\ \\n"};
        QTest::addRow("empty arguments") << "\"\" ''" << QStringList{"", ""};
        // Quoted and unquoted pieces with no blank between them form a single word.
        QTest::addRow("quotes join a word") << "--name=\"A B\"'C'" << QStringList{"--name=A BC"};
        QTest::addRow("separators stay literal")
            << "; rm -rf ~ && echo $HOME | cat > x"
            << QStringList{";", "rm", "-rf", "~", "&&", "echo", "$HOME", "|", "cat", ">", "x"};
        QTest::addRow("substitution stays literal")
            << "$(touch pwned) `id`" << QStringList{"$(touch", "pwned)", "`id`"};
        QTest::addRow("globs stay literal") << "*.wav ?" << QStringList{"*.wav", "?"};
        // An unclosed quote is not an error: the quoted text up to the end of the line becomes the
        // last word.
        QTest::addRow("unclosed quote runs to the end") << "a \"b c" << QStringList{"a", "b c"};
        QTest::addRow("trailing backslash") << "a\\" << QStringList{"a"};
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        // QCOMPARE on two QStringList values checks count, order and each word.
        QCOMPARE(SplitShellWords(line), words);
    }
};

QTEST_APPLESS_MAIN(ShellWordsTest)
#include "test_shellwords.moc"
