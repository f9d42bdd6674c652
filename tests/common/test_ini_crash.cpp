// A writer killed at any moment leaves the INI file whole: the old content or the new one,
// never a mix, and never a temporary file in place of the real one.
//
// The writer is this executable started again with kWriterArg: it rewrites the file in a loop,
// switching between two complete contents, until the test kills it with SIGKILL.
#include "CommonTestHelpers.h"

#include "common/IniFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

using qv::IniDocument;
using qv::IniFile;
using namespace qv::test;

namespace {

constexpr char kWriterArg[] = "--rewrite-until-killed";
constexpr int kSections = 40;
const char* const kKeys[] = {"DateTime",  "Type", "Weeks",   "Message",
                             "SoundFile", "id",   "Enabled", "AutoDelete"};

// The two contents have the same sections and keys; every value and the file size differ.
QString ValueOf(char content, int section, int key)
{
    if (content == 'A') {
        return QStringLiteral("a%1.%2").arg(section).arg(key);
    }
    return QStringLiteral("b%1.%2 and some longer text").arg(section).arg(key);
}

void Fill(IniDocument& doc, char content)
{
    for (int s = 1; s <= kSections; ++s) {
        for (int k = 0; k < int(std::size(kKeys)); ++k) {
            doc.SetValue(QStringLiteral("Alarm%1").arg(s), QString::fromLatin1(kKeys[k]),
                         ValueOf(content, s, k));
        }
    }
}

QByteArray Serialised(char content)
{
    IniDocument doc;
    Fill(doc, content);
    return doc.Serialize();
}

// 'A' or 'B' when the parsed document holds exactly that content, 0 otherwise.
char ContentOf(const IniDocument& doc)
{
    QStringList expectedNames;
    for (int s = 1; s <= kSections; ++s) {
        expectedNames.append(QStringLiteral("Alarm%1").arg(s));
    }
    if (doc.SectionNames() != expectedNames) {
        return 0;
    }
    for (const char content : {'A', 'B'}) {
        bool all = true;
        for (int s = 1; s <= kSections && all; ++s) {
            const QString section = QStringLiteral("Alarm%1").arg(s);
            if (doc.Keys(section).size() != int(std::size(kKeys))) {
                all = false;
            }
            for (int k = 0; k < int(std::size(kKeys)) && all; ++k) {
                all = doc.Value(section, QString::fromLatin1(kKeys[k])) == ValueOf(content, s, k);
            }
        }
        if (all) {
            return content;
        }
    }
    return 0;
}

// The writer: replaces the file's content with the other of the two contents, over and over.
// It says "ready" once its first replacement is done so that the test kills it while it works.
int RunWriter(const QString& fileName)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive the test
    if (::getppid() == 1) {
        return 3;
    }
    IniFile ini(fileName);
    const QDeadlineTimer deadline(30000);
    bool announced = false;
    try {
        while (!deadline.hasExpired()) {
            ini.Update([](IniDocument& doc) {
                const bool isA =
                    doc.ReadString(QStringLiteral("Alarm1"), QString::fromLatin1(kKeys[0]), {}) ==
                    ValueOf('A', 1, 0);
                Fill(doc, isA ? 'B' : 'A');
            });
            if (!announced) {
                announced = ::write(STDOUT_FILENO, "ready\n", 6) == 6;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "writer failed: %s\n", e.what());
        return 2;
    }
    return 0;
}

} // namespace

class TestIniCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesOldOrNewContent()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("alarms.ini"));
        const QByteArray a = Serialised('A');
        const QByteArray b = Serialised('B');
        QVERIFY(a.size() != b.size());

        IniFile(path).Update([](IniDocument& doc) { Fill(doc, 'A'); });
        QCOMPARE(BytesOf(path), a);

        static const QRegularExpression tempName(
            QStringLiteral("^\\.alarms\\.ini\\.[A-Za-z0-9]{6}$"));
        QRandomGenerator random(20240229);
        int seen[2] = {0, 0};
        int roundsWithTempFile = 0;
        QElapsedTimer elapsed;
        elapsed.start();

        for (int round = 0; round < 40; ++round) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(kWriterArg), path});
            QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
            const bool ready = writer.waitForReadyRead(10000);
            if (ready) {
                QThread::msleep(random.bounded(31));
            }
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished(10000));
            QVERIFY2(ready, "the writer never finished its first write");
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const QByteArray bytes = BytesOf(path);
            QVERIFY2(bytes == a || bytes == b,
                     qPrintable(QStringLiteral("round %1: torn file of %2 bytes")
                                    .arg(round)
                                    .arg(bytes.size())));
            const char content = ContentOf(*IniFile(path).Read());
            QCOMPARE(content, bytes == a ? 'A' : 'B');
            ++seen[content == 'A' ? 0 : 1];

            // Only the temporary file of the write that was cut short may be left over.
            const QStringList others = QDir(dir.path())
                                           .entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
            QVERIFY(others.contains(QStringLiteral("alarms.ini")));
            QVERIFY(QFileInfo(path).isFile());
            QVERIFY2(others.size() <= 2, qPrintable(others.join(u' ')));
            for (const QString& name : others) {
                if (name != QLatin1String("alarms.ini")) {
                    QVERIFY2(tempName.match(name).hasMatch(), qPrintable(name));
                    QVERIFY(QFile::remove(dir.filePath(name)));
                    ++roundsWithTempFile;
                }
            }
        }
        qInfo("40 kills in %lld ms: %d left content A, %d content B, %d a temporary file",
              elapsed.elapsed(), seen[0], seen[1], roundsWithTempFile);

        // The file is still good to use.
        IniFile ini(path);
        ini.WriteString(QStringLiteral("Alarm41"), QStringLiteral("id"), QStringLiteral("41"));
        QCOMPARE(ini.SectionNames().size(), kSections + 1);
        QVERIFY(TemporaryFilesIn(dir.path()).isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kWriterArg) == 0) {
        return RunWriter(QFile::decodeName(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestIniCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ini_crash.moc"
