// A ringing alarm's window on a real X server, clicked with the real mouse while another dialog of
// the program waits for an answer: the click must get through, the window close and the sound
// stop. Offscreen, Qt's input blocking under a modal dialog cannot be seen: only input that comes
// from the window system is refused there.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "editor/AlarmEditor.h"
#include "editor/AlarmSound.h"
#include "firing/OnAlarmWindow.h"
#include "platform/MessageBox.h"
#include "support/Fakes.h"
#include "support/ProgramProcess.h"
#include "support/SoundFakes.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>
#include <functional>

using namespace qv;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// Where the windows stand, apart from each other, so that a click lands on the window it is
// meant for whatever is stacked above (there is no window manager to stack them).
const QPoint kNotificationPlace(20, 700);
const QPoint kMainPlace(700, 20);

bool Click(const QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("click"), QStringLiteral("1")});
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Ends every dialog that waits in a loop of its own, the innermost first, so no test is left
// hanging in one when a check inside it failed.
void CloseModalDialogs()
{
    for (int i = 0; i < 8 && QApplication::activeModalWidget(); ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }
}

// Runs then() from inside the loop of the dialog of type T once it is the one the program waits
// on; gives up after a bound.
template <typename T>
void WhenOpen(std::function<void(T*)> then, QDeadlineTimer deadline = QDeadlineTimer(20000))
{
    QTimer::singleShot(20, qApp, [then = std::move(then), deadline]() mutable {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            then(dialog);
        } else if (deadline.hasExpired()) {
            std::fprintf(stderr, "the dialog did not open\n");
            CloseModalDialogs();
        } else {
            WhenOpen<T>(std::move(then), deadline);
        }
    });
}

// The program's windows as it puts them together: the editor belongs to the main window.
struct Fixture
{
    test::TempConfigHome home;
    test::PinnedClock clock{kNow};
    test::SoundRig rig;
    test::RecordingActions actions;
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    TAlarms store{&file};
    TfrmClock main;
    TfrmOnAlarm window;
    TfrmAlarm editor{&main};

    Fixture()
    {
        SetAlarmSound(&rig.engine);
        test::WriteFile(home.FilePath(QStringLiteral("ring.wav")), "RIFF");
        main.BindAlarmStore(&store, &window);
        window.SetAlarmStore(&store);
        editor.SetAlarmStore(&store);
        main.ShowAlarmEditor = [this](bool isNew, int id) { editor.ShowAlarmEditor(isNew, id); };
        window.ShowAlarmEditor = [this](int id) { editor.ShowAlarmEditor(false, id); };
        window.EditorVisible = [this] { return editor.isVisible(); };
        main.SelectPage(TfrmClock::PageAlarms);
        main.move(kMainPlace);
        main.show();
        TAlRecord r;
        r.Type = QStringLiteral("Once");
        r.DateTime = Now() + kOneMinute;
        r.Enabled = true;
        r.Message = QStringLiteral("Tea");
        r.MessageEn = true;
        r.SoundEn = true;
        r.SoundLoop = true; // until the window is closed
        r.SoundFile = home.FilePath(QStringLiteral("ring.wav"));
        store.AddAlarm(r);
    }
    ~Fixture()
    {
        CloseModalDialogs();
        MessageBoxHook::AnswerAutomatically(false);
        MessageBoxHook::Clear();
    }

    // The alarm comes due and the check rings it, as the alarm timer would.
    void Ring()
    {
        clock.Advance(61 * 1000);
        store.CheckAlarms();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(kNotificationPlace);
        QTRY_COMPARE_WITH_TIMEOUT(window.pos(), kNotificationPlace, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(Sounding(), 5000);
    }
    bool Sounding() const
    {
        return rig.engine.TimerSound2.isActive() &&
               rig.player.GetMode() == TMediaPlayer::Mode::Playing;
    }
    bool Silent() const
    {
        return !rig.engine.TimerSound2.isActive() &&
               rig.player.GetMode() != TMediaPlayer::Mode::Playing;
    }
    template <typename T = QWidget> T* Find(QWidget* root, const char* name)
    {
        T* found = root->findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    void Press(const char* name) { Find<QPushButton>(&main, name)->click(); }
    void SelectFirstAlarm()
    {
        Find<QTreeView>(&main, "lvAlarms")->setCurrentIndex(store.ListModel()->index(0, 0));
    }
};

} // namespace

class OnAlarmX11Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetProgramFolder(test::BinDir());
    }

    void answeredWhileAnotherDialogWaits_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addRow("alarm editor") << "editor";
        QTest::addRow("question on the main window") << "question";
        QTest::addRow("message box of no window") << "ownerless";
        QTest::addRow("file dialog of the alarm editor") << "file";
    }

    void answeredWhileAnotherDialogWaits()
    {
        QFETCH(QString, dialog);
        Fixture f;
        bool clicked = false;
        bool stillWaiting = false;
        const auto answer = [&](QWidget* waiting) {
            const auto close = qScopeGuard(CloseModalDialogs);
            f.Ring();
            QVERIFY(!QTest::currentTestFailed());
            if (dialog == QLatin1String("editor")) {
                // What the user sees: the editor open, the alarm ringing beside it.
                const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
                QDir().mkpath(folder);
                QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
                    folder + QStringLiteral("/ringing-while-editing.png")));
            }
            QVERIFY(Click(f.Find(&f.window, "bOK")));
            QTRY_VERIFY_WITH_TIMEOUT(f.window.isHidden(), 5000);
            clicked = true;
            stillWaiting = QApplication::activeModalWidget() == waiting && waiting->isVisible();
        };

        if (dialog == QLatin1String("question")) {
            f.SelectFirstAlarm();
            WhenOpen<QMessageBox>(answer);
            f.Press("bDelete");
        } else if (dialog == QLatin1String("ownerless")) {
            // As the time page reports a settings file it cannot write while the main window is
            // hidden.
            WhenOpen<QMessageBox>(answer);
            ShowMessage(nullptr, QStringLiteral("The settings file cannot be written."),
                        QStringLiteral("Quorvel"), QMessageBox::Critical);
        } else if (dialog == QLatin1String("file")) {
            WhenOpen<TfrmAlarm>([&](TfrmAlarm* editor) {
                f.Find<QCheckBox>(editor, "chbActions")->setChecked(true);
                WhenOpen<QFileDialog>(answer);
                f.Find<QToolButton>(editor, "bOpenFile")->click();
            });
            f.Press("bNew");
        } else {
            WhenOpen<TfrmAlarm>(answer);
            f.Press("bNew");
        }

        QVERIFY(clicked);
        QVERIFY(stillWaiting);
        QVERIFY(f.Silent());
        QVERIFY(f.rig.player.stops > 0);
        // Nothing was deleted: where there was a question, it was not answered Yes.
        QCOMPARE(f.store.ListModel()->rowCount(), 1);
    }

    // The editor is open: its "Edit alarm" picture asks to close it first, and the alarm rings
    // on until the window is closed.
    void editPictureAsksToCloseTheEditor()
    {
        Fixture f;
        MessageBoxHook::AnswerAutomatically(true);
        bool asked = false;
        WhenOpen<TfrmAlarm>([&](TfrmAlarm*) {
            const auto close = qScopeGuard(CloseModalDialogs);
            f.Ring();
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(Click(f.Find(&f.window, "imgEdit")));
            QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxHook::History().empty(), 5000);
            const auto& box = MessageBoxHook::History().front();
            QCOMPARE(box.text, QStringLiteral("Please, close alarm dialog."));
            QCOMPARE(box.caption, QStringLiteral("Information"));
            QCOMPARE(box.icon, QMessageBox::Information);
            asked = true;
            QVERIFY(f.window.isVisible());
            QVERIFY(f.Sounding());

            // The main window, whose alarms the editor works on, still waits: a click on its
            // Delete asks nothing. The click on the close picture after it is handled after it,
            // so once the window is gone the first click has had its chance.
            f.SelectFirstAlarm();
            QVERIFY(f.Find(&f.main, "bDelete")->isEnabled());
            QVERIFY(Click(f.Find(&f.main, "bDelete")));
            QVERIFY(Click(f.Find(&f.window, "Image2")));
            QTRY_VERIFY_WITH_TIMEOUT(f.window.isHidden(), 5000);
            QVERIFY(f.Silent());
            QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        });
        f.Press("bNew");

        QVERIFY(asked);
        QVERIFY(f.window.isHidden());
        QVERIFY(f.Silent());
    }
};

int main(int argc, char** argv)
{
    return test::RunOnVirtualDisplay<OnAlarmX11Test>(argc, argv);
}

#include "test_onalarm_x11.moc"
