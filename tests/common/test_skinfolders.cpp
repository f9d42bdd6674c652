// The skin lookup rule shared by the skins list, the calendar and the tray-clock library: which
// folders are skins, how deep and through which links the search goes, and which folder of a
// name is drawn. On real folders and links in a temporary folder.
#include "CommonTestHelpers.h"

#include "common/SkinFolders.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// "S/..." lies in the shipped skins folder, "U/..." in the user's, "X/..." elsewhere.
// "path" makes a folder, "path=text" a file, "path->target" a link to the folder target, which
// is made too unless it starts with "!" (a link to nothing).
void MakeLayout(const QString& base, const QStringList& layout)
{
    for (const QString& entry : layout) {
        if (entry.contains(QLatin1String("->"))) {
            // The link path is the text before the first "->" and the target is everything after
            // it, so a "->" entry is never taken as a file even if its target holds "=". A leading
            // "!" is cut off before the target is joined to the base.
            const QString link = base + u'/' + entry.section(QLatin1String("->"), 0, 0);
            QString target = entry.section(QLatin1String("->"), 1);
            const bool dangling = target.startsWith(u'!');
            target = base + u'/' + target.mid(dangling ? 1 : 0);
            // The link's parent folder has to exist before the link can be made in it.
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            // A dangling target is never created, so the link points at nothing.
            QVERIFY(dangling || QDir().mkpath(target));
            // A failed QVERIFY here only returns from this helper; the caller sees the failure
            // through QTest::currentTestFailed and stops there.
            QVERIFY(QFile::link(target, link));
        } else if (entry.contains(u'=')) {
            const QString file = base + u'/' + entry.section(u'=', 0, 0);
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The text only makes the file exist; the lookup must pass over it because it is no
            // folder.
            out.write(entry.section(u'=', 1).toUtf8());
        } else {
            QVERIFY(QDir().mkpath(base + u'/' + entry));
        }
    }
}

// Builds a relative path of numbered folders, so Chain(3) gives "d1/d2/d3" and Chain(0) gives an
// empty string.
QString Chain(int levels)
{
    QStringList parts;
    for (int i = 1; i <= levels; ++i) {
        parts << QStringLiteral("d%1").arg(i);
    }
    return parts.join(u'/');
}

} // namespace

class SkinFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupRule_data()
    {
        // Each row gives a layout to create, a name to look up, the folder expected to be drawn
        // for it and the names the full walk must list.
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drawn");  // relative to the temporary folder; empty: none
        QTest::addColumn<QString>("listed"); // every name found, in order; "*": not checked

        // Every folder is a skin, a parent as well as the folders below it, so "Blue" is listed
        // before its own "Dark".
        QTest::addRow("nested folders are skins") << QStringList{"S/Blue/Dark", "S/Gold"} << "Dark"
                                                  << "S/Blue/Dark"
                                                  << "Blue,Dark,Gold";
        // Each folder's entries come right after it, and siblings follow in name order: b's
        // "inner" comes before c.
        QTest::addRow("entries in name order, depth first")
            << QStringList{"S/b/inner", "S/a", "S/c"} << "inner"
            << "S/b/inner"
            << "a,b,inner,c";
        // "notes.txt" is a file and ".git" is hidden, so neither is found, and nothing below
        // ".git" is listed.
        QTest::addRow("files and hidden folders are no skins")
            << QStringList{"S/notes.txt=text", "S/.git/objects", "S/Gold"} << "notes.txt"
            << ""
            << "Gold";
        QTest::addRow("a hidden folder is not found by name") << QStringList{"S/.git"} << ".git"
                                                              << ""
                                                              << "";
        // The last link of the chain lies exactly kMaxSkinDepth folders below the shipped root and
        // is still found. The listing is not compared ("*"), since it depends on that depth.
        QTest::addRow("deepest level looked at")
            << QStringList{"S/" + Chain(kMaxSkinDepth)} << QStringLiteral("d%1").arg(kMaxSkinDepth)
            << "S/" + Chain(kMaxSkinDepth) << "*";
        // The same chain one folder longer leaves its last folder unfound.
        QTest::addRow("one level deeper is not")
            << QStringList{"S/" + Chain(kMaxSkinDepth + 1)}
            << QStringLiteral("d%1").arg(kMaxSkinDepth + 1) << ""
            << "*";
        // A link out of the skins folders leads anywhere (to "/", say): it is passed over.
        QTest::addRow("a link out of the skins folders is no skin")
            << QStringList{"S/Mine->X/Kept", "X/Kept/Inner", "S/Gold"} << "Inner"
            << ""
            << "Gold";
        // The link is made with the same MakeLayout rule as every other entry, and only "Gold" may
        // come out of the walk.
        QTest::addRow("a link to the root of the file system is no skin")
            << QStringList{"S/Gold", "S/Everything->/"} << "Everything"
            << ""
            << "Gold";
        // The user's "Kept" folder is reached first through the shipped link, so its "Inner" is
        // listed once and drawn at the path it was first reached by, S/Mine/Inner. "Kept" itself
        // is then listed when the user root is walked.
        QTest::addRow("a link into the other skins folder is a skin and is walked")
            << QStringList{"S/Mine->U/Kept", "U/Kept/Inner"} << "Inner"
            << "S/Mine/Inner"
            << "Mine,Inner,Kept";
        // "up" points back at the shipped root, which is already being walked. It is listed as a
        // name, but nothing below it is listed again.
        QTest::addRow("a link back up is listed once and ends there")
            << QStringList{"S/A/up->S", "S/B"} << "B"
            << "S/B"
            << "A,up,B";
        // "Z" points at "A", which was walked before "Z" in name order, so "Inner" appears once
        // only.
        QTest::addRow("a link to a skin already walked is not walked again")
            << QStringList{"S/A/Inner", "S/Z->S/A"} << "Inner"
            << "S/A/Inner"
            << "A,Inner,Z";
        QTest::addRow("a broken link is no skin")
            << QStringList{"S/Gold", "S/Gone->!X/Gone"} << "Gone"
            << ""
            << "Gold";
        // In name order A, Blue and Dark, the walk reaches A/Dark first, then the folder Dark
        // itself, then Blue/Dark. Of the three "Dark" folders, the first one met is drawn.
        QTest::addRow("same name in one folder: first found depth-first in name order")
            << QStringList{"S/Dark", "S/Blue/Dark", "S/A/Dark"} << "Dark"
            << "S/A/Dark"
            << "A,Dark,Blue,Dark,Dark";
        // Both folders are listed, but the user root decides which one is drawn.
        QTest::addRow("a user's skin wins over a shipped one")
            << QStringList{"S/Gold", "U/Gold"} << "Gold"
            << "U/Gold"
            << "Gold,Gold";
        QTest::addRow("also when it lies deeper") << QStringList{"S/Gold", "U/Mine/Gold"} << "Gold"
                                                  << "U/Mine/Gold"
                                                  << "Gold,Mine,Gold";
        QTest::addRow("the shipped one when the user has none of that name")
            << QStringList{"S/Gold", "U/Blue"} << "Gold"
            << "S/Gold"
            << "Gold,Blue";
        // Neither root exists, so the walk lists nothing and the lookup finds nothing.
        QTest::addRow("no skins folders at all") << QStringList{} << "Gold"
                                                 << ""
                                                 << "";
    }

    void lookupRule()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, name);
        QFETCH(QString, drawn);
        QFETCH(QString, listed);
        // The temporary folder and everything MakeLayout puts into it are removed when dir goes
        // out of scope.
        QTemporaryDir dir;
        const QString base = dir.path();
        MakeLayout(base, layout);
        // A failed QVERIFY inside MakeLayout only left that helper, so the test has to stop here
        // itself.
        if (QTest::currentTestFailed()) {
            return;
        }
        // Index 0 is the shipped root and index 1 the user's. The check on folder.root below
        // relies on this order.
        const QStringList roots{base + QStringLiteral("/S/"), base + QStringLiteral("/U/")};

        // An empty "drawn" column means the lookup must return a null QString, not a path.
        QCOMPARE(SkinFolderFor(roots, name), drawn.isEmpty() ? QString() : base + u'/' + drawn);
        const QList<TSkinFolder> found = FindSkinFolders(roots);
        // "*" rows skip the comparison of names but still get the checks below.
        if (listed != QLatin1String("*")) {
            QStringList names;
            for (const TSkinFolder& folder : found) {
                names << folder.name;
            }
            QCOMPARE(names.join(u','), listed);
        }
        // Exactly one folder of each name is drawn.
        QSet<QString> drawnNames;
        // The first loop proves no name is drawn twice and that root is 1 exactly for paths under
        // the user root. The second loop proves every listed name has a drawn folder, so each name
        // is drawn exactly once.
        for (const TSkinFolder& folder : found) {
            if (folder.drawn) {
                QVERIFY2(!drawnNames.contains(folder.name), qPrintable(folder.name));
                drawnNames.insert(folder.name);
            }
            QCOMPARE(folder.root, folder.path.startsWith(roots[1]) ? 1 : 0);
        }
        for (const TSkinFolder& folder : found) {
            QVERIFY(drawnNames.contains(folder.name));
        }
    }

    // However many folders a download or an archive leaves, the walk ends.
    void walkStopsAfterTenThousandFolders()
    {
        QTemporaryDir dir;
        // Names are zero-padded to five digits, so name order equals number order. The walk stops
        // after 10000 folders, and the last one listed is skin09999, not one of the ten folders
        // after it.
        for (int i = 0; i < 10010; ++i) {
            QVERIFY(
                QDir(dir.path()).mkdir(QStringLiteral("skin%1").arg(i, 5, 10, QLatin1Char('0'))));
        }
        const QList<TSkinFolder> found = FindSkinFolders({dir.path() + u'/'});
        QCOMPARE(found.size(), 10000);
        QCOMPARE(found.constLast().name, QStringLiteral("skin09999"));
    }

    // One walk serves every lookup until a rescan: a skin added meanwhile shows after "Refresh".
    void oneWalkUntilARescan()
    {
        QTemporaryDir dir;
        // An empty second root stands for a missing user skins folder.
        const QStringList roots{dir.path() + QStringLiteral("/S/"), QString()};
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/S/Gold")));
        // This first walk is kept and answers later lookups.
        QCOMPARE(FindSkinFolders(roots).size(), 1);
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/S/Blue")));
        // Blue was made after the walk, so the kept result does not know it yet.
        QCOMPARE(SkinFolderFor(roots, QStringLiteral("Blue")), QString());
        // Only after this rescan does the lookup see the folder made since the first walk.
        RescanSkinFolders();
        QCOMPARE(SkinFolderFor(roots, QStringLiteral("Blue")),
                 dir.path() + QStringLiteral("/S/Blue"));
    }

    // The user's folders follow XDG_DATA_HOME, with ~/.local/share when it is unset or relative.
    void userFolders_data()
    {
        // "<unset>" is a marker row value and is never written to the environment.
        QTest::addColumn<QString>("xdg"); // "<unset>" to unset it
        QTest::addColumn<QString>("expected");
        QTest::addRow("set") << "/tmp/data-home"
                             << "/tmp/data-home/quorvel";
        QTest::addRow("trailing slash") << "/tmp/data-home/"
                                        << "/tmp/data-home/quorvel";
        QTest::addRow("unset") << "<unset>" << QDir::homePath() + "/.local/share/quorvel";
        QTest::addRow("relative") << "data" << QDir::homePath() + "/.local/share/quorvel";
    }

    void userFolders()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        // Whether the variable was set is kept apart from its value, so an unset variable is
        // restored as unset and not as empty.
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        if (xdg == QLatin1String("<unset>")) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", xdg.toUtf8());
        }
        // All four values are read while the test value is in place. The old environment is then
        // restored before any QCOMPARE, since a failing compare returns at once and would leave it
        // changed.
        const QString data = UserDataFolder();
        const QString skins = UserSkinsFolder();
        const QString calendars = UserCalendarsFolder();
        // The shipped folder gains a trailing slash and is followed by the user skins folder.
        const QStringList roots = SkinRoots(QStringLiteral("/opt/q/skins"));
        if (wasSet) {
            qputenv("XDG_DATA_HOME", old);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        QCOMPARE(data, expected);
        QCOMPARE(skins, expected + "/skins/");
        QCOMPARE(calendars, expected + "/Calendars/");
        QCOMPARE(roots, QStringList({"/opt/q/skins/", expected + "/skins/"}));
    }
};

// The test needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(SkinFoldersTest)
#include "test_skinfolders.moc"
