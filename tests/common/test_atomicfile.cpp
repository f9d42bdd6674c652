// Replacing a whole file at once: exact content, permissions, symbolic links, and what a failed
// write leaves behind.
#include "CommonTestHelpers.h"
#include "support/FileSizeLimit.h"

#include "common/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace qv::test;

namespace {

// Restores the process's umask when it goes out of scope.
class UmaskScope
{
public:
    // Installs the new mask and keeps the previous one, which the destructor puts back.
    explicit UmaskScope(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// readlink does not add a terminating null, so exactly n bytes are taken; an error gives an empty
// string.
QString LinkText(const QString& link)
{
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buffer, sizeof buffer);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, n));
}

// The ways a write is made to fail in failedWriteLeavesNoTrace.
enum class Failure
{
    MissingFolder,
    TargetIsFolder,
    FileTooLarge,
};

} // namespace

// The declaration lets Failure be used as a QTest data column.
Q_DECLARE_METATYPE(Failure)

class TestAtomicFile : public QObject
{
    Q_OBJECT

private:
    // A fresh folder is made for every test function and data row, in init.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString Path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // After each run, no temporary file may be left anywhere below the folder; the check runs
    // before the folder is deleted.
    void cleanup()
    {
        const QStringList left = TemporaryFilesIn(m_dir->path());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        m_dir.reset();
    }

    void contentIsReplacedExactly_data()
    {
        // A null array means no file beforehand, while QByteArray("") is empty but not null and
        // stands for empty content.
        QTest::addColumn<QByteArray>("old"); // null: no file yet
        QTest::addColumn<QByteArray>("bytes");

        QByteArray binary;
        // 512 bytes counting 0 to 255 twice, so every byte value appears, zero included.
        for (int i = 0; i < 512; ++i) {
            binary.append(char(i % 256));
        }
        QByteArray large;
        // Grows until it reaches at least 1 << 20 = 1048576 bytes.
        for (int i = 0; large.size() < 1 << 20; ++i) {
            large += "[Alarm" + QByteArray::number(i) + "]\nid=" + QByteArray::number(i) + "\n";
        }
        QTest::addRow("new file") << QByteArray() << QByteArray("[A]\nk=v\n");
        QTest::addRow("longer content") << QByteArray("short") << QByteArray(1000, 'x');
        QTest::addRow("shorter content") << QByteArray(1000, 'x') << QByteArray("short");
        QTest::addRow("empty content") << QByteArray("something") << QByteArray("");
        QTest::addRow("bytes of every value") << QByteArray("old") << binary;
        QTest::addRow("a megabyte") << QByteArray("old") << large;
    }

    void contentIsReplacedExactly()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, bytes);
        const QString file = Path(QStringLiteral("alarms.ini"));
        if (!old.isNull()) {
            QVERIFY(PutBytes(file, old));
        }
        qv::WriteFileAtomically(file, bytes);
        QCOMPARE(BytesOf(file), bytes);
        // Hidden and system entries are listed too, so a stray temporary would show up here.
        QCOMPARE(
            QDir(m_dir->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"alarms.ini"});
    }

    void relativeFileName()
    {
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process, so it is restored even when the write
        // throws.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        try {
            qv::WriteFileAtomically(QStringLiteral("relative.ini"), "[A]\n");
        } catch (...) {
            QDir::setCurrent(previous);
            throw;
        }
        QDir::setCurrent(previous);
        QCOMPARE(BytesOf(Path(QStringLiteral("relative.ini"))), QByteArray("[A]\n"));
    }

    void newFileIsPrivate_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addRow("umask 000") << 0;
        QTest::addRow("umask 022") << 022;
        QTest::addRow("umask 077") << 077;
    }

    void newFileIsPrivate()
    {
        QFETCH(int, mask);
        const QString file = Path(QStringLiteral("alarms.ini"));
        {
            // The mask applies only while the write runs.
            UmaskScope umask(static_cast<mode_t>(mask));
            qv::WriteFileAtomically(file, "[A]\n");
        }
        // A new file is 0600 whatever the umask, even with 000.
        QCOMPARE(ModeOf(file), 0600);
    }

    void existingFileKeepsItsMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("0644") << 0644;
        QTest::addRow("0640") << 0640;
        QTest::addRow("0664") << 0664;
        QTest::addRow("0604") << 0604;
        QTest::addRow("0755") << 0755;
    }

    void existingFileKeepsItsMode()
    {
        QFETCH(int, mode);
        const QString file = Path(QStringLiteral("alarms.ini"));
        QVERIFY(PutBytes(file, "old"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(mode)), 0);
        // A umask of 077 would strip the group and other bits from a freshly made file; the old
        // mode must survive anyway.
        UmaskScope umask(077);
        qv::WriteFileAtomically(file, "new");
        QCOMPARE(ModeOf(file), mode);
        QCOMPARE(BytesOf(file), QByteArray("new"));
    }

    // Writing through a symbolic link changes the file it names; the link stays a link.
    void symbolicLinks_data()
    {
        QTest::addColumn<QString>("linkText"); // what the link "alarms.ini" points to
        QTest::addColumn<QString>("target");   // the file that must receive the bytes
        QTest::addColumn<bool>("targetExists");

        // <dir> is replaced by the temporary folder's path before the link is made.
        QTest::addRow("absolute link") << "<dir>/real/alarms.ini"
                                       << "real/alarms.ini" << true;
        QTest::addRow("relative link") << "real/alarms.ini"
                                       << "real/alarms.ini" << true;
        QTest::addRow("relative link upwards") << "sub/../real/alarms.ini"
                                               << "real/alarms.ini" << true;
        // alarms.ini points to hop.ini, which in turn points to the real file.
        QTest::addRow("chain of links") << "hop.ini"
                                        << "real/alarms.ini" << true;
        // The link names a file that is not there yet; it is created with the mode of a new file.
        QTest::addRow("link to a file not yet made") << "real/new.ini"
                                                     << "real/new.ini" << false;
    }

    void symbolicLinks()
    {
        QFETCH(QString, linkText);
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("real")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("sub")));
        if (targetExists) {
            QVERIFY(PutBytes(Path(target), "old"));
            // 0640 differs from the 0600 a new file gets, which shows that the old mode was kept.
            QCOMPARE(::chmod(QFile::encodeName(Path(target)).constData(), 0640), 0);
        }
        if (linkText == QLatin1String("hop.ini")) {
            QVERIFY(
                QFile::link(QStringLiteral("real/alarms.ini"), Path(QStringLiteral("hop.ini"))));
        }
        linkText.replace(QStringLiteral("<dir>"), m_dir->path());
        const QString link = Path(QStringLiteral("alarms.ini"));
        QCOMPARE(
            ::symlink(QFile::encodeName(linkText).constData(), QFile::encodeName(link).constData()),
            0);

        qv::WriteFileAtomically(link, "new");

        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(LinkText(link), linkText);
        QCOMPARE(BytesOf(Path(target)), QByteArray("new"));
        // An existing target keeps 0640, while a new one is 0600.
        QCOMPARE(ModeOf(Path(target)), targetExists ? 0640 : 0600);
        if (linkText == QLatin1String("hop.ini")) {
            QVERIFY(QFileInfo(Path(QStringLiteral("hop.ini"))).isSymLink());
        }
    }

    // A write that fails after its temporary file was made removes that file again, and the
    // target keeps its old content.
    void failedWriteLeavesNoTrace_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addRow("missing folder") << Failure::MissingFolder;
        QTest::addRow("a folder where the file should be") << Failure::TargetIsFolder;
        QTest::addRow("file size limit") << Failure::FileTooLarge;
    }

    void failedWriteLeavesNoTrace()
    {
        QFETCH(Failure, failure);
        QString file = Path(QStringLiteral("alarms.ini"));
        const QByteArray old = "[Alarm1]\nid=1\n";
        QByteArray bytes = "[Alarm1]\nid=1\nType=Once\n";
        // The limit is only set up for the file-size row and is lifted when the pointer is reset.
        std::unique_ptr<FileSizeLimit> limit;
        switch (failure) {
        case Failure::MissingFolder:
            file = Path(QStringLiteral("missing/alarms.ini"));
            break;
        case Failure::TargetIsFolder:
            QVERIFY(QDir().mkdir(file));
            break;
        case Failure::FileTooLarge:
            QVERIFY(PutBytes(file, old));
            // 64 KiB cannot fit under a 4096-byte limit, so the write fails with EFBIG.
            bytes = QByteArray(64 * 1024, 'x');
            limit = std::make_unique<FileSizeLimit>(4096);
            QVERIFY(limit->IsActive());
            break;
        }

        QString error;
        try {
            qv::WriteFileAtomically(file, bytes);
        } catch (const std::runtime_error& e) {
            error = QString::fromUtf8(e.what());
        }
        // The limit is lifted right after the write, so that nothing else the test does runs under
        // it.
        limit.reset();
        // Only a std::runtime_error counts as the expected failure.
        QVERIFY2(!error.isEmpty(), "the write did not fail");

        switch (failure) {
        case Failure::MissingFolder:
            // The write does not create the missing folder.
            QVERIFY(!QFileInfo::exists(Path(QStringLiteral("missing"))));
            QVERIFY2(error.contains(QString::fromUtf8(std::strerror(ENOENT))), qPrintable(error));
            break;
        case Failure::TargetIsFolder:
            // The folder stays a folder and gets nothing put inside it.
            QVERIFY(QFileInfo(file).isDir());
            QVERIFY(QDir(file).isEmpty());
            break;
        case Failure::FileTooLarge:
            // The old content is untouched after the failed write.
            QCOMPARE(BytesOf(file), old);
            QVERIFY2(error.contains(QString::fromUtf8(std::strerror(EFBIG))), qPrintable(error));
            break;
        }
    }

    // Only the writes' own leftovers go: the name's exact pattern, regular files, beside the file.
    void leftoverTemporariesAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // file, link, folder
        QTest::addColumn<bool>("removed");
        // Only a hidden name of the form .alarms.ini. followed by exactly six letters or digits
        // counts as a write's leftover.
        QTest::addRow("a write's leftover") << ".alarms.ini.Ab3xZ9"
                                            << "file" << true;
        QTest::addRow("five letters") << ".alarms.ini.Ab3xZ"
                                      << "file" << false;
        QTest::addRow("seven letters") << ".alarms.ini.Ab3xZ90"
                                       << "file" << false;
        QTest::addRow("not a letter or digit") << ".alarms.ini.Ab-xZ9"
                                               << "file" << false;
        QTest::addRow("no leading dot") << "alarms.ini.Ab3xZ9"
                                        << "file" << false;
        QTest::addRow("another file's leftover") << ".other.ini.Ab3xZ9"
                                                 << "file" << false;
        QTest::addRow("name as a prefix") << ".alarms.ini.bak.Ab3xZ9"
                                          << "file" << false;
        // The link and folder names fit the pattern, yet they must stay because they are not
        // regular files.
        QTest::addRow("a link under the name") << ".alarms.ini.Lnk123"
                                               << "link" << false;
        QTest::addRow("a folder under the name") << ".alarms.ini.Dir123"
                                                 << "folder" << false;
    }
    void leftoverTemporariesAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString target = Path(QStringLiteral("alarms.ini"));
        // Both files are written first so that the test can check that removing leftovers touches
        // neither.
        qv::WriteFileAtomically(target, "[Alarm1]\nid=1\n");
        const QString elsewhere = Path(QStringLiteral("elsewhere.txt"));
        qv::WriteFileAtomically(elsewhere, "keep");
        const QString entry = Path(name);
        if (kind == QLatin1String("file")) {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half a write");
        } else if (kind == QLatin1String("link")) {
            // The link points at elsewhere.txt, which must keep its content.
            QVERIFY(QFile::link(elsewhere, entry));
        } else {
            QVERIFY(QDir().mkdir(entry));
        }

        // The return value is the count removed: 1 or 0 here.
        QCOMPARE(qv::RemoveLeftoverTemporaries(target), removed ? 1 : 0);
        // exists() follows a link, so isSymLink() also catches the link entry itself.
        QCOMPARE(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink(), !removed);
        QCOMPARE(BytesOf(target), QByteArray("[Alarm1]\nid=1\n"));
        QCOMPARE(BytesOf(elsewhere), QByteArray("keep"));
        // What was kept is the test's own, not a write's leftover.
        QFile::remove(entry);
        QDir().rmdir(entry);
    }
};

int main(int argc, char** argv)
{
    // QTest needs an application object before the tests run.
    QCoreApplication app(argc, argv);
    TestAtomicFile test;
    // RunTests also handles the --unprivileged run started for permission checks.
    return RunTests(test, argc, argv);
}

#include "test_atomicfile.moc"
