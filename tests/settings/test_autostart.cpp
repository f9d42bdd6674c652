// The login entry on a real autostart folder: written, read back as one argument by a parser
// that follows the Desktop Entry rules, removed, and never written through a link.
#include "DesktopExec.h"
#include "platform/Autostart.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace qv;
using qv::test::TempConfigHome;

class AutostartTest : public QObject
{
    Q_OBJECT

private slots:
    // Each folder would break a careless Exec line: blanks would split it, quotes, $ and backticks
    // are quoting or shell syntax, and backslash and % are escape characters in the entry format
    // itself.
    void execIsOneArgument_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addRow("plain") << "/opt/quorvel";
        QTest::addRow("blanks") << "/home/a b/My Programs";
        QTest::addRow("quotes and dollars") << "/tmp/\"x\" $HOME `id`";
        QTest::addRow("backslash and percent") << "/tmp/back\\slash 100%d";
    }
    // The path goes in through SetRunAtLogin and comes back through ParseDesktopExec; the test
    // passes only when the whole executable path is exactly one argument.
    void execIsOneArgument()
    {
        QFETCH(QString, folder);
        TempConfigHome home;
        const QString executable = folder + QStringLiteral("/quorvel");
        QVERIFY(Autostart::SetRunAtLogin(true, executable));
        // The entry file has a fixed name inside the autostart folder under the temporary config
        // home.
        QCOMPARE(Autostart::EntryFileName(),
                 home.Path() + QStringLiteral("/autostart/Tarnwick.desktop"));
        const QByteArray entry = qv::test::ReadFile(Autostart::EntryFileName());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nType=Application\n"));
        QCOMPARE(qv::test::ParseDesktopExec(entry), QStringList{executable});
    }

    // Turning the entry off deletes only that file: another .desktop file in the same folder
    // survives. A second off, with nothing left to delete, still returns true.
    void offRemovesOnlyTheEntry()
    {
        TempConfigHome home;
        QVERIFY(Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel")));
        qv::test::WriteFile(home.Path() + QStringLiteral("/autostart/other.desktop"), "x");
        QVERIFY(Autostart::SetRunAtLogin(false, QStringLiteral("/opt/q/quorvel")));
        QVERIFY(!QFileInfo::exists(Autostart::EntryFileName()));
        QVERIFY(QFileInfo::exists(home.Path() + QStringLiteral("/autostart/other.desktop")));
        // Nothing to remove is no failure.
        QVERIFY(Autostart::SetRunAtLogin(false, QStringLiteral("/opt/q/quorvel")));
    }

    // Turning the entry on also deletes the file at LiteEntryFileName, so afterwards only the full
    // entry exists.
    void onRemovesTheLiteEntry()
    {
        TempConfigHome home;
        qv::test::WriteFile(Autostart::LiteEntryFileName(), "[Desktop Entry]\n");
        QVERIFY(Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel")));
        QVERIFY(!QFileInfo::exists(Autostart::LiteEntryFileName()));
        QVERIFY(QFileInfo::exists(Autostart::EntryFileName()));
    }

    // A symbolic link stands where the entry goes. After on, the link target still holds its old
    // text and the entry is no longer a link. The second half repeats this with off, which must
    // leave the target in place.
    void linkIsReplacedNotFollowed()
    {
        TempConfigHome home;
        const QString outside = home.FilePath(QStringLiteral("outside.txt"));
        qv::test::WriteFile(outside, "keep me");
        QVERIFY(QDir().mkpath(Autostart::Folder()));
        QVERIFY(QFile::link(outside, Autostart::EntryFileName()));
        QVERIFY(Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel")));
        QCOMPARE(qv::test::ReadFile(outside), QByteArray("keep me"));
        QVERIFY(!QFileInfo(Autostart::EntryFileName()).isSymLink());

        QVERIFY(QFile::remove(Autostart::EntryFileName()));
        QVERIFY(QFile::link(outside, Autostart::EntryFileName()));
        QVERIFY(Autostart::SetRunAtLogin(false, QStringLiteral("/opt/q/quorvel")));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(!QFileInfo(Autostart::EntryFileName()).isSymLink());
    }

    // A plain file sits where the autostart folder should be, so writing must fail, and the error
    // text must name the folder.
    void blockedFolderIsReported()
    {
        TempConfigHome home;
        qv::test::WriteFile(Autostart::Folder(), "a file in the way");
        QString error;
        QVERIFY(!Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel"), &error));
        QVERIFY2(error.contains(Autostart::Folder()), qPrintable(error));
    }

    // XDG_CONFIG_HOME points at a folder that does not exist. On fails and names that folder, off
    // still returns true, and neither call creates it.
    void missingConfigHomeIsNeverCreated()
    {
        TempConfigHome home;
        const QString gone = home.Path() + QStringLiteral("/gone");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(gone));
        QString error;
        QVERIFY(!Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel"), &error));
        QVERIFY2(error.contains(gone), qPrintable(error));
        QVERIFY(Autostart::SetRunAtLogin(false, QStringLiteral("/opt/q/quorvel")));
        QVERIFY(!QFileInfo::exists(gone));
        // Sets XDG_CONFIG_HOME back to the temporary home that the earlier qputenv replaced.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.Path()));
    }
};

QTEST_GUILESS_MAIN(AutostartTest)
#include "test_autostart.moc"
