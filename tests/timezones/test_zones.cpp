// The Timezone tab on the real main window: the list from TimeZones.ini, the offset and zone
// each save stores for the tray clock, and the choice kept over a restart. The computer's own
// zone is Europe/Berlin (set by the test's environment).
#include "trayclock/TrayClockFixture.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>

using namespace qv;
using qv::test::TrayClockFixture;

namespace {

// Five sections, listed in file order as rows 0 to 4. Nowhere has no GMT key, so its entry shows
// "(00:00)", and it mixes a comma decimal (summer) with a point decimal (winter). Sydney names a
// zone. Broken has a summer value that is not a number and an empty winter value. Atlantis names a
// zone this system does not know and has negative offsets.
const QByteArray kZones = "[Moscow]\nGMT=GMT+03:00\nGmtSummer=4\nGmtWinter=3\n"
                          "[Nowhere]\nGmtSummer=1,5\nGmtWinter=5.5\n"
                          "[Sydney]\nGMT=GMT+10:00\nGmtSummer=2\nGmtWinter=2\n"
                          "Zone=Australia/Sydney\n"
                          "[Broken]\nGMT=GMT+01:00\nGmtSummer=one\nGmtWinter=\n"
                          "[Atlantis]\nGMT=GMT-01:00\nGmtSummer=-1\nGmtWinter=-0.75\n"
                          "Zone=Atlantis/Capital\n";

// Noon in mid-January and mid-July. For the computer's own zone, Europe/Berlin, these are winter
// and summer; for Sydney they are the other way round.
const QDateTime kJanuary(QDate(2026, 1, 15), QTime(12, 0));
const QDateTime kJuly(QDate(2026, 7, 15), QTime(12, 0));

// Clicks a zone as the user does.
void ClickZone(TrayClockFixture& f, int row)
{
    // The click lands on the centre of the row's visual rectangle and goes through the viewport's
    // mouse handling, as a real user's click does.
    auto* list = f.Find<QListWidget>("ListZones");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

class ZonesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A point as the decimal separator is the baseline for every test. localeDecimalComma
        // switches to German, and this resets it before the next test runs.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MessageBoxHook::AnswerAutomatically(true);
        // History starts empty for each test, so damagedOffsetDoesNotStopTheSave sees only the
        // boxes its own steps raise.
        MessageBoxHook::Clear();
    }

    void listEntries()
    {
        TrayClockFixture f;
        test::WriteFile(TimeZonesFileName(), kZones);
        f.CompleteStartup();
        auto* list = f.Find<QListWidget>("ListZones");
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        // The entry text is the GMT value in brackets before the section name, in the file's
        // order.
        QCOMPARE(texts, QStringList({"(GMT+03:00) Moscow", "(00:00) Nowhere", "(GMT+10:00) Sydney",
                                     "(GMT+01:00) Broken", "(GMT-01:00) Atlantis"}));
    }

    // The chosen zone and skin stay marked while another control has the focus.
    void chosenEntryStaysMarkedWithoutTheFocus()
    {
        // A desktop whose unfocused selection is grey, as many are.
        const QPalette before = QApplication::palette();
        // Restores the desktop palette even when a QCOMPARE returns early, so the grey colours do
        // not reach later tests.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QPalette greyed = before;
        // Inactive colours now differ from active ones, so the comparison below holds only if each
        // list sets its own inactive colours.
        greyed.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
        greyed.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::darkGray);
        QApplication::setPalette(greyed);
        TrayClockFixture f;
        f.CompleteStartup();
        for (const char* name : {"ListZones", "lbSkins"}) {
            const QPalette colours = f.Find<QListWidget>(name)->palette();
            for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
                QCOMPARE(colours.color(QPalette::Inactive, role),
                         colours.color(QPalette::Active, role));
            }
        }
    }

    void missingFileLeavesTheStoredZone()
    {
        // No TimeZones.ini is written here. The list stays empty, and the save must keep the
        // stored row 3 and offset 7 rather than overwrite them.
        TrayClockFixture f({}, "ItemZone=3\nGMT=7\n");
        f.CompleteStartup();
        QCOMPARE(f.Find<QListWidget>("ListZones")->count(), 0);
        f.main.SaveSettings();
        QCOMPARE(f.Value("ItemZone"), QStringLiteral("3"));
        QCOMPARE(f.Value("GMT"), QStringLiteral("7"));
    }

    void clickStoresTheOffset_data()
    {
        // Columns: the pinned time, the row clicked, the GMT text the save should store, and the
        // ZoneId it should store.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("gmt");
        QTest::addColumn<QString>("zoneId");
        // Without a zone name the computer's own summer time picks the value.
        QTest::addRow("Moscow, Berlin in winter") << kJanuary << 0 << "3"
                                                  << "";
        // Moscow has no zone name, so Berlin's summer time picks GmtSummer=4 over GmtWinter=3.
        QTest::addRow("Moscow, Berlin in summer") << kJuly << 0 << "4"
                                                  << "";
        // July is summer in Berlin, so GmtSummer "1,5" is read as 1.5 and stored with the English
        // point.
        QTest::addRow("comma decimals") << kJuly << 1 << "1.5"
                                        << "";
        QTest::addRow("point decimals") << kJanuary << 1 << "5.5"
                                        << "";
        // With one, the zone's own rules: Sydney has summer time in January.
        QTest::addRow("Sydney in January") << kJanuary << 2 << "11"
                                           << "Australia/Sydney";
        // Sydney's own rules give 11 in January and 10 in July, not the file's value of 2.
        QTest::addRow("Sydney in July") << kJuly << 2 << "10"
                                        << "Australia/Sydney";
        // A name this system does not know falls back to the two values.
        QTest::addRow("unknown zone name") << kJanuary << 4 << "-0.75"
                                           << "";
    }

    void clickStoresTheOffset()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, row);
        QFETCH(QString, gmt);
        QFETCH(QString, zoneId);
        TrayClockFixture f(now);
        test::WriteFile(TimeZonesFileName(), kZones);
        f.CompleteStartup();
        // Calls made during start-up are dropped, so only the click's calls are compared.
        f.library.calls.clear();
        ClickZone(f, row);
        // ItemZone stores the row index of the clicked entry.
        QCOMPARE(f.Value("ItemZone"), QString::number(row));
        QCOMPARE(f.Value("GMT"), gmt);
        QCOMPARE(f.Value("ZoneId"), zoneId);
        // The names Restart and RepainClock are the recorded call names as they stand.
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));
    }

    void zoneIdFollowsTheChoice()
    {
        TrayClockFixture f(kJuly);
        test::WriteFile(TimeZonesFileName(), kZones);
        f.CompleteStartup();
        ClickZone(f, 2);
        QCOMPARE(f.Value("ZoneId"), QStringLiteral("Australia/Sydney"));
        ClickZone(f, 0);
        // Clicking Moscow, which has no zone name, empties the ZoneId that Sydney stored.
        QCOMPARE(f.Value("ZoneId"), QString());
    }

    void localeDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TrayClockFixture f(kJanuary);
        test::WriteFile(TimeZonesFileName(), kZones);
        f.CompleteStartup();
        ClickZone(f, 1);
        // Under German the stored offset uses a comma, and TextToFloat reads either separator.
        QCOMPARE(f.Value("GMT"), QStringLiteral("5,5"));
        QCOMPARE(TextToFloat(QStringLiteral("5.75")), 5.75);
        QCOMPARE(TextToFloat(QStringLiteral("5,75")), 5.75);
    }

    void damagedOffsetDoesNotStopTheSave_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addRow("summer: not a number") << kJuly;
        QTest::addRow("winter: empty") << kJanuary;
    }

    void damagedOffsetDoesNotStopTheSave()
    {
        QFETCH(QDateTime, now);
        TrayClockFixture f(now, "ShowZone=0\n");
        test::WriteFile(TimeZonesFileName(), kZones);
        f.CompleteStartup();
        // Row 3 is Broken. In July its summer value is "one"; in January its winter value is
        // empty. The row is set without a click, and the checkbox click below leads to the save
        // checked after it.
        f.Find<QListWidget>("ListZones")->setCurrentRow(3);
        f.Find<QAbstractButton>("chbShowTimeZone")->click();
        QCOMPARE(f.Value("ShowZone"), QStringLiteral("1"));
        QCOMPARE(f.Value("ItemZone"), QStringLiteral("3"));
        // The unreadable offset is stored as 0, and no message box appears.
        QCOMPARE(f.Value("GMT"), QStringLiteral("0"));
        QVERIFY(MessageBoxHook::History().empty());
    }

    void prefixWaitsForTheNextSave()
    {
        TrayClockFixture f;
        test::WriteFile(TimeZonesFileName(), kZones);
        f.CompleteStartup();
        auto* prefix = f.Find<QLineEdit>("edPrefix");
        QCOMPARE(
            prefix->toolTip(),
            QStringLiteral("Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)"));
        QTest::keyClicks(prefix, "X");
        // Typing stores nothing yet: the saved Prefix is still "GMT".
        QCOMPARE(f.Value("Prefix"), QStringLiteral("GMT"));
        ClickZone(f, 0);
        // The next save, here caused by a zone click, carries the typed text along.
        QCOMPARE(f.Value("Prefix"), QStringLiteral("GMTX"));
    }

    void selectionKeptOverARestart()
    {
        QByteArray settings;
        {
            TrayClockFixture f;
            test::WriteFile(TimeZonesFileName(), kZones);
            f.CompleteStartup();
            // A current row of -1 means no entry is selected.
            QCOMPARE(f.Find<QListWidget>("ListZones")->currentRow(), -1); // 26 is beyond the list
            ClickZone(f, 2);
            // Read while this fixture still exists, then written into the second fixture's own
            // settings file.
            settings = test::ReadFile(f.SettingsFile());
        }
        TrayClockFixture again;
        test::WriteFile(again.SettingsFile(), settings);
        test::WriteFile(TimeZonesFileName(), kZones);
        // The constructor loaded settings before this file existed, so they are loaded again.
        LoadSettings(again.windows);
        again.CompleteStartup();
        auto* list = again.Find<QListWidget>("ListZones");
        QCOMPARE(list->currentRow(), 2);
        // Exactly one item is selected: the stored row, with nothing added to it.
        QCOMPARE(list->selectedItems().size(), 1);
    }

    void shippedZones()
    {
        const QString file = test::BinDir() + QStringLiteral("/TimeZones.ini");
        QVERIFY2(QFile::exists(file), qPrintable(file));
        TZoneTable table;
        table.Load(file);
        // The shipped list has at least 80 entries. Below, each entry must have a zone name, and
        // both of its offsets must parse.
        QVERIFY(table.Names().size() >= 80);
        const QStringList texts = table.EntryTexts();
        QVERIFY(texts.contains(QStringLiteral("(GMT+03:00) Moscow")));
        QVERIFY(texts.contains(QStringLiteral("(GMT+05:45) Kathmandu")));
        // The first-start choice is Greenwich.
        QCOMPARE(texts.value(26), QStringLiteral("(GMT) London"));
        const IniFile ini(file);
        for (int i = 0; i < table.Names().size(); ++i) {
            const QString& name = table.Names()[i];
            QVERIFY2(!table.ZoneId(i).isEmpty(), qPrintable(name));
            for (const char* key : {"GmtSummer", "GmtWinter"}) {
                bool ok = false;
                // An empty default means a missing key fails the ok check.
                TextToFloat(ini.ReadString(name, QLatin1String(key), {}), &ok);
                QVERIFY2(ok, qPrintable(name + u' ' + QLatin1String(key)));
            }
        }
    }

    void screenshot()
    {
        // Uses the shipped list, so ItemZone=47 points at a real row.
        TrayClockFixture f(kJanuary, "ItemZone=47\nShowZone=1\nPrefix=MOSCOW\n");
        QFile::copy(test::BinDir() + QStringLiteral("/TimeZones.ini"), TimeZonesFileName());
        f.CompleteStartup();
        f.main.show();
        // The window must be on screen before grab() can draw it.
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        f.main.SelectPage(TfrmClock::PageOptions);
        f.main.ShowZoneTab();
        auto* list = f.Find<QListWidget>("ListZones");
        // Centres the selected row so it appears in the picture.
        list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
        const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        QVERIFY(f.main.grab().save(folder + QStringLiteral("/main-options-timezone.png")));
    }
};

QTEST_MAIN(ZonesTest)
#include "test_zones.moc"
