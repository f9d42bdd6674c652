// The login entry on a real autostart folder: written, read back as one argument by a parser
// that follows the Desktop Entry rules, removed, and never written through a link.
#include "platform/Autostart.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace qv;
using qv::test::TempConfigHome;

namespace {

// The Exec line of an entry: the "string" escapes first, then the quoting rules, "%%" last.
QStringList ParseExec(const QByteArray& entry)
{
    QString value;
    for (const QString& line : QString::fromUtf8(entry).split(u'\n')) {
        if (line.startsWith(QLatin1String("Exec="))) {
            value = line.mid(5);
        }
    }
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == u's'   ? QChar(u' ')
                         : next == u'n' ? QChar(u'\n')
                         : next == u't' ? QChar(u'\t')
                         : next == u'r' ? QChar(u'\r')
                                        : next;
        } else {
            unescaped += value[i];
        }
    }
    QStringList args;
    QString current;
    bool inQuotes = false;
    bool any = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < unescaped.size()) {
                current += unescaped[++i];
            } else {
                current += c;
            }
        } else if (c == u'"') {
            inQuotes = any = true;
        } else if (c == u' ') {
            if (any) {
                args << current;
            }
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) {
        args << current;
    }
    for (QString& arg : args) {
        arg.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return args;
}

} // namespace

class AutostartTest : public QObject
{
    Q_OBJECT

private slots:
    void execIsOneArgument_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addRow("plain") << "/opt/quorvel";
        QTest::addRow("blanks") << "/home/a b/My Programs";
        QTest::addRow("quotes and dollars") << "/tmp/\"x\" $HOME `id`";
        QTest::addRow("backslash and percent") << "/tmp/back\\slash 100%d";
    }
    void execIsOneArgument()
    {
        QFETCH(QString, folder);
        TempConfigHome home;
        const QString executable = folder + QStringLiteral("/quorvel");
        QVERIFY(Autostart::SetRunAtLogin(true, executable));
        QCOMPARE(Autostart::EntryFileName(),
                 home.Path() + QStringLiteral("/autostart/Tarnwick.desktop"));
        const QByteArray entry = qv::test::ReadFile(Autostart::EntryFileName());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nType=Application\n"));
        QCOMPARE(ParseExec(entry), QStringList{executable});
    }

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

    void onRemovesTheLiteEntry()
    {
        TempConfigHome home;
        qv::test::WriteFile(Autostart::LiteEntryFileName(), "[Desktop Entry]\n");
        QVERIFY(Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel")));
        QVERIFY(!QFileInfo::exists(Autostart::LiteEntryFileName()));
        QVERIFY(QFileInfo::exists(Autostart::EntryFileName()));
    }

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

    void blockedFolderIsReported()
    {
        TempConfigHome home;
        qv::test::WriteFile(Autostart::Folder(), "a file in the way");
        QString error;
        QVERIFY(!Autostart::SetRunAtLogin(true, QStringLiteral("/opt/q/quorvel"), &error));
        QVERIFY2(error.contains(Autostart::Folder()), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(AutostartTest)
#include "test_autostart.moc"
