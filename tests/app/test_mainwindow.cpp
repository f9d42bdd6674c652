// The main window hides on every close; only ExitProgram ends the program, saving on the way.
#include "TrayClockMessage.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace qv;

// Checks TfrmClock's closing rules. A close box or an Esc press hides the window and saves once
// without setting Exiting, while ExitProgram saves twice, calls OnFinalClose once and ends the
// event loop with code 0. It also checks that a posted tray-clock show message brings up the
// hidden window, along with the title, size and named controls. Each test counts calls by giving
// the window's callbacks lambdas over local counters.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void closeOnlyHides_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::addRow("close box") << false;
        QTest::addRow("Esc") << true;
    }

    void closeOnlyHides()
    {
        QFETCH(bool, byEscape);
        TfrmClock window;
        int saves = 0;
        window.SaveSettings = [&] {
            ++saves;
            return true;
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (byEscape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            window.close();
        }
        QVERIFY(window.isHidden());
        QVERIFY(!window.Exiting());
        QCOMPARE(saves, 1);
    }

    void exitProgramSavesTwiceAndQuits()
    {
        TfrmClock window;
        int saves = 0;
        int finalCloses = 0;
        window.SaveSettings = [&] {
            ++saves;
            return true;
        };
        window.OnFinalClose = [&] { ++finalCloses; };
        window.show();
        // The zero-delay timer queues ExitProgram so it runs inside the event loop started below.
        // Called directly, it would quit before exec began.
        QTimer::singleShot(0, &window, &TfrmClock::ExitProgram);
        // ExitProgram ends the event loop, as it does in the program.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(window.Exiting());
        QVERIFY(window.isHidden());
        QCOMPARE(saves, 2);
        QCOMPARE(finalCloses, 1);
    }

    void trayClockClickShowsTheWindow()
    {
        TfrmClock window;
        QVERIFY(window.isHidden());
        QCoreApplication::postEvent(
            &window, new TrayClockMessageEvent(TrayClockMessages::kShowMainWindow, 0));
        // postEvent is asynchronous, so QTRY_VERIFY spins the event loop until the event is
        // handled or the timeout passes.
        QTRY_VERIFY(window.isVisible());
    }

    void controlsCarryTheirNames()
    {
        TfrmClock window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(window.size(), QSize(532, 345));
        auto* master = window.findChild<QCheckBox*>(QStringLiteral("chbEnAlarms"));
        QVERIFY(master);
        QVERIFY(master->isChecked());
        QVERIFY(window.findChild<QTreeView*>(QStringLiteral("lvAlarms")));
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
