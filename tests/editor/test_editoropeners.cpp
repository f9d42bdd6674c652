// The editor opens modally from the alarms page's "New" and "Edit", loaded with the alarm of the
// selected row, and is not opened twice.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "editor/AlarmEditor.h"
#include "firing/OnAlarmWindow.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace qv;

// Each slot builds its own temporary config home, pinned clock, alarm store, main window and
// editor, so no state carries over between tests.
class TestEditorOpeners : public QObject
{
    Q_OBJECT

private slots:
    // The New row expects the editor's blank-alarm text "Don't forget about " and id 0; the Edit
    // row expects the selected second alarm, "Second", which the test expects to have id 2.
    void opensFromTheAlarmsPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("message");
        QTest::addRow("New") << "bNew" << true << "Don't forget about ";
        QTest::addRow("Edit") << "bEdit" << false << "Second";
    }
    void opensFromTheAlarmsPage()
    {
        QFETCH(QString, button);
        QFETCH(bool, isNew);
        QFETCH(QString, message);
        test::TempConfigHome home;
        test::PinnedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        IniFile file(DataFolder() + QLatin1String(kAlarmFileName));
        TAlarms store(&file);
        for (const char* text : {"First", "Second"}) {
            TAlRecord r;
            r.Type = QStringLiteral("Daily");
            r.Weeks = QStringLiteral("1111111");
            r.Message = QLatin1String(text);
            store.AddAlarm(r);
        }
        TfrmClock main;
        TfrmOnAlarm notification;
        main.BindAlarmStore(&store, &notification);
        TfrmAlarm editor;
        editor.SetAlarmStore(&store);
        // The main window opens the editor only through this callback, passing whether the alarm
        // is new and its id.
        main.ShowAlarmEditor = [&editor](bool fresh, int id) { editor.ShowAlarmEditor(fresh, id); };
        main.show();
        auto* list = main.findChild<QTreeView*>(QStringLiteral("lvAlarms"));
        // Row 1 is the second stored alarm; New ignores the selection, while Edit loads this row.
        list->setCurrentIndex(list->model()->index(1, 0));

        bool wasModal = false;
        QString shown;
        // The editor is modal, so the click below does not return until the editor closes. This
        // zero-delay timer runs inside the modal loop, records what is shown and presses Cancel;
        // without that click the test would block forever.
        QTimer::singleShot(0, &editor, [&] {
            wasModal = QApplication::activeModalWidget() == &editor;
            shown = editor.findChild<QPlainTextEdit*>(QStringLiteral("mmMessage"))->toPlainText();
            editor.findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
        });
        main.findChild<QPushButton*>(button)->click();
        QVERIFY(wasModal);
        // Cancel must hide the editor, which is what lets the button click return.
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.EditorIsNew(), isNew);
        // The editor keeps its new/edit flag and alarm id after it closes, so they can be checked
        // here.
        QCOMPARE(editor.EditorAlarmId(), isNew ? 0 : 2);
        QCOMPARE(shown, message);
    }

    // The editor holds up only the main window: the tray menu may still ask for it while an
    // edit is under way, which brings the dialog forward and leaves the edit as it is.
    void askedForAgainWhileOpenKeepsTheEdit()
    {
        test::TempConfigHome home;
        test::PinnedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        IniFile file(DataFolder() + QLatin1String(kAlarmFileName));
        TAlarms store(&file);
        TAlRecord r;
        r.Type = QStringLiteral("Daily");
        r.Weeks = QStringLiteral("1111111");
        r.Message = QStringLiteral("Stored");
        store.AddAlarm(r);
        TfrmClock main;
        TfrmOnAlarm notification;
        main.BindAlarmStore(&store, &notification);
        // Unlike the first test, the editor is parented to the main window, so a modal editor
        // blocks only that window while the tray action stays usable.
        TfrmAlarm editor(&main);
        editor.SetAlarmStore(&store);
        main.ShowAlarmEditor = [&editor](bool fresh, int id) { editor.ShowAlarmEditor(fresh, id); };
        main.show();
        main.findChild<QTreeView*>(QStringLiteral("lvAlarms"))
            ->setCurrentIndex(store.ListModel()->index(0, 0));

        bool stillOpen = false;
        QString shown;
        QTimer::singleShot(0, &editor, [&] {
            auto* memo = editor.findChild<QPlainTextEdit*>(QStringLiteral("mmMessage"));
            memo->setPlainText(QStringLiteral("Typed, not saved"));
            // The tray's new-alarm action arrives while the edit is open; the test expects the
            // editor to stay visible and the typed text to survive.
            main.findChild<QAction*>(QStringLiteral("spmNewAlarm"))->trigger();
            stillOpen = editor.isVisible();
            shown = memo->toPlainText();
            editor.findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
        });
        main.findChild<QPushButton*>(QStringLiteral("bEdit"))->click();

        QVERIFY(stillOpen);
        QCOMPARE(shown, QStringLiteral("Typed, not saved"));
        // The second request must not switch the editor to a new alarm: it stays on the stored
        // alarm's id.
        QVERIFY(!editor.EditorIsNew());
        QCOMPARE(editor.EditorAlarmId(), r.id);
        QVERIFY(!editor.isVisible());
        // Cancel discards the typed text, so the stored message is unchanged.
        QCOMPARE(store.ReadAlarm(r.id).Message, QStringLiteral("Stored"));
    }
};

QTEST_MAIN(TestEditorOpeners)
#include "test_editoropeners.moc"
