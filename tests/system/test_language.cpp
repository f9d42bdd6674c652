// The real program started in the user's language: the tray clock's window, made by the library
// inside the program, carries its German name under LANGUAGE=de or LANG=de_DE.UTF-8, and its
// English one under LANG=C.
#include "support/ProgramProcess.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace qv::test;

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void trayClockTitle_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QString>("title");
        QTest::addRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=C"} << "^Quorvel-Uhr$";
        QTest::addRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "^Quorvel-Uhr$";
        QTest::addRow("LANG=C") << QStringList{"LANG=C"} << "^Quorvel clock$";
    }

    void trayClockTitle()
    {
        QFETCH(QStringList, language);
        QFETCH(QString, title);
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        ProgramRun run = PrepareRun(tmp, display.Display());
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            run.env.remove(QLatin1String(name));
        }
        for (const QString& setting : language) {
            run.env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QVERIFY2(!WaitForNamedWindow(display.Display(), title).isEmpty(),
                 qPrintable(QStringLiteral("no window named ") + title));
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
