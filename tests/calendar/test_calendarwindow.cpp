// The calendar window offscreen: its menu, skins, transparency, week start, navigation by keys,
// hit areas and menu, closing, and the options it loads and saves.
#include "calendar/CalendarStyle.h"
#include "calendar/CalendarWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "support/HostilePictures.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

using namespace qv;

namespace {

// Section name in Quorvel.ini under which the calendar's options are stored; Value reads every key
// from it.
const QString kOptions = QStringLiteral("Options");

// A program folder of our own whose calendar skins are copies of the shipped ones.
struct Fixture
{
    // Gives the test its own data folder, so Value reads the Quorvel.ini written by this test's
    // saves and not a real user's file.
    test::TempConfigHome home;
    // The clock is pinned to 13 December 2026, so "today" is always December 2026. The default
    // month, the current-month area and Goto Today all land on 2026-12-01 in the checks below.
    test::PinnedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    // Temporary program folder holding copies of the two shipped skins, so tests can delete or add
    // skin files without touching the real ones.
    QTemporaryDir program;
    std::unique_ptr<TfrmCalendar2> window;
    // Counts calls of the window's SaveSettings hook. Choosing a skin is expected to save at once
    // (1), while week start and always-on-top are expected to leave saving to a later explicit
    // call (0).
    int saves = 0;

    // Order matters: the skins are copied and the program folder is set before the window is
    // built, and the remembered option values are reset so nothing carries over from an earlier
    // test.
    Fixture()
    {
        // Only calendar.png and config.ini are copied for each skin, and the copy results are not
        // checked.
        for (const char* name : {"Vista", "Longhorn"}) {
            const QString from =
                test::BinDir() + QStringLiteral("/Calendars/") + QLatin1String(name);
            const QString to = program.filePath(QStringLiteral("Calendars/")) + QLatin1String(name);
            QDir().mkpath(to);
            for (const char* file : {"/calendar.png", "/config.ini"}) {
                QFile::copy(from + QLatin1String(file), to + QLatin1String(file));
            }
        }
        SetProgramFolder(program.path());
        // Replaces the in-memory option values with defaults before the window is made.
        SettingsMemory() = TOptionValues();
        window = std::make_unique<TfrmCalendar2>();
        // Routes the window's own save request through the real SaveSettings, so a triggered menu
        // entry both bumps the counter and writes the ini file that Value checks.
        window->SaveSettings = [this] {
            ++saves;
            SaveSettings(Windows());
        };
    }
    // Builds the bundle that LoadSettings and SaveSettings work on: the window itself plus a
    // getter and a setter that read and write its CalendarSkin. The lambdas capture this, so the
    // bundle must not outlive the Fixture.
    TSettingsWindows Windows()
    {
        TSettingsWindows w;
        w.calendar = window.get();
        w.setCalendarSkin = [this](const QString& name) { window->CalendarSkin = name; };
        w.calendarSkin = [this] { return window->CalendarSkin; };
        return w;
    }
    // Looks up a menu action by its object name and returns null when there is none; callers
    // dereference the result directly.
    QAction* Item(const char* name) const
    {
        return window->findChild<QAction*>(QLatin1String(name));
    }
    // Looks up a hit-area child widget (imgLeft, imgRight, imgToday, imgClose) by object name.
    QWidget* Area(const char* name) const
    {
        return window->findChild<QWidget*>(QLatin1String(name));
    }
    // Returns the first entry in the Skins submenu with this caption. When a user skin shadows a
    // shipped one, both entries are captioned alike and this returns the earlier, shipped entry.
    QAction* SkinEntry(const QString& name) const
    {
        for (QAction* entry : Item("imnSkins")->menu()->actions()) {
            if (entry->text() == name) {
                return entry;
            }
        }
        return nullptr;
    }
    // The "<absent>" default tells a key that was never written apart from one saved with an empty
    // value.
    QString Value(const QString& key) const
    {
        return IniFile(home.DataFolder() + QStringLiteral("Quorvel.ini"))
            .ReadString(kOptions, key, QStringLiteral("<absent>"));
    }
    // Size of the skin's picture as QImage loads it; this is an empty size if the file is missing
    // or unreadable.
    QSize PictureSize(const QString& skin) const
    {
        return QImage(CalendarsFolder() + skin + QStringLiteral("/calendar.png")).size();
    }
};

// Joins the names of the checked actions with commas, in the order the names were given, so the
// expected strings depend on that order. Each name must match an existing action.
QString Checked(QWidget* window, const QStringList& names)
{
    QStringList on;
    for (const QString& name : names) {
        if (window->findChild<QAction*>(name)->isChecked()) {
            on << name;
        }
    }
    return on.join(u',');
}

} // namespace

// Each test builds its own Fixture, so the window, temporary folders and pinned clock are fresh
// per case.
class CalendarWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Message boxes are answered without waiting and recorded, so a failing skin load neither
    // blocks the run nor goes unnoticed.
    void initTestCase() { MessageBoxHook::AnswerAutomatically(true); }
    void init()
    {
        // Clears the recorded messages before each test, so the History counts below start at
        // zero.
        MessageBoxHook::Clear();
        // Fixes the default locale, so text formatted from it matches the English strings compared
        // below.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void menuEntries()
    {
        Fixture f;
        QStringList captions;
        for (QAction* item : f.window->ContextMenu()->actions()) {
            // Separators are recorded as "-" so the menu layout can be compared as one list.
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(captions, (QStringList{"Goto Today", "-", "Skins", "Transparent", "-",
                                        "Start of week Sunday", "Start of week Monday", "-",
                                        "Always on top", "-", "Close"}));
        QStringList percentages;
        for (const char* name : {"imn0", "imn20", "imn40", "imn60", "imn80"}) {
            percentages << f.Item(name)->text();
        }
        QCOMPARE(percentages, (QStringList{"0%", "20%", "40%", "60%", "80%"}));
        const QStringList checkable = {"imn0",  "imn20",     "imn40",     "imn60",
                                       "imn80", "imnSunday", "imnMonday", "mniCalOnTop"};
        // Defaults on a new window: no transparency, Sunday first, and always on top.
        QCOMPARE(Checked(f.window.get(), checkable), QStringLiteral("imn0,imnSunday,mniCalOnTop"));
        QVERIFY(f.window->isHidden());
        // Nothing is drawn until the window is first shown.
        QVERIFY(!f.window->HasCalendarImages());
        QCOMPARE(f.window->CalendarYear, 2026);
        QCOMPARE(f.window->CalendarMonth, 12);
    }

    // With no skin in the settings, "Vista" is checked and drawn, hit areas placed from its file.
    void skinsMenuAndFirstShow()
    {
        Fixture f;
        // The ini file is empty here, so no skin is stored and the window is expected to end up on
        // Vista.
        LoadSettings(f.Windows());
        f.window->ListCalendarSkins(CalendarsFolder());
        // Checks whichever entry matches the current skin; the listing alone leaves that to this
        // call.
        f.window->CheckSkinMenuItem(f.window->CalendarSkin);
        QVERIFY(f.SkinEntry(QStringLiteral("Vista")));
        QVERIFY(f.SkinEntry(QStringLiteral("Longhorn")));
        QVERIFY(f.SkinEntry(QStringLiteral("Vista"))->isChecked());
        QVERIFY(!f.SkinEntry(QStringLiteral("Longhorn"))->isChecked());
        QVERIFY(!f.window->HasCalendarImages()); // nothing drawn before it is shown

        f.window->ShowCalendar();
        QVERIFY(f.window->isVisible());
        // The window takes the exact size of the skin's picture.
        QCOMPARE(f.window->size(), f.PictureSize(QStringLiteral("Vista")));
        QCOMPARE(f.window->ShownImage().size(), f.PictureSize(QStringLiteral("Vista")));
        // The hit areas are read straight from the skin's config.ini, with -1 for a missing key.
        // QRect takes x, y, width and height, so Right and Bottom are compared as the area's width
        // and height.
        const IniFile config(CalendarsFolder() + QStringLiteral("Vista/config.ini"));
        const auto area = [&](const char* key) {
            const QString k = QLatin1String(key);
            return QRect(config.ReadInteger("calendar", k + ".Left", -1),
                         config.ReadInteger("calendar", k + ".Top", -1),
                         config.ReadInteger("calendar", k + ".Right", -1),
                         config.ReadInteger("calendar", k + ".Bottom", -1));
        };
        QCOMPARE(f.Area("imgLeft")->geometry(), area("ButBack"));
        QCOMPARE(f.Area("imgRight")->geometry(), area("ButForw"));
        QCOMPARE(f.Area("imgToday")->geometry(), area("ButCenter"));
        QCOMPARE(f.Area("imgClose")->geometry(), area("ButClose"));

        // Picking another skin redraws and resizes at once, moves the check mark, and saves a
        // single time.
        f.SkinEntry(QStringLiteral("Longhorn"))->trigger();
        QCOMPARE(f.window->CalendarSkin, QStringLiteral("Longhorn"));
        QVERIFY(f.SkinEntry(QStringLiteral("Longhorn"))->isChecked());
        QVERIFY(!f.SkinEntry(QStringLiteral("Vista"))->isChecked());
        QCOMPARE(f.window->size(), f.PictureSize(QStringLiteral("Longhorn")));
        QCOMPARE(f.saves, 1);
        QCOMPARE(f.Value("CalendarSkin"), QStringLiteral("Longhorn"));
    }

    // A calendar skin in the user's own folder is offered after the shipped ones and drawn in
    // place of a shipped skin of the same name, whose entry is greyed out.
    void userSkins()
    {
        // The user's data folder; skins written under its Calendars() folder are listed alongside
        // the shipped ones.
        test::TempDataHome data;
        Fixture f;
        // An opaque red 150 x 120 picture serves both user skins. Its size and colour reveal
        // whether the user's picture was drawn instead of the shipped Vista picture.
        QImage picture(150, 120, QImage::Format_ARGB32);
        picture.fill(QColor(200, 30, 30, 255));
        for (const char* name : {"Vista", "Mine"}) {
            const QString folder = data.Calendars() + QLatin1String(name);
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(picture.save(folder + QStringLiteral("/calendar.png")));
            // This config has no ButClose.Top, so the window is expected to take 0 for the missing
            // value.
            test::WriteFile(folder + QStringLiteral("/config.ini"),
                            "[calendar]\nButClose.Left=5\nButClose.Right=9\nButClose.Bottom=9\n");
        }
        f.window->ListCalendarSkins(CalendarsFolder());
        f.window->CheckSkinMenuItem(QStringLiteral("Vista"));
        QStringList captions;
        QStringList enabled;
        for (QAction* entry : f.Item("imnSkins")->menu()->actions()) {
            captions << entry->text();
            enabled << QString::number(entry->isEnabled());
        }
        // Shipped skins come first, then the user's. The shipped Vista is listed but disabled
        // because the user folder has a skin of the same name.
        QCOMPARE(captions, (QStringList{"Longhorn", "Vista", "Mine", "Vista"}));
        QCOMPARE(enabled, (QStringList{"1", "0", "1", "1"}));
        // The user's Vista is taken as the last entry because SkinEntry would return the shipped,
        // disabled one.
        QAction* userVista = f.Item("imnSkins")->menu()->actions().last();
        QVERIFY(userVista->isChecked());
        // The user entry's tooltip is its folder path, which tells the two Vista entries apart.
        QCOMPARE(userVista->toolTip(), data.Calendars() + QStringLiteral("Vista"));

        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        QVERIFY(MessageBoxHook::History().empty());
        QCOMPARE(f.window->size(), picture.size());
        // Left=5 and width 9 and height 9 come from the user config; the missing Top gives 0.
        QCOMPARE(f.Area("imgClose")->geometry(), QRect(5, 0, 9, 9));
        // Point (140, 110) lies inside the 150 x 120 red picture, so its colour proves the user's
        // Vista was drawn.
        QCOMPARE(QColor(f.window->ShownImage().pixel(140, 110)), QColor(200, 30, 30));

        f.SkinEntry(QStringLiteral("Mine"))->trigger();
        QCOMPARE(f.window->CalendarSkin, QStringLiteral("Mine"));
        QVERIFY(MessageBoxHook::History().empty());
        QCOMPARE(f.window->size(), picture.size());
    }

    // A chosen skin whose picture is gone: the message, and the window keeps what it showed.
    void missingPicture()
    {
        Fixture f;
        // An empty subfolder with no picture. The test expects it to be offered as a skin entry
        // captioned Nested, whose picture path is Vista/Nested/calendar.png.
        QDir().mkpath(CalendarsFolder() + QStringLiteral("Vista/Nested"));
        f.window->ListCalendarSkins(CalendarsFolder());
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        const QImage before = f.window->ShownImage();
        const QRect back = f.Area("imgLeft")->geometry();
        QVERIFY(MessageBoxHook::History().empty());

        f.SkinEntry(QStringLiteral("Nested"))->trigger();
        // Exactly one message, naming the full path of the missing picture.
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        const auto shown = MessageBoxHook::History().front();
        QCOMPARE(shown.text, QStringLiteral("File: ") + CalendarsFolder() +
                                 QStringLiteral("Vista/Nested/calendar.png Not found"));
        QCOMPARE(shown.caption, QStringLiteral("Error"));
        QCOMPARE(shown.icon, QMessageBox::Information);
        // The failed switch leaves the picture, the size, the hit areas and the visibility exactly
        // as before.
        QCOMPARE(f.window->ShownImage(), before);
        QCOMPARE(f.window->size(), before.size());
        QCOMPARE(f.Area("imgLeft")->geometry(), back);
        QVERIFY(f.window->isVisible());
    }

    // A calendar shown for the first time with a picture that cannot be drawn: the message, and
    // no window at all -- not an invisible one that would still catch clicks. Numbers at their
    // extremes in the configuration are harmless: a large picture within bounds is drawn whole.
    void brokenPictureShowsNoWindow_data()
    {
        // An empty byte array means no picture file is written at all.
        QTest::addColumn<QByteArray>("picture"); // empty: no file
        // An empty size means the row expects an error message and no window.
        QTest::addColumn<QSize>("shown");        // empty: no window
        using test::Picture;
        QTest::addRow("missing") << QByteArray() << QSize();
        QTest::addRow("junk") << QByteArray("\x89PNG junk") << QSize();
        QTest::addRow("0 x 0") << test::PictureBytes(Picture::Empty) << QSize();
        // The 16000 x 2 picture is expected to be refused, while the 4000 x 4000 row below is
        // drawn whole.
        QTest::addRow("16000 x 2") << test::PictureBytes(Picture::Wide) << QSize();
        QTest::addRow("truncated") << test::PictureBytes(Picture::Truncated) << QSize();
        QTest::addRow("corrupted") << test::PictureBytes(Picture::Corrupted) << QSize();
        QTest::addRow("4000 x 4000") << test::PictureBytes(Picture::Large) << QSize(4000, 4000);
    }

    void brokenPictureShowsNoWindow()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, shown);
        Fixture f;
        const QString folder = CalendarsFolder() + QStringLiteral("Broken/");
        QDir().mkpath(folder);
        if (!picture.isEmpty()) {
            test::WriteFile(folder + QStringLiteral("calendar.png"), picture);
        }
        // Every configuration for these rows pairs the picture with extreme values, so any
        // overflow in layout would show up in the drawable row too.
        QByteArray ini = "[calendar]\nMonthAlign=c\nCurColor=255\nCurBorderColor=0\n";
        for (const char* key :
             {"MonthX", "DayX", "DayIncX", "DayIncY", "WeekInc", "WeekNInc", "CurWidth", "SizeDay",
              "ButBack.Left", "ButBack.Right", "ButClose.Top", "ButClose.Bottom"}) {
            // 2147483647 is the largest 32-bit int.
            ini += QByteArray(key) + "=2147483647\n";
        }
        test::WriteFile(folder + QStringLiteral("config.ini"), ini);
        f.window->CalendarSkin = QStringLiteral("Broken");
        f.window->ShowCalendar();
        // For an undrawable picture: one error message, no images, no visible window and no shown
        // image.
        if (shown.isEmpty()) {
            QCOMPARE(MessageBoxHook::History().size(), size_t(1));
            QCOMPARE(MessageBoxHook::History().front().caption, QStringLiteral("Error"));
            QVERIFY(!f.window->HasCalendarImages());
            QVERIFY(!f.window->isVisible());
            QVERIFY(f.window->ShownImage().isNull());
        } else {
            QVERIFY(MessageBoxHook::History().empty());
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.window->size(), shown);
            // ButBack.Left and ButBack.Right are both 2147483647 yet come out as x 10000 and width
            // 10000, and the missing Top and Bottom give 0. The window therefore limits these
            // values to 10000.
            QCOMPARE(f.Area("imgLeft")->geometry(), QRect(10000, 0, 10000, 0));
        }
    }

    // Once a skin has been drawn, a broken one chosen later leaves it on screen, also after the
    // window was closed and opened again.
    void brokenPictureKeepsThePreviousSkin()
    {
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        const QImage before = f.window->ShownImage();
        QVERIFY(!before.isNull());
        // Deleting the picture after the first draw makes the next render fail.
        QFile::remove(CalendarsFolder() + QStringLiteral("Vista/calendar.png"));
        // The failed render keeps the drawn picture and leaves the window up.
        f.window->RenderCalendar(f.window->CalendarSkin);
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->ShownImage(), before);
        // Closing hides the window but keeps the last shown image.
        f.Item("imnClose")->trigger();
        QVERIFY(!f.window->isVisible());
        f.window->ShowCalendar();
        // Two messages: one from the failed RenderCalendar and one from showing again, which draws
        // afresh and fails again while still showing the old picture.
        QCOMPARE(MessageBoxHook::History().size(), size_t(2));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->ShownImage(), before);
    }

    void transparency_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("stored");
        // The alpha is 255 scaled by the opacity left: 20% gives 255 x 0.8 = 204, 40% gives 153,
        // 60% gives 102, and 80% gives 51. The stored value is the entry's index, 0 to 4.
        QTest::addRow("0 percent") << "imn0" << 255 << 0;
        QTest::addRow("20 percent") << "imn20" << 204 << 1;
        QTest::addRow("40 percent") << "imn40" << 153 << 2;
        QTest::addRow("60 percent") << "imn60" << 102 << 3;
        QTest::addRow("80 percent") << "imn80" << 51 << 4;
    }
    void transparency()
    {
        QFETCH(QString, entry);
        QFETCH(int, alpha);
        QFETCH(int, stored);
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        const QImage opaque = f.window->ShownImage();
        // Switching to 20% first makes the tested entry a real change, so even the 0% row must
        // redraw, recheck and save.
        if (entry != QLatin1String("imn20")) {
            f.Item("imn20")->trigger();
        }
        f.Item(qPrintable(entry))->trigger();
        QVERIFY(f.Item(qPrintable(entry))->isChecked());
        QCOMPARE(f.window->ConstantAlpha(), alpha);
        // windowOpacity is a fraction, for example 102 / 255 ≈ 0.4 for 60%.
        QVERIFY(qAbs(f.window->windowOpacity() - alpha / 255.0) < 0.01);
        // The whole window fades; its shape and pixels stay the picture's.
        QCOMPARE(f.window->ShownImage(), opaque);
        // The transparency choice is written to disk without an explicit SaveSettings call.
        QCOMPARE(f.Value("CalendarTr"), QString::number(stored));
    }

    void navigation_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("expected");
        // Each "how" string is a kind and a target separated by one space, split apart in
        // navigation below.
        QTest::addRow("Right key into the next year")
            << QDate(2026, 12, 1) << "key Right" << QDate(2027, 1, 1);
        QTest::addRow("Left key into the previous year")
            << QDate(2027, 1, 1) << "key Left" << QDate(2026, 12, 1);
        QTest::addRow("other keys do nothing")
            << QDate(2027, 1, 1) << "key Up" << QDate(2027, 1, 1);
        QTest::addRow("next-month area")
            << QDate(2026, 12, 1) << "click imgRight" << QDate(2027, 1, 1);
        // The right mouse button on a month area moves the month just as the left button does.
        QTest::addRow("next-month area, right button")
            << QDate(2026, 5, 1) << "right imgRight" << QDate(2026, 6, 1);
        QTest::addRow("previous-month area")
            << QDate(2026, 1, 1) << "click imgLeft" << QDate(2025, 12, 1);
        // The current-month area returns to the pinned December 2026 from any month.
        QTest::addRow("current-month area")
            << QDate(2030, 7, 1) << "click imgToday" << QDate(2026, 12, 1);
        QTest::addRow("Goto Today") << QDate(2001, 1, 1) << "menu mniToday" << QDate(2026, 12, 1);
    }
    void navigation()
    {
        QFETCH(QDate, start);
        QFETCH(QString, how);
        QFETCH(QDate, expected);
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        // Sets the start month and redraws, so `before` shows that month and not the pinned one.
        f.window->CalendarYear = start.year();
        f.window->CalendarMonth = start.month();
        f.window->RenderCalendar(f.window->CalendarSkin);
        const QImage before = f.window->ShownImage();

        const QString kind = how.section(u' ', 0, 0);
        const QByteArray target = how.section(u' ', 1).toLatin1();
        if (kind == QLatin1String("key")) {
            // Any target other than Right or Left becomes Up, which must not move the month.
            const Qt::Key key = target == "Right"  ? Qt::Key_Right
                                : target == "Left" ? Qt::Key_Left
                                                   : Qt::Key_Up;
            // The month moves when the key is let go.
            QTest::keyPress(f.window.get(), key);
            QCOMPARE(f.window->CalendarMonth, start.month());
            QTest::keyRelease(f.window.get(), key);
        } else if (kind == QLatin1String("click")) {
            QTest::mouseClick(f.Area(target.constData()), Qt::LeftButton);
        } else if (kind == QLatin1String("right")) {
            QTest::mouseClick(f.Area(target.constData()), Qt::RightButton);
        } else {
            f.Item(target.constData())->trigger();
        }
        QCOMPARE(QDate(f.window->CalendarYear, f.window->CalendarMonth, 1), expected);
        // The picture changes exactly when the month changes; the "other keys" row keeps it
        // unchanged.
        QCOMPARE(f.window->ShownImage() != before, expected != start);
    }

    // Read from the right, the weeks run right to left and the skin is mirrored with them: the
    // previous-month button is drawn at the right end, where the user clicks it, and the left
    // arrow key goes on to the next month.
    void rightToLeftNavigation_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("expected");
        QTest::addRow("Left key into the next year") << "key Left" << QDate(2027, 1, 1);
        QTest::addRow("Right key back") << "key Right" << QDate(2026, 11, 1);
        QTest::addRow("previous-month button, drawn at the right")
            << "click back" << QDate(2026, 11, 1);
        QTest::addRow("next-month button, drawn at the left")
            << "click forward" << QDate(2027, 1, 1);
    }
    void rightToLeftNavigation()
    {
        QFETCH(QString, how);
        QFETCH(QDate, expected);
        // Set before the Fixture so the window is built right to left. The scope guard restores
        // left to right even when a failed check leaves the function early.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto leftToRight =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        f.window->CalendarYear = 2026;
        f.window->CalendarMonth = 12;
        f.window->RenderCalendar(f.window->CalendarSkin);

        const QString target = how.section(u' ', 1);
        if (how.startsWith(QLatin1String("key"))) {
            // keyClick sends both press and release, and navigation waits for the release.
            const Qt::Key key = target == QLatin1String("Left") ? Qt::Key_Left : Qt::Key_Right;
            QTest::keyClick(f.window.get(), key);
        } else {
            // Where the mirror of the skin's picture shows the button.
            const TCalendarStyle style = ReadCalendarStyle(SkinConfigPath(f.window->CalendarSkin));
            // The button's centre as the skin's config places it in the unmirrored picture.
            const QPoint drawn =
                (target == QLatin1String("back") ? style.ButBack : style.ButForw).center();
            // Mirrors x across the window. For example, a window 200 pixels wide with a centre at
            // x 20 is clicked at x 179.
            const QPoint at(f.window->width() - 1 - drawn.x(), drawn.y());
            // Whatever hit area lies under the mirrored point must exist, or the click would go
            // nowhere.
            QWidget* area = f.window->childAt(at);
            QVERIFY(area);
            // The click position is given in the area's own coordinates.
            QTest::mouseClick(area, Qt::LeftButton, {}, area->mapFrom(f.window.get(), at));
        }
        QCOMPARE(QDate(f.window->CalendarYear, f.window->CalendarMonth, 1), expected);
    }

    void weekStart()
    {
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        const QImage sundayFirst = f.window->ShownImage();
        // Switching to Monday first redraws the picture, unchecks Sunday, and does not save.
        f.Item("imnMonday")->trigger();
        QVERIFY(f.window->IsMonFirst);
        QVERIFY(!f.Item("imnSunday")->isChecked());
        QVERIFY(f.window->ShownImage() != sundayFirst);
        QCOMPARE(f.saves, 0); // kept for the next save elsewhere
        // Only the explicit save writes the week start, under both IsMonFirst and firstSunday.
        SaveSettings(f.Windows());
        QCOMPARE(f.Value("IsMonFirst"), QStringLiteral("1"));
        QCOMPARE(f.Value("firstSunday"), QStringLiteral("0"));
        f.Item("imnSunday")->trigger();
        QVERIFY(!f.window->IsMonFirst);
        // Switching back gives exactly the Sunday-first picture again.
        QCOMPARE(f.window->ShownImage(), sundayFirst);
    }

    void loadsItsOptions()
    {
        Fixture f;
        // The ini file is written before LoadSettings. CalendarTr=3 selects the fourth entry, 60%,
        // and CalendarOnTop=0 clears the on-top check.
        test::WriteFile(f.home.DataFolder() + QStringLiteral("Quorvel.ini"),
                        "[Options]\nIsMonFirst=1\nCalendarTr=3\nCalendarOnTop=0\n"
                        "CalendarSkin=Longhorn\nCalendarX=300\nCalendarY=250\n");
        LoadSettings(f.Windows());
        QVERIFY(f.window->IsMonFirst);
        QCOMPARE(
            Checked(f.window.get(), {"imn0", "imn60", "imnSunday", "imnMonday", "mniCalOnTop"}),
            QStringLiteral("imn60,imnMonday"));
        QCOMPARE(f.window->CalendarSkin, QStringLiteral("Longhorn"));
        QCOMPARE(f.window->pos(), QPoint(300, 250));
        // Loading sets options and position but draws nothing.
        QVERIFY(!f.window->HasCalendarImages());

        f.window->ShowCalendar();
        QCOMPARE(f.window->size(), f.PictureSize(QStringLiteral("Longhorn")));
        // The loaded 60% shows as opacity 102 / 255 once the window is shown.
        QVERIFY(qAbs(f.window->windowOpacity() - 102 / 255.0) < 0.01);
        QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Showing keeps the loaded position instead of moving the window.
        QCOMPARE(f.window->pos(), QPoint(300, 250));
    }

    void alwaysOnTop()
    {
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        // The position is set before showing so the checks below can prove that toggling on-top
        // keeps the window where it was.
        f.window->move(120, 130);
        f.window->ShowCalendar();
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Qt hides a widget whose window flags change, so the window is expected to come back
        // visible at the same place after each toggle.
        f.Item("mniCalOnTop")->trigger();
        QVERIFY(!f.Item("mniCalOnTop")->isChecked());
        QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->pos(), QPoint(120, 130));
        f.Item("mniCalOnTop")->trigger();
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(f.window->isVisible());
        SaveSettings(f.Windows());
        QCOMPARE(f.Value("CalendarOnTop"), QStringLiteral("1"));
        // The on-top toggles write nothing by themselves; only the explicit save above does.
        QCOMPARE(f.saves, 0);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addRow("close area") << false;
        QTest::addRow("Close entry") << true;
    }
    void closing()
    {
        QFETCH(bool, byMenu);
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        // Week start and year are changed before closing to check that they survive closing.
        f.Item("imnMonday")->trigger();
        f.window->CalendarYear = 2030;
        if (byMenu) {
            f.Item("imnClose")->trigger();
        } else {
            QTest::mouseClick(f.Area("imgClose"), Qt::LeftButton);
        }
        QVERIFY(f.window->isHidden());
        // Closing drops the drawn images but keeps the last shown picture.
        QVERIFY(!f.window->HasCalendarImages());
        QVERIFY(!f.window->ShownImage().isNull());
        // Shown again it draws afresh, still on the month and week start it had.
        f.window->ShowCalendar();
        QVERIFY(f.window->HasCalendarImages());
        QCOMPARE(f.window->CalendarYear, 2030);
        QVERIFY(f.window->IsMonFirst);
    }

    // A second ShowCalendar on a visible window brings it forward without drawing again.
    void showingTwice()
    {
        Fixture f;
        f.window->CalendarSkin = QStringLiteral("Vista");
        f.window->ShowCalendar();
        // The picture is removed after the first show, so any redraw on the second call would
        // raise a message.
        QFile::remove(CalendarsFolder() + QStringLiteral("Vista/calendar.png"));
        f.window->ShowCalendar();
        QVERIFY(MessageBoxHook::History().empty());
        QVERIFY(f.window->isVisible());
    }
};

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(CalendarWindowTest)
#include "test_calendarwindow.moc"
