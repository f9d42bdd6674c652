// The Skins page on the real main window: the list of skins, choosing one, a random skin, the
// colours and the switch between the tray clock and the notification-area icon.
#include "platform/MessageBox.h"
#include "trayclock/TrayClockFixture.h"
#include "widgets/GradientPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace qv;
using qv::test::TrayClockFixture;

namespace {

// The start of the grpnSkins strip's caption; each test appends the skin name it expects, even one
// with no folder.
const QString kCaption = QStringLiteral("      Tray Clock > Current skin: ");

// Texts of the list's items in row order, so a whole list can be compared at once.
QStringList Captions(QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->text();
    }
    return names;
}

// Answers the colour dialog once it is open: picks colour, or cancels when it is invalid.
void AnswerColourDialog(const QColor& colour, bool* seen)
{
    // A zero-delay timer fires once an event loop runs, and after the click that is the colour
    // dialog's own modal loop, so the answer comes from inside the open dialog.
    QTimer::singleShot(0, [colour, seen] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // Any other modal widget, or none yet, means the dialog is not open; the lambda schedules
        // itself again and looks on the next pass.
        if (!dialog || dialog->objectName() != QLatin1String(TSkinsPage::kColorDialogName)) {
            AnswerColourDialog(colour, seen);
            return;
        }
        *seen = true;
        // seen is set before answering, so a cancel still counts as the dialog having opened; a
        // default-constructed, invalid QColor makes the answer a cancel.
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

class SkinsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init before each test; the US English locale sets the sort order checked by
        // the listing test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Message boxes are answered without waiting, and the cleared history makes each test's
        // count start at zero.
        MessageBoxHook::AnswerAutomatically(true);
        MessageBoxHook::Clear();
    }

    void everyFolderIsASkinSortedByTheLanguage()
    {
        TrayClockFixture f({}, "SkinName=Dark\n");
        // Nested folders each count: Blue/Dark lists Blue and Dark, and Gold/Small/Tiny lists
        // Gold, Small and Tiny.
        f.MakeSkins(
            {"Blue/Dark", "zinc", "apple", QStringLiteral("Émeraude"), "Dark", "Gold/Small/Tiny"});
        // Files, at the top or inside a skin folder, are not listed as skins.
        test::WriteFile(SkinsFolder() + "readme.txt", "not a skin");
        test::WriteFile(SkinsFolder() + "Blue/clock.ini", "not a skin either");
        f.CompleteStartup();
        auto* list = f.Find<QListWidget>("lbSkins");
        // Language order ignores case and puts É beside E: apple before Blue, Émeraude between
        // Dark and Gold, and lower-case zinc last.
        QCOMPARE(Captions(list),
                 QStringList({"apple", "Blue", "Dark", "Dark", QStringLiteral("Émeraude"), "Gold",
                              "Small", "Tiny", "zinc"}));
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY(!list->item(i)->icon().isNull());
        }
        // Of two skins with the loaded name, the one drawn is chosen: the first found, looking
        // depth-first in name order. The other is greyed out.
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Dark"));
        // Blue sorts before Dark, so the depth-first search meets Blue/Dark before the top-level
        // Dark; kFolderRole holds the item's folder path.
        QCOMPARE(list->currentItem()->data(TSkinsPage::kFolderRole).toString(),
                 SkinsFolder() + "Blue/Dark");
        // The two Dark rows are 2 and 3; whichever is not current is the other one.
        const int other = list->currentRow() == 2 ? 3 : 2;
        QCOMPARE(list->item(other)->text(), QStringLiteral("Dark"));
        QVERIFY(!list->item(other)->flags().testFlag(Qt::ItemIsEnabled));
        // The greyed item's tooltip names the folder of the skin in use.
        QVERIFY(list->item(other)->toolTip().contains(SkinsFolder() + "Blue/Dark"));
        QCOMPARE(f.Find<TGradientPanel>("grpnSkins")->Caption(), kCaption + "Dark");
    }

    // Skins in the user's own folder are listed after the shipped ones, each group sorted; one
    // with a shipped skin's name is the one marked and chosen, the shipped one greyed out.
    // Choosing a user skin writes its name like any other.
    void userSkinsAreListedAndChosen()
    {
        // A temporary user data home whose Skins folder holds the user's own skins for this test.
        test::TempDataHome data;
        TrayClockFixture f({}, "SkinName=Gold\n");
        f.MakeSkins({"Blue", "Gold", "Graphite"});
        for (const char* name : {"Gold", "Mine", "Set/Aurora"}) {
            // Set/Aurora gives two skins, Set and Aurora, both in the user group.
            QVERIFY(QDir().mkpath(data.Skins() + QLatin1String(name)));
        }
        f.CompleteStartup();
        auto* list = f.Find<QListWidget>("lbSkins");
        // Shipped Blue, Gold and Graphite first, then the user's Aurora, Gold, Mine and Set, each
        // group sorted.
        QCOMPARE(Captions(list),
                 QStringList({"Blue", "Gold", "Graphite", "Aurora", "Gold", "Mine", "Set"}));
        QListWidgetItem* chosen = list->currentItem();
        QVERIFY(chosen);
        QCOMPARE(chosen->text(), QStringLiteral("Gold"));
        QCOMPARE(chosen->data(TSkinsPage::kFolderRole).toString(), data.Skins() + "Gold");
        QCOMPARE(chosen->toolTip(), data.Skins() + "Gold");
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const bool shippedGold =
                item->data(TSkinsPage::kFolderRole).toString() == SkinsFolder() + "Gold";
            // Only the shipped Gold, at row 1, is disabled; every other row can be chosen.
            QCOMPARE(item->flags().testFlag(Qt::ItemIsEnabled), !shippedGold);
        }

        // What the user sees: the list with the user's skins in it, their Gold chosen.
        f.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        f.main.SelectPage(TfrmClock::PageSkins);
        // The picture goes to a screenshots folder beside the build directory.
        const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        QVERIFY(f.main.grab().save(folder + QStringLiteral("/main-skins-user.png")));

        f.library.calls.clear();
        // Row 5 in the list above.
        const int mine = int(Captions(list).indexOf(QStringLiteral("Mine")));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(mine)).center());
        QCOMPARE(f.Value("SkinName"), QStringLiteral("Mine"));
        // Choosing a skin restarts the clock and then repaints it.
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));

        // The greyed-out one cannot be chosen.
        const int greyed = 1;
        // Row 1 is the shipped Gold.
        QVERIFY(!list->item(greyed)->flags().testFlag(Qt::ItemIsEnabled));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(greyed)).center());
        // A click on a disabled item changes nothing; the name stays Mine.
        QCOMPARE(f.Value("SkinName"), QStringLiteral("Mine"));
    }

    void aNameWithoutAFolderSelectsNothingAndStays()
    {
        TrayClockFixture f({}, "SkinName=Vanished\n");
        f.MakeSkins({"Blue", "Gold"});
        f.CompleteStartup();
        auto* list = f.Find<QListWidget>("lbSkins");
        // Both folders are listed but none is selected; the caption and a later save still keep
        // the missing name.
        QCOMPARE(list->count(), 2);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(f.Find<TGradientPanel>("grpnSkins")->Caption(), kCaption + "Vanished");
        f.main.SaveSettings();
        QCOMPARE(f.Value("SkinName"), QStringLiteral("Vanished"));
    }

    void aClickChoosesTheSkin()
    {
        TrayClockFixture f;
        f.MakeSkins({"Blue", "Gold", "Red"});
        f.CompleteStartup();
        f.library.calls.clear();
        auto* list = f.Find<QListWidget>("lbSkins");
        // Items are drawn in the viewport, so the click goes there, at the centre of row 2, Red.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(f.Value("SkinName"), QStringLiteral("Red"));
        QCOMPARE(f.main.CurrentSkinName, QStringLiteral("Red"));
        QCOMPARE(f.Find<TGradientPanel>("grpnSkins")->Caption(), kCaption + "Red");
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));
    }

    void arrowKeysApplyEachSkinInTurn()
    {
        TrayClockFixture f({}, "SkinName=Blue\n");
        f.MakeSkins({"Blue", "Gold", "Red"});
        f.CompleteStartup();
        f.library.calls.clear();
        auto* list = f.Find<QListWidget>("lbSkins");
        // The window is shown and the list focused so the key presses reach it.
        f.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        f.main.SelectPage(TfrmClock::PageSkins);
        list->setFocus();
        for (const char* expected : {"Gold", "Red"}) {
            // Each Down moves to the next row and applies it at once: Gold, then Red.
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(f.Value("SkinName"), QLatin1String(expected));
            QCOMPARE(f.Find<TGradientPanel>("grpnSkins")->Caption(), kCaption + expected);
        }
        // One restart for each skin applied.
        QCOMPARE(f.library.Count("Restart"), 2);
    }

    void refreshListsAnew()
    {
        TrayClockFixture f({}, "SkinName=Blue\n");
        f.MakeSkins({"Blue"});
        f.CompleteStartup();
        // A folder made after start-up appears only after the Refresh action.
        f.MakeSkins({"Amber"});
        f.Find<QAction>("pmiRefresh")->trigger();
        auto* list = f.Find<QListWidget>("lbSkins");
        QCOMPARE(Captions(list), QStringList({"Amber", "Blue"}));
        // After refresh Amber sorts first and nothing is selected, though the caption still names
        // Blue.
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(f.Find<TGradientPanel>("grpnSkins")->Caption(), kCaption + "Blue");
    }

    void randomSkinWritesThePlainLookAndKeepsTheChoice()
    {
        // A transparent, borderless look, so the random skin's change of look can be seen.
        TrayClockFixture f({}, "SkinName=Blue\nTransparentClock=1\nBorderClock=0\n");
        f.MakeSkins({"Blue", "Gold", "Red"});
        f.CompleteStartup();
        f.library.calls.clear();
        QVERIFY(f.Find<QCheckBox>("chbTransparent")->isChecked());
        QVERIFY(!f.Find<QWidget>("chbGradient")->isEnabled());

        // 0x0467 makes a random skin be chosen, as the SkinName check below shows.
        f.Send(0x0467);
        // The random skin turns transparency off and borders on, which enables the gradient and
        // raised-border controls again.
        QCOMPARE(f.Value("TransparentClock"), QStringLiteral("0"));
        QCOMPARE(f.Value("BorderClock"), QStringLiteral("1"));
        QVERIFY(QStringList({"Blue", "Gold", "Red"}).contains(f.Value("SkinName")));
        QVERIFY(!f.Find<QCheckBox>("chbTransparent")->isChecked());
        QVERIFY(f.Find<QCheckBox>("chbBorders")->isChecked());
        QVERIFY(f.Find<QWidget>("chbGradient")->isEnabled());
        QVERIFY(f.Find<QWidget>("rbRaised")->isEnabled());
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));
        // The list, the caption and the remembered name stay with the skin chosen before.
        auto* list = f.Find<QListWidget>("lbSkins");
        QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Blue"));
        QCOMPARE(f.Find<TGradientPanel>("grpnSkins")->Caption(), kCaption + "Blue");
        QCOMPARE(f.main.CurrentSkinName, QStringLiteral("Blue"));
    }

    void randomSkinReachesEverySkin()
    {
        TrayClockFixture f;
        f.MakeSkins({"Blue", "Gold", "Red"});
        f.CompleteStartup();
        QSet<QString> seen;
        // Up to 200 draws, stopping early once all three names have come up.
        for (int i = 0; i < 200 && seen.size() < 3; ++i) {
            f.skins->RandomSkin();
            seen.insert(f.Value("SkinName"));
        }
        QCOMPARE(seen.size(), 3);
    }

    void randomSkinWithoutSkinsDoesNothing()
    {
        // No skins are made, so the random choice has nothing to draw from.
        TrayClockFixture f({}, "TransparentClock=1\n");
        f.CompleteStartup();
        const QByteArray before = test::ReadFile(f.SettingsFile());
        f.library.calls.clear();
        f.skins->RandomSkin();
        QCOMPARE(test::ReadFile(f.SettingsFile()), before);
        QVERIFY(f.library.calls.isEmpty());
        QVERIFY(f.Find<QCheckBox>("chbTransparent")->isChecked());
    }

    void colourDialog_data()
    {
        // Each row clicks a colour swatch and answers the dialog; an invalid colour cancels it.
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QString>("key");
        QTest::addRow("Background1 chosen") << "shpColor1" << QColor(0x10, 0x20, 0x30) << "Color1";
        QTest::addRow("Background2 chosen") << "shpColor2" << QColor(0xFF, 0x80, 0x00) << "Color2";
        QTest::addRow("cancelled") << "shpColor1" << QColor() << "Color1";
    }

    void colourDialog()
    {
        QFETCH(QString, swatch);
        QFETCH(QColor, answer);
        QFETCH(QString, key);
        TrayClockFixture f;
        f.CompleteStartup();
        f.library.calls.clear();
        const QByteArray before = test::ReadFile(f.SettingsFile());
        QWidget* field = f.Find(swatch);
        // The swatch's colour before the click, to check that a cancel keeps it.
        const QColor old = field->property("color").value<QColor>();
        bool seen = false;
        // Armed before the click, because the click returns only after the dialog closes.
        AnswerColourDialog(answer, &seen);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(seen);
        if (!answer.isValid()) {
            QCOMPARE(test::ReadFile(f.SettingsFile()), before);
            QCOMPARE(field->property("color").value<QColor>(), old);
            QVERIFY(f.library.calls.isEmpty());
            return;
        }
        // Stored with red in the low byte, then green, then blue: 0x10, 0x20, 0x30 gives 16 + 8192
        // + 3145728 = 3153936.
        const int value = answer.red() | answer.green() << 8 | answer.blue() << 16;
        QCOMPARE(f.Value(key), QString::number(value));
        QCOMPARE(field->property("color").value<QColor>(), answer);
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));
    }

    // With "Use transparent background" checked the swatches are greyed out, and with the tray
    // clock off the list is: clicks and keys on them open no dialog and change nothing.
    void disabledControlsDoNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("key");
        // Each control gets one row for a click and one for a key.
        for (const char* control : {"shpColor1", "shpColor2", "lbSkins"}) {
            QTest::addRow("%s clicked", control) << control << false;
            QTest::addRow("%s, a key", control) << control << true;
        }
    }

    void disabledControlsDoNothing()
    {
        QFETCH(QString, control);
        QFETCH(bool, key);
        // The transparent background greys out both swatches, and the clock off greys out the
        // list.
        TrayClockFixture f({}, "TransparentClock=1\nTrayClock=0\nSkinName=Blue\n");
        f.MakeSkins({"Blue", "Gold"});
        f.CompleteStartup();
        f.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        f.main.SelectPage(TfrmClock::PageSkins);
        QWidget* widget = f.Find(control);
        QVERIFY(!widget->isEnabled());
        f.library.calls.clear();
        const QByteArray before = test::ReadFile(f.SettingsFile());
        bool dialogOpened = false;
        // Runs inside the dialog's own loop if one opens, else once the input is handled.
        QTimer::singleShot(0, [&dialogOpened] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                dialogOpened = true;
                dialog->reject();
            }
        });
        auto* list = qobject_cast<QListWidget*>(widget);
        // A list's clicks go to its viewport, where the items are drawn; a swatch takes the click
        // itself.
        QWidget* target = list ? list->viewport() : widget;
        if (key) {
            // The key goes to the list widget, not its viewport.
            QTest::keyClick(list ? static_cast<QWidget*>(list) : widget, Qt::Key_Down);
        } else {
            // On the list the click aims at row 1, Gold, a skin other than the chosen Blue.
            const QPoint at =
                list ? list->visualItemRect(list->item(1)).center() : widget->rect().center();
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        }
        // Lets the single shot run when no dialog opened, so the flag is final before the check.
        QCoreApplication::processEvents();
        QVERIFY(!dialogOpened);
        QCOMPARE(test::ReadFile(f.SettingsFile()), before);
        QVERIFY(f.library.calls.isEmpty());
    }

    void switchingSwapsClockAndIcon_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("header box") << "box";
        QTest::addRow("header strip") << "strip";
        QTest::addRow("commands") << "commands";
    }

    void switchingSwapsClockAndIcon()
    {
        QFETCH(QString, how);
        TrayClockFixture f;
        f.MakeSkins({"Gold"});
        f.CompleteStartup();
        auto* box = f.Find<QCheckBox>("chbTrayClock");
        auto* strip = f.Find<TGradientPanel>("grpnSkins");
        auto* list = f.Find<QListWidget>("lbSkins");
        QVERIFY(!f.main.TrayIconShown());
        QVERIFY(list->isEnabled());
        // flip(false) switches the clock off and flip(true) switches it on, in the row's way; the
        // commands row uses the 0x0472 message for off and SetTrayClockEnabled for on.
        auto flip = [&](bool on) {
            if (how == "box") {
                box->click();
            } else if (how == "strip") {
                // The click lands mid-width, 8 pixels below the strip's top edge.
                QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 8));
            } else if (on) {
                f.main.SetTrayClockEnabled(true);
            } else {
                f.Send(0x0472);
            }
        };
        f.library.calls.clear();
        flip(false);
        QVERIFY(!box->isChecked());
        QVERIFY(f.main.TrayIconShown());
        QVERIFY(!list->isEnabled());
        QCOMPARE(f.Value("TrayClock"), QStringLiteral("0"));
        // Switching off calls only KillHooks.
        QCOMPARE(f.library.calls, QStringList({"KillHooks"}));

        f.library.calls.clear();
        flip(true);
        QVERIFY(box->isChecked());
        QVERIFY(!f.main.TrayIconShown());
        QVERIFY(list->isEnabled());
        QCOMPARE(f.Value("TrayClock"), QStringLiteral("1"));
        // Switching on makes one SetClockTray30 call, and it must be the last call, with these
        // exact arguments.
        QCOMPARE(f.library.Count("SetClockTray30"), 1);
        QCOMPARE(f.library.calls.last(), QStringLiteral("SetClockTray30 -1 skins/ Colored"));
    }

    void startupFollowsTheSetting_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("libraryThere");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("icon");
        // Each row gives the starting option, whether the library is bound, the one call start-up
        // makes, and whether the icon shows.
        QTest::addRow("clock on") << QByteArray("TrayClock=1\n") << true << "SetClockTray30"
                                  << false;
        QTest::addRow("clock off") << QByteArray("TrayClock=0\n") << true << "KillHooks" << true;
        // Without the library no call is made and the icon shows, though the option says on.
        QTest::addRow("no library") << QByteArray("TrayClock=1\n") << false << "" << true;
    }

    void startupFollowsTheSetting()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, libraryThere);
        QFETCH(QString, call);
        QFETCH(bool, icon);
        TrayClockFixture f({}, options);
        f.library.bound = libraryThere;
        f.CompleteStartup();
        QCOMPARE(f.library.Count("SetClockTray30"), call == "SetClockTray30" ? 1 : 0);
        QCOMPARE(f.library.Count("KillHooks"), call == "KillHooks" ? 1 : 0);
        QCOMPARE(f.main.TrayIconShown(), icon);
        // The list is enabled whenever the option is on, even in the no-library row.
        QCOMPARE(f.Find<QListWidget>("lbSkins")->isEnabled(), options.contains("=1"));
    }

    void notificationAreaBackFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addRow("clock on") << true;
        QTest::addRow("clock off") << false;
    }

    void notificationAreaBackFollowsTheSetting()
    {
        QFETCH(bool, on);
        TrayClockFixture f({}, on ? "TrayClock=1\n" : "TrayClock=0\n");
        f.CompleteStartup();
        f.library.calls.clear();
        // The icon is removed first, as when the notification area goes away.
        f.main.DeleteTrayIcon(); // the old area took the icon with it
        f.tray->NotificationAreaReturned();
        // When the area returns, the icon comes back only with the clock off and SetClockTray30 is
        // called only with it on; no hooks are killed and the setting stays.
        QCOMPARE(f.main.TrayIconShown(), !on);
        QCOMPARE(f.library.Count("SetClockTray30"), on ? 1 : 0);
        QCOMPARE(f.library.Count("KillHooks"), 0);
        QCOMPARE(f.Value("TrayClock"), on ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Without a notification area the icon shows nowhere: the first switch-off that leaves the
    // program without anything on screen says how to get back, and only that one.
    void noNotificationAreaTellsOnceHowToComeBack_data()
    {
        QTest::addColumn<bool>("area");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("told");
        // told is how many message boxes the first switch-off must show.
        QTest::addRow("no area, header box") << false << "box" << 1;
        QTest::addRow("no area, the clock's menu") << false << "clock" << 1;
        // Starting with the clock off shows nothing; only a switch made while running tells.
        QTest::addRow("no area, started with the clock off") << false << "startup" << 0;
        QTest::addRow("notification area present") << true << "box" << 0;
    }

    void noNotificationAreaTellsOnceHowToComeBack()
    {
        QFETCH(bool, area);
        QFETCH(QString, how);
        QFETCH(int, told);
        TrayClockFixture f({}, how == "startup" ? "TrayClock=0\n" : "TrayClock=1\n");
        // With false the program runs without a notification area.
        f.notificationArea = area;
        f.MakeSkins({"Gold"});
        f.CompleteStartup();
        auto* box = f.Find<QCheckBox>("chbTrayClock");
        const auto switchOff = [&] {
            if (how == "clock") {
                f.Send(0x0472);
            } else {
                box->click();
            }
        };
        // The startup row is already off and switches nothing here.
        if (how != "startup") {
            switchOff();
        }
        // The switch itself works as anywhere else.
        QVERIFY(!box->isChecked());
        QVERIFY(f.main.TrayIconShown());
        QCOMPARE(f.library.Count("KillHooks"), 1);
        QCOMPARE(f.Value("TrayClock"), QStringLiteral("0"));
        QCOMPARE(int(MessageBoxHook::History().size()), told);
        for (const auto& shown : MessageBoxHook::History()) {
            QCOMPARE(shown.text,
                     QStringLiteral("Start Quorvel again from the application menu to open this "
                                    "window."));
            QCOMPARE(shown.caption, QStringLiteral("Quorvel"));
            QCOMPARE(shown.icon, QMessageBox::Information);
        }

        // On and off again: said no more.
        f.main.SetTrayClockEnabled(true);
        switchOff();
        QVERIFY(!box->isChecked());
        // Over the whole run at most one message: a second switch-off without an area adds none.
        QCOMPARE(int(MessageBoxHook::History().size()), area ? 0 : 1);
    }

    void screenshot()
    {
        TrayClockFixture f({}, "SkinName=Gold\n");
        // A fuller set of skins for the picture, with Gold chosen.
        f.MakeSkins({"Aqua", "Blue", "Blue/Dark", "Gold", "Graphite", "Longhorn", "Silver",
                     "Sunset", "Vista"});
        f.CompleteStartup();
        f.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        f.main.SelectPage(TfrmClock::PageSkins);
        const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        QVERIFY(f.main.grab().save(folder + QStringLiteral("/main-skins.png")));
    }
};

QTEST_MAIN(SkinsPageTest)
#include "test_skinspage.moc"
