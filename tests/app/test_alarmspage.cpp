// The alarms page on the real main window over a real alarm file: sorting by column clicks,
// deleting with its question, check marks, the master switch and the trial run.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/DateTime.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "platform/MessageBox.h"
#include "support/AlarmWindows.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>

using namespace qv;
using qv::test::ReadFile;

namespace {

// Fixed current time handed to the window set, so due times built from Now() and the texts shown
// for them come out the same on every run.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// Test harness over the real main window and alarm store; the base supplies the members used here,
// such as main, store, file, clock, sound, window and actions.
struct Fixture : test::AlarmWindows
{
    // One (isNew, id) pair per request to open the editor, recorded in place of a real editor
    // window.
    QList<std::pair<bool, int>> editorCalls;

    Fixture() : AlarmWindows(kNow)
    {
        // Message boxes answer themselves so no modal question blocks a test, and the history is
        // cleared so each test counts only its own questions.
        MessageBoxHook::AnswerAutomatically(true);
        MessageBoxHook::Clear();
        // Replaces the editor hook so Edit and New can be checked through editorCalls without
        // opening a dialog.
        main.ShowAlarmEditor = [this](bool isNew, int id) { editorCalls.append({isNew, id}); };
        // The alarms page must be current for its list, buttons and shortcuts to be reachable and
        // active.
        main.SelectPage(TfrmClock::PageAlarms);
    }
    // Turns automatic answers off again so later fixtures or tests start from real message boxes.
    ~Fixture() { MessageBoxHook::AnswerAutomatically(false); }

    // Four alarms whose captions, due times and types each give a different order.
    void AddFour()
    {
        // Due 3, 2, 1 and 4 days ahead, so due time ascending gives Charlie, Bravo, Alpha, Delta;
        // by type the tests expect Alpha (Once), Bravo (Daily), Delta (Weekly), Charlie (Regular),
        // which is not alphabetical.
        Add(QStringLiteral("Alpha"), 3, QStringLiteral("Once"));
        Add(QStringLiteral("Bravo"), 2, QStringLiteral("Daily"));
        Add(QStringLiteral("Charlie"), 1, QStringLiteral("Regular"));
        Add(QStringLiteral("Delta"), 4, QStringLiteral("Weekly"));
    }
    // daysAhead is in days and may be a fraction (1.0/24/60 is one minute); Weeks of seven ones
    // sets every day; the returned id is read back from r after AddAlarm has stored it.
    int Add(const QString& message, double daysAhead, const QString& type, bool enabled = true)
    {
        TAlRecord r;
        r.Type = type;
        r.Weeks = QStringLiteral("1111111");
        r.DateTime = Now() + daysAhead;
        r.Enabled = enabled;
        r.Message = message;
        r.MessageEn = true;
        store.AddAlarm(r);
        return r.id;
    }
    // Looks the list up by object name, so a renamed widget makes this return null.
    QTreeView* List() { return main.findChild<QTreeView*>(QStringLiteral("lvAlarms")); }
    void Show()
    {
        // Waiting for exposure gives the header and rows real geometry before any click position
        // is computed; a failed QVERIFY here returns only from this helper.
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }
    void ClickColumn(int column)
    {
        // Clicks 20 px into the section at half the header height, which assumes every section is
        // wider than 20 px.
        QHeaderView* header = List()->header();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 20, header->height() / 2));
    }
    // Makes the row current through the store's model, which is the model the list shows.
    void SelectRow(int row) { List()->setCurrentIndex(store.ListModel()->index(row, 0)); }
    QPushButton* Button(const char* name)
    {
        return main.findChild<QPushButton*>(QLatin1String(name));
    }
    // The alarm id comes from IdRole on column 0 of the given row.
    int IdAt(int row) { return store.ListModel()->index(row, 0).data(TAlarms::IdRole).toInt(); }
};

} // namespace

// Each private slot is one test; a slot ending in _data fills the table of rows that the slot of
// the same name reads with QFETCH and runs once per row.
class AlarmsPageTest : public QObject
{
    Q_OBJECT

private slots:
    // At the window's own size the due time is never cut, whatever the month and the locale.
    void dateTimeColumnShowsTheWholeText_data()
    {
        // Each row names a locale; en_US adds an AM/PM marker, which makes the time text longer.
        QTest::addColumn<QString>("locale");
        QTest::addRow("English (UK)") << "en_GB";
        QTest::addRow("English (US), with AM/PM") << "en_US";
        QTest::addRow("German") << "de_DE";
        QTest::addRow("Portuguese") << "pt_BR";
    }

    void dateTimeColumnShowsTheWholeText()
    {
        QFETCH(QString, locale);
        // The previous default is saved first, and the scope guard restores it even when a QVERIFY
        // returns early, so later tests keep their own locale.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
        // The fixture is built after the locale change so the window formats its texts in that
        // locale.
        Fixture f;
        for (int month = 1; month <= 12; ++month) {
            TAlRecord r;
            r.Type = QStringLiteral("Once");
            r.Weeks = QStringLiteral("1111111");
            // Day 28 exists in every month, and 23:58:58 gives two-digit hours, minutes and
            // seconds, so each month's longest text is tried.
            r.DateTime = EncodeDateTime(2027, month, 28, 23, 58, 58);
            r.Enabled = true;
            r.Message = QStringLiteral("Alarm %1").arg(month);
            f.store.AddAlarm(r);
        }
        f.Show();
        QTreeView* list = f.List();
        QHeaderView* header = list->header();
        QCOMPARE(list->model()->rowCount(), 12);
        for (int row = 0; row < 12; ++row) {
            const QModelIndex index = list->model()->index(row, 1);
            // The column must be at least as wide as the widest cell hint; the failure message
            // shows the text that did not fit.
            QVERIFY2(header->sectionSize(1) >= list->sizeHintForIndex(index).width(),
                     qPrintable(index.data().toString()));
        }
        // ... and the column itself lies inside the list, not beyond its right edge.
        QVERIFY(header->sectionPosition(1) + header->sectionSize(1) <= list->viewport()->width());
    }

    void columnClicksSort_data()
    {
        // clicks is the sequence of header sections clicked, order the captions expected
        // afterwards, and arrow the indicator expected on the last section clicked.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("arrow");
        QTest::addRow("due time ascending")
            << QList<int>{1} << QStringList{"Charlie", "Bravo", "Alpha", "Delta"}
            << TAlarmsPage::kArrowUp;
        // A second click on the same column reverses it.
        QTest::addRow("due time again: descending")
            << QList<int>{1, 1} << QStringList{"Delta", "Alpha", "Bravo", "Charlie"}
            << TAlarmsPage::kArrowDown;
        QTest::addRow("then frequency: ascending")
            << QList<int>{1, 2} << QStringList{"Alpha", "Bravo", "Delta", "Charlie"}
            << TAlarmsPage::kArrowUp;
        // Two clicks on frequency reverse the type order Alpha, Bravo, Delta, Charlie.
        QTest::addRow("frequency twice: descending")
            << QList<int>{2, 2} << QStringList{"Charlie", "Delta", "Bravo", "Alpha"}
            << TAlarmsPage::kArrowDown;
        // Three clicks on the caption column leave it ascending, so that column does not toggle.
        QTest::addRow("caption always ascending")
            << QList<int>{0, 0, 0} << QStringList{"Alpha", "Bravo", "Charlie", "Delta"}
            << TAlarmsPage::kArrowUp;
        // After a detour to the caption, due time starts ascending again instead of continuing the
        // descending state from the two earlier clicks.
        QTest::addRow("back to due time after the caption: ascending")
            << QList<int>{1, 1, 0, 1} << QStringList{"Charlie", "Bravo", "Alpha", "Delta"}
            << TAlarmsPage::kArrowUp;
    }

    void columnClicksSort()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, order);
        QFETCH(int, arrow);
        Fixture f;
        f.AddFour();
        f.Show();
        for (int column : clicks) {
            f.ClickColumn(column);
        }
        QCOMPARE(f.Captions(), order);
        TAlarmsPage* page = f.main.AlarmsPage();
        // AColumn keeps the last clicked section.
        QCOMPARE(page->AColumn, clicks.last());
        for (int column = 0; column < 3; ++column) {
            // Only the sorted column shows an arrow; every other column reports -1.
            QCOMPARE(page->SortArrow(column), column == clicks.last() ? arrow : -1);
        }
        // A refill keeps the order without reversing it.
        f.store.RefreshList();
        QCOMPARE(f.Captions(), order);
    }

    void storedSortIsRestoredWithItsDirection()
    {
        Fixture f;
        f.AddFour();
        TAlarmsPage* page = f.main.AlarmsPage();
        // The stored column and direction are set straight on the page, without any click, and the
        // next refill must apply them: due time descending gives Delta, Alpha, Bravo, Charlie.
        page->AColumn = 1;
        page->IsSortUp1 = false;
        f.store.RefreshList();
        QCOMPARE(f.Captions(), QStringList({"Delta", "Alpha", "Bravo", "Charlie"}));
        QCOMPARE(page->SortArrow(1), int(TAlarmsPage::kArrowDown));
    }

    void deleteAsksAndSelectsTheRowAbove_data()
    {
        // Per row: the row selected, the queued answer, the captions left, and the selected row
        // afterwards (-1 for none).
        QTest::addColumn<int>("row");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selectedAfter");
        // Deleting the top row leaves no selection, because no row lies above it.
        QTest::addRow("first row")
            << 0 << QMessageBox::Yes << QStringList{"Bravo", "Charlie", "Delta"} << -1;
        QTest::addRow("fourth row")
            << 3 << QMessageBox::Yes << QStringList{"Alpha", "Bravo", "Charlie"} << 2;
        // Answering No keeps every alarm and leaves row 3 selected.
        QTest::addRow("answered No")
            << 3 << QMessageBox::No << QStringList{"Alpha", "Bravo", "Charlie", "Delta"} << 3;
    }

    void deleteAsksAndSelectsTheRowAbove()
    {
        QFETCH(int, row);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QStringList, left);
        QFETCH(int, selectedAfter);
        Fixture f;
        f.AddFour();
        // Caption order Alpha, Bravo, Charlie, Delta lets the row numbers in the data stand for
        // known captions.
        f.main.AlarmsPage()->ApplyAlarmSort(0, false);
        // The caption is taken before the click because the question must quote the alarm that is
        // about to go.
        const QString caption = f.Captions().at(row);
        f.SelectRow(row);
        MessageBoxHook::QueueAnswer(answer);
        QTest::mouseClick(f.Button("bDelete"), Qt::LeftButton);

        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        const auto& asked = MessageBoxHook::History().front();
        QCOMPARE(asked.text, QStringLiteral("Delete Alarm \"") + caption + QStringLiteral("\" ?"));
        QCOMPARE(asked.caption, QStringLiteral("Delete"));
        QCOMPARE(asked.icon, QMessageBox::Question);
        QCOMPARE(f.Captions(), left);
        // One file section per remaining row shows that the delete reached the file, and that No
        // wrote nothing.
        QCOMPARE(f.file.SectionNames().size(), left.size());
        const QModelIndexList selected = f.List()->selectionModel()->selectedRows();
        QCOMPARE(selected.isEmpty() ? -1 : selected.first().row(), selectedAfter);
        // The Delete button is enabled only while a row is selected.
        QCOMPARE(f.Button("bDelete")->isEnabled(), selectedAfter >= 0);
    }

    // While the question is open the list may be refilled and sorted anew; the answer is about
    // the alarm the question named, wherever its row went.
    void deleteRemovesTheAlarmAskedAbout_data()
    {
        // meanwhile is a comma-separated list of "add X" or "delete X" steps, run while the
        // question is open.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selectedAfter");
        // Aardvark sorts first and pushes Bravo down to row 2, yet Bravo is the one removed, and
        // Alpha, the row just above it, ends up selected.
        QTest::addRow("an alarm added above it")
            << "add Aardvark" << QStringList{"Aardvark", "Alpha", "Charlie", "Delta"} << "Alpha";
        QTest::addRow("the alarm above it deleted")
            << "delete Alpha" << QStringList{"Charlie", "Delta"} << "";
        // Bravo is already gone when Yes arrives, so nothing more is removed and no row is
        // selected.
        QTest::addRow("the alarm itself deleted")
            << "delete Bravo" << QStringList{"Alpha", "Charlie", "Delta"} << "";
        // Zulu must survive even though it receives the id Bravo had.
        QTest::addRow("the alarm itself deleted, its id given to a new one")
            << "delete Bravo, add Zulu" << QStringList{"Alpha", "Charlie", "Delta", "Zulu"} << "";
    }

    void deleteRemovesTheAlarmAskedAbout()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, left);
        QFETCH(QString, selectedAfter);
        Fixture f;
        f.AddFour();
        f.main.AlarmsPage()->ApplyAlarmSort(0, false);
        f.SelectRow(1);
        QCOMPARE(f.Captions().at(1), QStringLiteral("Bravo"));
        // The queued answer is a callable, so its changes happen while the question is on screen,
        // before Yes is returned.
        MessageBoxHook::QueueAnswer([&] {
            for (const QString& change : meanwhile.split(QStringLiteral(", "))) {
                // section(u' ', 1) takes the caption after the verb, for example "Alpha" from
                // "delete Alpha".
                const QString message = change.section(u' ', 1);
                if (change.startsWith(QLatin1String("add"))) {
                    f.Add(message, 5, QStringLiteral("Once"));
                } else {
                    // The row is found by caption and mapped to its id; the refill afterwards
                    // makes the next step and the final checks see the new rows.
                    f.store.DeleteAlarm(f.IdAt(int(f.Captions().indexOf(message))));
                    f.store.RefreshList();
                }
            }
            return QMessageBox::Yes;
        });

        QTest::mouseClick(f.Button("bDelete"), Qt::LeftButton);

        // Only one question is asked, and it names Bravo even though the rows moved under it.
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        QCOMPARE(MessageBoxHook::History().front().text,
                 QStringLiteral("Delete Alarm \"Bravo\" ?"));
        QCOMPARE(f.Captions(), left);
        QCOMPARE(f.file.SectionNames().size(), left.size());
        const QModelIndexList selected = f.List()->selectionModel()->selectedRows();
        QCOMPARE(selected.isEmpty() ? QString() : f.Captions().at(selected.first().row()),
                 selectedAfter);
    }

    void userCheckMarkSwitchesTheAlarmInTheFile_data()
    {
        QTest::addColumn<bool>("enabledBefore");
        // The alarm starts off and the mark switches it on, or the reverse.
        QTest::addRow("switch on") << false;
        QTest::addRow("switch off") << true;
    }

    void userCheckMarkSwitchesTheAlarmInTheFile()
    {
        QFETCH(bool, enabledBefore);
        Fixture f;
        f.AddFour();
        const int id = f.Add(QStringLiteral("Echo"), 5, QStringLiteral("Once"), enabledBefore);
        f.Show();
        f.ClickColumn(1); // due time ascending: Echo is last
        const int row = f.store.ListModel()->rowCount() - 1;
        QCOMPARE(f.IdAt(row), id);
        // Focus lets the Space key reach the list, where it toggles the current row's check mark.
        f.List()->setFocus();
        f.SelectRow(row);
        QTest::keyClick(f.List(), Qt::Key_Space);
        // QTRY polls until the file shows the change, since the write may land only after further
        // events.
        QTRY_COMPARE(f.store.ReadAlarm(id).Enabled, !enabledBefore);
        // The refill kept the sort and shows the new mark.
        QCOMPARE(f.Captions().last(), QStringLiteral("Echo"));
        // The mark read from the model after the refill is the opposite of the starting state.
        QCOMPARE(f.store.ListModel()->index(row, 0).data(Qt::CheckStateRole).toInt(),
                 int(enabledBefore ? Qt::Unchecked : Qt::Checked));
        // PrevChecked holds the mark as it was before the toggle.
        QCOMPARE(f.main.AlarmsPage()->PrevChecked, enabledBefore);
    }

    void mouseOnTheCheckMarkSwitchesTheAlarm()
    {
        Fixture f;
        const int id = f.Add(QStringLiteral("Mouse"), 1, QStringLiteral("Once"), false);
        f.Show();
        QTreeView* list = f.List();
        const QModelIndex index = f.store.ListModel()->index(0, 0);
        // The check box rectangle is computed with the list's own style from the cell's rectangle,
        // so the click lands on the indicator and not on the caption text.
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QTRY_VERIFY(f.store.ReadAlarm(id).Enabled);
    }

    void checkMarkSetByTheProgramStoresNothing()
    {
        Fixture f;
        f.AddFour();
        const QByteArray before = ReadFile(f.file.FileName());
        TAlarmListModel* model = f.store.ListModel();
        // A mark set through setData by the program, not by the user, must leave the file byte for
        // byte as it was, even after pending events run.
        QVERIFY(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCoreApplication::processEvents();
        QCOMPARE(ReadFile(f.file.FileName()), before);
    }

    void masterSwitchGreysThePageAndStopsRinging()
    {
        Fixture f;
        // Due one minute ahead, since 1.0/24/60 of a day is a minute.
        f.Add(QStringLiteral("Ring"), 1.0 / 24 / 60, QStringLiteral("Once"));
        f.Show();
        auto* master = f.main.findChild<QCheckBox*>(QStringLiteral("chbEnAlarms"));
        auto* strip = f.main.findChild<QLabel*>(QStringLiteral("grpnAlarms"));
        QVERIFY(master && strip);
        // Clicking the label strip near its top toggles the master check box.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 8));
        QVERIFY(!master->isChecked());
        QVERIFY(!f.List()->isEnabled());
        // With the master switch off, the list and every page button are disabled.
        for (const char* name : {"bNew", "bEdit", "bDelete", "bTest"}) {
            QVERIFY2(!f.Button(name)->isEnabled(), name);
        }
        // Two minutes in milliseconds moves the clock past the due time; with the switch off the
        // check neither plays a sound nor shows the alarm window.
        f.clock.Advance(2 * 60 * 1000);
        f.store.CheckAlarms();
        QVERIFY(f.sound.calls.isEmpty());
        QVERIFY(!f.window.isVisible());

        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 8));
        QVERIFY(master->isChecked());
        QVERIFY(f.List()->isEnabled());
        QVERIFY(f.Button("bNew")->isEnabled());
        // Once switched back on, the same alarm rings, so it was not used up while the switch was
        // off.
        f.store.CheckAlarms();
        QVERIFY(f.window.isVisible());
    }

    void testRingsWithoutPowerActionOrWrites()
    {
        Fixture f;
        // The alarm enables a message, a sound, a file to open and a shutdown with forced close,
        // so the trial run shows which of these it carries out.
        TAlRecord r;
        r.Type = QStringLiteral("Once");
        r.DateTime = Now() + 1;
        r.Enabled = true;
        r.Message = QStringLiteral("Shut down\r\nsoon");
        r.MessageEn = true;
        r.SoundEn = true;
        r.OpenfileEn = true;
        r.OpenFile = QStringLiteral("/usr/bin/true");
        r.ParamFile = QStringLiteral("--flag");
        r.WindowStyle = 1;
        r.ShutdownEn = true;
        r.ShutDown = QStringLiteral("shutdown");
        r.ForceClose = true;
        f.store.AddAlarm(r);
        // File contents are taken before the trial so that any write can be detected.
        const QByteArray before = ReadFile(f.file.FileName());
        f.SelectRow(0);
        QTest::mouseClick(f.Button("bTest"), Qt::LeftButton);

        QVERIFY(f.window.isVisible());
        // The trial window carries tag 0 and a fixed caption, its delete box is disabled and
        // unchecked, and the remind button is hidden.
        QCOMPARE(f.window.Tag(), 0);
        QCOMPARE(f.window.CaptionText(), QStringLiteral("Alarm message"));
        QVERIFY(!f.window.DeleteCheckBox()->isEnabled());
        QVERIFY(!f.window.DeleteCheckBox()->isChecked());
        auto* remind = f.window.findChild<QWidget*>(QStringLiteral("bRemind"));
        QVERIFY(remind && remind->isHidden());
        // The sound is called with the message text, and the file is opened with its parameter and
        // window style 1; no shutdown call appears among the actions.
        QCOMPARE(f.sound.calls, QStringList{"play Shut down\r\nsoon"});
        QCOMPARE(f.actions.calls, QStringList{"open /usr/bin/true [--flag] 1"});
        QCOMPARE(ReadFile(f.file.FileName()), before);
    }

    void buttonsFollowTheSelection()
    {
        Fixture f;
        f.AddFour();
        // Edit, Delete and Test stay disabled until a row is selected.
        for (const char* name : {"bEdit", "bDelete", "bTest"}) {
            QVERIFY2(!f.Button(name)->isEnabled(), name);
        }
        f.SelectRow(1);
        for (const char* name : {"bEdit", "bDelete", "bTest"}) {
            QVERIFY2(f.Button(name)->isEnabled(), name);
        }
        QTest::mouseClick(f.Button("bEdit"), Qt::LeftButton);
        QTest::mouseClick(f.Button("bNew"), Qt::LeftButton);
        // Edit asks for the selected alarm's id with isNew false; New passes isNew true and id 0.
        QCOMPARE(f.editorCalls, (QList<std::pair<bool, int>>{{false, f.IdAt(1)}, {true, 0}}));
    }

    void contextMenuItemsAndKeys_data()
    {
        // Per row: the action's object name, its text and its shortcut.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::addRow("edit") << "pmiEdit"
                              << "Edit" << QKeySequence(Qt::Key_F2);
        QTest::addRow("new") << "pmiNew"
                             << "New" << QKeySequence(Qt::Key_Insert);
        QTest::addRow("delete") << "pmiDelete"
                                << "Delete" << QKeySequence(Qt::Key_Delete);
        QTest::addRow("test") << "pmiTest"
                              << "Test" << QKeySequence(Qt::Key_T);
        QTest::addRow("skip") << "pmiSkip"
                              << "Skip next time" << QKeySequence(Qt::Key_S);
        QTest::addRow("undo skip") << "pmiUndoSkip"
                                   << "Undo skip" << QKeySequence(Qt::SHIFT | Qt::Key_S);
        QTest::addRow("history") << "pmiHistory"
                                 << "History" << QKeySequence(Qt::Key_H);
    }

    void contextMenuItemsAndKeys()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        Fixture f;
        auto* menu = f.main.findChild<QMenu*>(QStringLiteral("pmAlarms"));
        QVERIFY(menu);
        auto* action = f.main.findChild<QAction*>(item);
        QVERIFY(action);
        // Each action must belong to the list's context menu, not only exist somewhere in the
        // window.
        QVERIFY(menu->actions().contains(action));
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), key);
        // Edit is the menu's default action in every row.
        QCOMPARE(menu->defaultAction()->objectName(), QStringLiteral("pmiEdit"));
    }

    void keysActOnTheFocusedList()
    {
        Fixture f;
        f.AddFour();
        f.Show();
        // The window must be active for the shortcuts to reach the focused list.
        f.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.main));
        f.List()->setFocus();
        f.SelectRow(0);
        QTest::keyClick(f.List(), Qt::Key_F2);
        QTest::keyClick(f.List(), Qt::Key_Insert);
        QCOMPARE(f.editorCalls, (QList<std::pair<bool, int>>{{false, f.IdAt(0)}, {true, 0}}));
        QTest::keyClick(f.List(), Qt::Key_T);
        // The alarms from AddFour enable no sound, so the sum is 1 only when T started the trial
        // and its window is showing.
        QCOMPARE(f.sound.calls.size() + int(f.window.isVisible()), 1);
        // The window is hidden so the Delete check starts from the main window alone.
        f.window.hide();
        // Answering No keeps the alarm; one question in the history shows that the Delete key
        // asked it.
        MessageBoxHook::QueueAnswer(QMessageBox::No);
        QTest::keyClick(f.List(), Qt::Key_Delete);
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
    }

    void skipAndUndoFromTheList_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("skippable");
        // Repeating types can be skipped; a one-off alarm cannot.
        QTest::addRow("daily") << "Daily" << true;
        QTest::addRow("weekly") << "Weekly" << true;
        QTest::addRow("regular") << "Regular" << true;
        QTest::addRow("once") << "Once" << false;
    }

    void skipAndUndoFromTheList()
    {
        QFETCH(QString, type);
        QFETCH(bool, skippable);
        Fixture f;
        TAlRecord r;
        r.Type = type;
        r.Weeks = QStringLiteral("1111111");
        r.Week = 3; // Tuesday, the day after the pinned Monday
        r.Min = 30;
        // Due tomorrow at 07:00 relative to the fixed current time.
        r.DateTime = FromQDateTime(QDateTime(kNow.date().addDays(1), QTime(7, 0)));
        r.Enabled = true;
        r.Message = QStringLiteral("Get up");
        r.MessageEn = true;
        f.store.AddAlarm(r);
        // The date text before the skip is kept to show that skipping moves it and undoing brings
        // it back.
        const QString before = f.store.ListModel()->Row(0).dateText;
        f.Show();
        f.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.main));
        f.List()->setFocus();
        f.SelectRow(0);
        auto* skip = f.main.findChild<QAction*>(QStringLiteral("pmiSkip"));
        auto* undo = f.main.findChild<QAction*>(QStringLiteral("pmiUndoSkip"));
        // Skip is enabled only for repeating types, and Undo stays disabled until something has
        // been skipped.
        QCOMPARE(skip->isEnabled(), skippable);
        QVERIFY(!undo->isEnabled());

        QTest::keyClick(f.List(), Qt::Key_S);
        const TAlarmListRow& row = f.store.ListModel()->Row(0);
        QCOMPARE(row.skipped, skippable);
        QCOMPARE(row.dateText != before, skippable);
        // The skip is also written to the file, read back through SkipOf.
        QCOMPARE(bool(TAlarms::SkipOf(*f.file.Read(), r.id)), skippable);
        QCOMPARE(undo->isEnabled(), skippable);
        // The row stays selected for the next key.
        QCOMPARE(f.IdAt(f.List()->currentIndex().row()), r.id);

        // Shift+S undoes it: the row is no longer marked skipped, its text returns to the old one,
        // and Undo is disabled again.
        QTest::keyClick(f.List(), Qt::Key_S, Qt::ShiftModifier);
        QVERIFY(!f.store.ListModel()->Row(0).skipped);
        QCOMPARE(f.store.ListModel()->Row(0).dateText, before);
        QVERIFY(!undo->isEnabled());
    }

    void aOneOffAlarmCannotBeSkipped()
    {
        Fixture f;
        const int id = f.Add(QStringLiteral("Presents"), 2, QStringLiteral("Once"));
        const QByteArray before = ReadFile(f.file.FileName());
        f.SelectRow(0);
        // Calls the page's handler directly, bypassing the disabled action, to reach its own
        // refusal for a one-off alarm.
        f.main.AlarmsPage()->SkipClick();
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        // The refusal is an information message naming the alarm, and neither the file nor the
        // stored skips change.
        QCOMPARE(MessageBoxHook::History()[0].icon, QMessageBox::Information);
        QVERIFY(MessageBoxHook::History()[0].text.contains(QStringLiteral("Presents")));
        QCOMPARE(ReadFile(f.file.FileName()), before);
        QVERIFY(!TAlarms::SkipOf(*f.file.Read(), id));
    }

    void skippedRowScreenshot()
    {
        Fixture f;
        f.AddFour();
        TAlRecord r;
        r.Type = QStringLiteral("Daily");
        r.Weeks = QStringLiteral("0111110");
        r.DateTime = FromQDateTime(QDateTime(kNow.date().addDays(1), QTime(7, 0)));
        r.Enabled = true;
        r.Message = QStringLiteral("Get up");
        r.MessageEn = true;
        f.store.AddAlarm(r);
        // Skipping one occurrence must report Done before the screenshot is taken.
        QCOMPARE(f.store.SkipOccurrences(r.id, 1), TAlarms::SkipResult::Done);
        f.main.AlarmsPage()->ApplyAlarmSort(1, true);
        f.Show();
        // The row is found by id because its position after sorting is not fixed.
        for (int row = 0; row < f.store.ListModel()->rowCount(); ++row) {
            if (f.IdAt(row) == r.id) {
                f.SelectRow(row);
                // The short text fits its column whole.
                const QModelIndex date = f.List()->model()->index(row, 1);
                QVERIFY2(f.List()->header()->sectionSize(1) >=
                             f.List()->sizeHintForIndex(date).width(),
                         qPrintable(date.data().toString()));
            }
        }
        // mkpath creates the screenshots folder next to the binary folder when it is missing;
        // saving fails the test if the image cannot be written.
        QDir().mkpath(qv::test::BinDir() + QStringLiteral("/../screenshots"));
        QVERIFY(f.main.grab().save(qv::test::BinDir() +
                                   QStringLiteral("/../screenshots/skip-row.png")));
    }

    void screenshot()
    {
        Fixture f;
        f.AddFour();
        f.main.AlarmsPage()->ApplyAlarmSort(1, true);
        f.Show();
        // Row 1 is selected so the picture shows a highlighted row.
        f.SelectRow(1);
        QDir().mkpath(qv::test::BinDir() + QStringLiteral("/../screenshots"));
        QVERIFY(f.main.grab().save(qv::test::BinDir() +
                                   QStringLiteral("/../screenshots/main-alarms.png")));
    }
};

// Creates the application object and runs every test slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(AlarmsPageTest)
#include "test_alarmspage.moc"
