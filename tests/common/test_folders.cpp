// The program's folders: where the settings and alarm files live, and the folders beside the
// executable.
#include "CommonTestHelpers.h"

#include "common/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace qv::test;

namespace {

// Sets or unsets an environment variable and puts the old state back when it goes.
class EnvironmentScope
{
public:
    // Records both whether the variable is set and its bytes, because qgetenv returns an empty
    // array for an unset variable too. Only m_wasSet tells "unset" apart from "set to empty", and
    // the "XDG_CONFIG_HOME empty" row needs that difference.
    explicit EnvironmentScope(const char* name) : m_name(name)
    {
        m_wasSet = qEnvironmentVariableIsSet(name);
        m_value = qgetenv(name);
    }
    // Puts back the exact earlier state, set or unset, so one data row's environment never reaches
    // the next row or test function.
    ~EnvironmentScope()
    {
        if (m_wasSet) {
            qputenv(m_name, m_value);
        } else {
            qunsetenv(m_name);
        }
    }
    // Encodes with QFile::encodeName, the same local 8-bit encoding used for file names, so a
    // temporary path passes through the environment unchanged.
    void Set(const QString& value) { qputenv(m_name, QFile::encodeName(value)); }
    void Unset() { qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the scope; every caller here passes a
    // string literal.
    const char* m_name;
    QByteArray m_value;
    bool m_wasSet = false;
};

} // namespace

// Each slot sets the environment or the program folder itself and puts it back, so rows don't
// depend on the machine's real HOME or XDG_CONFIG_HOME.
class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    // The executable folder is expected without a trailing slash, unlike the data folder, skins
    // and calendar folders, which end in '/'.
    void executableFolder()
    {
        QCOMPARE(qv::ExecutableFolder(), QCoreApplication::applicationDirPath());
        QVERIFY(!qv::ExecutableFolder().endsWith(u'/'));
    }

    void dataFolder_data()
    {
        // "<config>" and "<home>" stand for two fresh temporary folders; "<exe>" for the folder
        // of this executable.
        QTest::addColumn<QString>("xdgConfigHome"); // null: unset
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("created"); // folder the call must have made (0700), or empty

        QTest::addRow("XDG_CONFIG_HOME names a folder") << "<config>"
                                                        << "<config>/Quorvel/"
                                                        << "<config>/Quorvel";
        QTest::addRow("XDG_CONFIG_HOME with a trailing slash") << "<config>/"
                                                               << "<config>/Quorvel/"
                                                               << "<config>/Quorvel";
        // A named but missing XDG_CONFIG_HOME is expected to fall back to the executable folder,
        // not to HOME, and nothing gets created; the later check on "missing" confirms that.
        QTest::addRow("XDG_CONFIG_HOME names a missing folder") << "<config>/missing"
                                                                << "<exe>/" << QString();
        QTest::addRow("XDG_CONFIG_HOME unset") << QString() << "<home>/.config/Quorvel/"
                                               << "<home>/.config/Quorvel";
        QTest::addRow("XDG_CONFIG_HOME empty") << ""
                                               << "<home>/.config/Quorvel/"
                                               << "<home>/.config/Quorvel";
        // Only an absolute XDG_CONFIG_HOME counts; a relative one is treated like an unset one.
        // The check on "relative" in the current folder shows nothing is made there either.
        QTest::addRow("XDG_CONFIG_HOME relative, so ignored") << "relative/config"
                                                              << "<home>/.config/Quorvel/"
                                                              << "<home>/.config/Quorvel";
        // "<config with file>" is a marker that dataFolder turns into "<config>" after putting a
        // plain file where the data folder would go, so the folder can't be made and the
        // executable folder is expected.
        QTest::addRow("data folder name taken by a file") << "<config with file>"
                                                          << "<exe>/" << QString();
    }

    void dataFolder()
    {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        QFETCH(QString, created);

        QTemporaryDir config;
        QTemporaryDir home;
        QVERIFY(config.isValid() && home.isValid());
        // The marker is replaced before expansion; the later replacements only know "<config>",
        // "<home>" and "<exe>".
        if (xdgConfigHome == QLatin1String("<config with file>")) {
            QVERIFY(PutBytes(config.filePath(QStringLiteral("Quorvel")), "not a folder"));
            xdgConfigHome = QStringLiteral("<config>");
        }
        // The text is taken by value, so each call expands a fresh copy. For example,
        // "<config>/Quorvel/" with config at /tmp/abc becomes "/tmp/abc/Quorvel/".
        auto expand = [&](QString text) {
            return text.replace(QStringLiteral("<config>"), config.path())
                .replace(QStringLiteral("<home>"), home.path())
                .replace(QStringLiteral("<exe>"), QCoreApplication::applicationDirPath());
        };

        // Declared after the temporary folders, so both variables are put back before those
        // folders are removed.
        EnvironmentScope xdg("XDG_CONFIG_HOME");
        EnvironmentScope homeVar("HOME");
        // HOME points at the empty temporary folder, so a fallback to "<home>/.config" creates
        // folders there and never in the real home.
        homeVar.Set(home.path());
        // A null QString in the table means "unset", while "" means "set but empty"; the two rows
        // expect the same result through different paths.
        if (xdgConfigHome.isNull()) {
            xdg.Unset();
        } else {
            xdg.Set(expand(xdgConfigHome));
        }

        // The first call may create the folder. The second must find the existing one and give the
        // same answer.
        QCOMPARE(qv::DataFolder(), expand(expected));
        QCOMPARE(qv::DataFolder(), expand(expected)); // again, now that the folder exists
        if (!created.isEmpty()) {
            QVERIFY(QFileInfo(expand(created)).isDir());
            // A folder the call creates is expected to have mode 0700, open only to its owner.
            QCOMPARE(ModeOf(expand(created)), 0700);
        }
        QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("missing"))));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("relative"))));
        // When the result falls back to the executable folder, HOME must be left untouched: no
        // ".config" or any other entry may appear.
        if (expected.startsWith(QLatin1String("<exe>"))) {
            QCOMPARE(
                QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{});
        }
    }

    // An existing data folder with mode 0750 and a file in it is expected to keep both its mode
    // and its content. The call neither tightens the mode to 0700 nor rewrites anything inside.
    void existingDataFolderIsUsedAsItIs()
    {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString folder = config.filePath(QStringLiteral("Quorvel"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(PutBytes(folder + QStringLiteral("/alarms.ini"), "[Alarm1]\nid=1\n"));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0750), 0);

        EnvironmentScope xdg("XDG_CONFIG_HOME");
        xdg.Set(config.path());
        QCOMPARE(qv::DataFolder(), folder + u'/');
        QCOMPARE(ModeOf(folder), 0750);
        QCOMPARE(BytesOf(folder + QStringLiteral("/alarms.ini")), QByteArray("[Alarm1]\nid=1\n"));
    }

    void programFolders_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("program");

        QTest::addRow("plain") << "/opt/quorvel"
                               << "/opt/quorvel";
        QTest::addRow("trailing slash") << "/opt/quorvel/"
                                        << "/opt/quorvel";
        QTest::addRow("trailing slashes") << "/opt/quorvel//"
                                          << "/opt/quorvel";
    }

    // The previous program folder is restored before any QCOMPARE. A failing QCOMPARE returns at
    // once, and this order keeps the global setting right for the tests after it.
    void programFolders()
    {
        QFETCH(QString, set);
        QFETCH(QString, program);
        const QString previous = qv::ProgramFolder();
        qv::SetProgramFolder(set);
        const QString programFolder = qv::ProgramFolder();
        const QString skins = qv::SkinsFolder();
        const QString calendars = qv::CalendarsFolder();
        qv::SetProgramFolder(previous);

        QCOMPARE(programFolder, program);
        // The two subfolder names differ in case: "skins" is lower case and "Calendars"
        // capitalised. Both end in '/'.
        QCOMPARE(skins, program + QStringLiteral("/skins/"));
        QCOMPARE(calendars, program + QStringLiteral("/Calendars/"));
    }

    // An installed copy keeps its data in share/quorvel beside bin/; a build folder or a portable
    // copy keeps it beside the executable, and that wins.
    void findProgramFolder_data()
    {
        QTest::addColumn<QStringList>("files"); // under the temporary root; "/" ends a folder
        QTest::addColumn<QString>("expected");  // relative to the root

        // With nothing beside the executable but the program file, the installed layout's
        // share/quorvel, which holds Sounds, is expected.
        QTest::addRow("installed")
            << QStringList{"bin/quorvel", "share/quorvel/Sounds/"} << "share/quorvel";
        QTest::addRow("readme beside") << QStringList{"bin/Readme.txt", "share/quorvel/"} << "bin";
        QTest::addRow("sounds beside") << QStringList{"bin/Sounds/", "share/quorvel/"} << "bin";
        QTest::addRow("skins beside") << QStringList{"bin/skins/", "share/quorvel/"} << "bin";
        QTest::addRow("no data anywhere") << QStringList{"bin/quorvel"} << "bin";
        // share/quorvel is a plain file here, so it can't be the program folder and bin is
        // expected.
        QTest::addRow("a file where the folder belongs")
            << QStringList{"bin/quorvel", "share/quorvel"} << "bin";
    }

    // Builds the rows' tree under a fresh root. bin is always made, so rows that list nothing
    // under it still have the folder passed in.
    void findProgramFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
        for (const QString& name : files) {
            const QString path = root.filePath(name);
            // A trailing '/' means a folder to make. Any other name becomes a one-byte file, with
            // its parent folders made first.
            if (name.endsWith(u'/')) {
                QVERIFY(QDir().mkpath(path));
            } else {
                QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
                QVERIFY(PutBytes(path, "x"));
            }
        }
        // Called both without and with a trailing slash on bin; both must give the same folder,
        // with no trailing slash.
        QCOMPARE(qv::FindProgramFolder(root.filePath(QStringLiteral("bin"))),
                 root.filePath(expected));
        QCOMPARE(qv::FindProgramFolder(root.filePath(QStringLiteral("bin/"))),
                 root.filePath(expected));
    }
};

// QTEST_GUILESS_MAIN creates the QCoreApplication that applicationDirPath in these tests needs.
QTEST_GUILESS_MAIN(TestFolders)

#include "test_folders.moc"
