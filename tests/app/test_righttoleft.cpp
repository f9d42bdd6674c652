// The windows in a right-to-left layout direction, as an Arabic-speaking user sees them: each
// control that the design places by hand stands where the mirror image of the left-to-right
// window has it, also after the ringing window was resized. The last test saves screenshots of
// the windows in Arabic (build/screenshots/ar-rtl-*.png) to look at.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "calendar/CalendarWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "common/Translations.h"
#include "editor/AlarmEditor.h"
#include "firing/OnAlarmWindow.h"
#include "platform/MessageBox.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::RecordingSound;
using qv::test::TempConfigHome;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

QString Screenshots()
{
    // The folder sits beside the directory that holds the test binary, and its path ends in a
    // slash so that callers can append a file name directly; the result of mkpath is not checked,
    // so a folder that cannot be made only shows up later when a screenshot fails to save.
    const QString folder = test::BinDir() + QStringLiteral("/../screenshots/");
    QDir().mkpath(folder);
    return folder;
}

// The program's windows over a real alarm file, made in the layout direction that holds when
// the object is made.
struct Windows
{
    // Members are built in declaration order and destroyed in reverse, so home and clock exist
    // before the file, the store and the windows are made, and they outlive all of them.
    TempConfigHome home;
    PinnedClock clock{kNow};
    RecordingSound sound;
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    // The store works through a pointer to file, which is declared earlier and so is both built
    // before the store and destroyed after it.
    TAlarms store{&file};
    TfrmClock main;
    TfrmOnAlarm ringing;
    TfrmAlarm editor;
    TfrmCalendar2 calendar;
    // As the program makes it: the pages come when the window is first shown.
    TfrmClock late{nullptr, TfrmClock::PageBuild::OnFirstShow};

    // Main gets the store together with the ringing window, and the editor gets the same store, so
    // alarms added through Add are visible to every window.
    Windows()
    {
        main.BindAlarmStore(&store, &ringing);
        editor.SetAlarmStore(&store);
    }

    // Adds an enabled daily alarm for all seven weekdays, due a quarter of a day after Now(), and
    // returns the id that the record holds once AddAlarm has run.
    int Add(const QString& message)
    {
        TAlRecord r;
        r.Type = QStringLiteral("Daily");
        r.Weeks = QStringLiteral("1111111");
        r.DateTime = Now() + 0.25;
        r.Message = message;
        r.MessageEn = true;
        r.Enabled = true;
        store.AddAlarm(r);
        return r.id;
    }

    void ShowRinging(const QString& caption, const QString& message)
    {
        // Both texts are set before show, so the window's first layout already takes them into
        // account.
        ringing.SetCaptionText(caption);
        ringing.SetMessageText(message);
        ringing.show();
    }

    void ShowEditorPage(int page)
    {
        // PrepareEditor runs first; after it the tab is chosen, where 0 is the alarm page, 1 the
        // sound page and 2 the actions page, as Show maps them.
        editor.PrepareEditor(true, 0);
        editor.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
        editor.show();
    }

    // Shows the window a view names ("main alarms", "editor sound", ...) as the user would.
    QWidget* Show(const QString& view)
    {
        // The first word names the window, and everything after the first space names the part, so
        // "main" alone gives an empty part and "editor daily" gives "daily".
        const QString window = view.section(u' ', 0, 0);
        const QString part = view.section(u' ', 1);
        if (window == QLatin1String("main")) {
            // A part that matches no branch below, such as "options" in arabicScreenshots, leaves
            // main on whatever page ShowMainWindow opened.
            main.ShowMainWindow();
            if (part == QLatin1String("zone")) {
                main.ShowZoneTab();
            } else if (part == QLatin1String("time")) {
                main.ShowTimeTab();
            } else if (part == QLatin1String("about")) {
                main.SelectPage(TfrmClock::PageAbout);
            } else if (part == QLatin1String("alarms")) {
                main.SelectPage(TfrmClock::PageAlarms);
            } else if (part == QLatin1String("skins")) {
                main.SelectPage(TfrmClock::PageSkins);
            }
            return &main;
        }
        if (window == QLatin1String("late")) {
            // This window builds its pages only on its first show, so calling show is what creates
            // the controls that are measured here.
            late.show();
            return &late;
        }
        if (window == QLatin1String("ringing")) {
            ShowRinging(QStringLiteral("Alarm 14.12.2026 08:00"),
                        QStringLiteral("Water the plants"));
            if (part == QLatin1String("resized")) {
                // Larger than the design: the window places its controls again.
                ringing.resize(520, 380);
            }
            return &ringing;
        }
        if (window == QLatin1String("editor")) {
            // "daily" and "hourly" fall through to page 0, and the matching schedule radio button
            // is then clicked there.
            ShowEditorPage(part == QLatin1String("sound")     ? 1
                           : part == QLatin1String("actions") ? 2
                                                              : 0);
            if (part == QLatin1String("daily") || part == QLatin1String("hourly")) {
                const QString schedule = part == QLatin1String("daily")
                                             ? QStringLiteral("rbDaily")
                                             : QStringLiteral("rbHourly");
                // A click, rather than setChecked, sends the same signals a user's click would, so
                // the window brings up the controls for that schedule.
                editor.findChild<QRadioButton*>(schedule)->click();
            }
            return &editor;
        }
        // Any window word other than main, late, ringing or editor, including "calendar", ends up
        // here.
        calendar.ShowCalendar();
        return &calendar;
    }
};

// Where a control stands within its window, once the window is shown as the view says.
struct Placed
{
    // Given in window coordinates. A default Placed has windowWidth 0, which marks a control that
    // was not found.
    QRect rect;
    int windowWidth = 0;
};

Placed Measure(Qt::LayoutDirection direction, const QString& view, const QString& name)
{
    // The direction is set on the application before Windows is built, because the windows take
    // their direction when they are constructed; each call builds fresh windows, so the
    // left-to-right and right-to-left measurements share no state.
    QGuiApplication::setLayoutDirection(direction);
    Windows w;
    QWidget* window = w.Show(view);
    const auto* control = window->findChild<QWidget*>(name);
    if (!control) {
        return {};
    }
    // mapTo gives the control's top-left corner in the window's coordinates, even when the control
    // sits inside tab pages or panels.
    return {QRect(control->mapTo(window, QPoint(0, 0)), control->size()), window->width()};
}

} // namespace

class RightToLeftTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Message boxes are answered automatically so that no dialog can block a test.
        MessageBoxHook::AnswerAutomatically(true);
        // The shipped calendar skins, beside the built program.
        SetProgramFolder(test::BinDir());
        // A fixed en_US default keeps text and time formats from depending on the machine's own
        // locale.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    // Layout direction is application-wide, so it is set back to left to right after every test
    // function.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Right to left, each control is where the mirror of the left-to-right window has it, on
    // the side a right-to-left reader expects ("right", "left", or "" for a control that spans
    // the middle).
    void mirrored_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("side");
        // Each row is tagged "view: control", which keeps the tags apart when the same control
        // name appears in several views.
        const auto row = [](const char* view, const char* control, const char* side) {
            QTest::addRow("%s: %s", view, control) << view << control << side;
        };
        row("main", "pnMenu", "right");
        row("main", "mbOptions", "right");
        row("main", "mbSkins", "right");
        row("main", "pages", "left");
        row("main", "bOK", "left");
        // An empty side skips the side check in mirrored, which suits controls that span the
        // middle of the window; their mirrored position is still compared.
        row("main", "Bevel1", "");
        row("main", "MainMenu", "");
        row("main", "lbOptions2", "right");
        row("main", "imgOptions", "left");
        row("main", "tabDate0", "right");
        row("main", "tabAtom0", "left");
        row("main", "grpnSettings", "");
        row("main", "chbShowSeconds", "right");
        row("main", "rbLarge", "right");
        row("main", "cbClick", "left");
        row("late", "mbAlarms", "right");
        row("late", "tabZone0", "");
        row("late", "bOK", "left");
        row("main zone", "edPrefix", "right");
        row("main zone", "ListZones", "");
        row("main time", "pnAtomValues", "right");
        row("main time", "lbLocalTime", "left");
        row("main time", "bGet", "left");
        row("main time", "cbServer", "left");
        row("main about", "lbVersion", "right");
        row("main alarms", "chbEnAlarms", "right");
        row("main alarms", "lvAlarms", "");
        row("main alarms", "bDelete", "");
        row("main skins", "chbTrayClock", "right");
        row("main skins", "lbSkins", "right");
        row("main skins", "shpColor1", "left");
        row("main skins", "lbDownload", "left");
        row("ringing", "bOK", "left");
        row("ringing", "chbDelete", "right");
        row("ringing", "bRemind", "right");
        row("ringing", "Image2", "left");
        row("ringing", "imgEdit", "left");
        row("ringing", "imgIco", "right");
        row("ringing", "mmMessage", "");
        row("ringing", "Shape2", "left");
        row("ringing resized", "bOK", "left");
        row("ringing resized", "bRemind", "right");
        row("ringing resized", "Image2", "left");
        row("ringing resized", "imgIco", "right");
        row("ringing resized", "mmMessage", "");
        row("editor", "bOK", "left");
        row("editor", "bCancel", "left");
        row("editor", "chbAlarm", "right");
        row("editor", "rbOnce", "right");
        row("editor", "rbMonthly", "right");
        row("editor", "dtTime", "right");
        row("editor", "bAt", "right");
        row("editor", "imgIcon", "left");
        row("editor", "imgDropDown", "left");
        row("editor", "mmMessage", "left");
        row("editor daily", "chbSun", "right");
        row("editor daily", "lbSat", "right");
        row("editor hourly", "sedHourly", "right");
        row("editor hourly", "dtAfter", "right");
        row("editor hourly", "dtBefore", "right");
        row("editor sound", "lvSound", "right");
        row("editor sound", "trbVolume", "left");
        row("editor actions", "rbOpenDoc", "right");
        row("editor actions", "edFileName", "left");
        row("editor actions", "bOpenFile", "left");
        row("calendar", "imgLeft", "right");
        row("calendar", "imgRight", "left");
        row("calendar", "imgClose", "left");
        row("calendar", "imgToday", "");
    }

    void mirrored()
    {
        QFETCH(QString, view);
        QFETCH(QString, control);
        QFETCH(QString, side);
        const Placed ltr = Measure(Qt::LeftToRight, view, control);
        // A missing control makes Measure return width 0, so a misspelt name fails here instead of
        // in the comparison below.
        QVERIFY2(ltr.windowWidth > 0, qPrintable(control));
        const Placed rtl = Measure(Qt::RightToLeft, view, control);
        // The mirror formula only makes sense if the window keeps the same width in both
        // directions.
        QCOMPARE(rtl.windowWidth, ltr.windowWidth);
        const int width = ltr.windowWidth;
        // Mirroring keeps y and size and moves x to width minus the right edge: in a 400-wide
        // window, LTR x 10 with width 80 becomes RTL x 310.
        QCOMPARE(rtl.rect, QRect(width - ltr.rect.x() - ltr.rect.width(), ltr.rect.y(),
                                 ltr.rect.width(), ltr.rect.height()));
        // Continuing that example, the centre is 310 + 40 = 350, which is more than 200 and so
        // counts as right; the integer halves make the middle column itself count as neither side.
        const int centre = rtl.rect.x() + rtl.rect.width() / 2;
        if (side == QLatin1String("right")) {
            QVERIFY2(centre > width / 2, qPrintable(QString::number(centre)));
        } else if (side == QLatin1String("left")) {
            QVERIFY2(centre < width / 2, qPrintable(QString::number(centre)));
        }
    }

    // Times are numbers, and numbers read from the left in right-to-left text too: the editor's
    // time fields show the time as it is, not turned round.
    void timesReadLeftToRight_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addRow("alarm time") << "dtTime";
        QTest::addRow("active after") << "dtAfter";
        QTest::addRow("active before") << "dtBefore";
    }

    void timesReadLeftToRight()
    {
        QFETCH(QString, field);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Windows w;
        w.Show(QStringLiteral("editor"));
        auto* edit = w.editor.findChild<QDateTimeEdit*>(field);
        QVERIFY(edit);
        edit->setTime(QTime(8, 1, 30));
        // The expected text is the default locale's formatting of the same time with the field's
        // own display format, so digits and separators must come out in that order under a
        // right-to-left layout too.
        QCOMPARE(edit->text(), QLocale().toString(QTime(8, 1, 30), edit->displayFormat()));
    }

    // Read from the right, a message starts at the right of its field, in the ringing window as
    // in the editor where it is typed.
    void messageStandsAtTheRight_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addRow("ringing window") << "ringing";
        QTest::addRow("editor") << "editor";
    }

    void messageStandsAtTheRight()
    {
        QFETCH(QString, view);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Windows w;
        QWidget* window = w.Show(view);
        auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("mmMessage"));
        QVERIFY(memo);
        memo->setPlainText(QStringLiteral("سقي النباتات"));
        // Only the viewport is grabbed, so the frame and scroll bars add no dark pixels.
        const QImage shot = memo->viewport()->grab().toImage();
        // The scan starts with left at the width and right at -1; if no pixel is darker than grey
        // 128, right stays -1 and the check below fails.
        int left = shot.width();
        int right = -1;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (qGray(shot.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // For example, with a 300-pixel viewport the ink must begin after x 150 and reach beyond x
        // 288, which puts the text against the right edge.
        QVERIFY2(
            left > shot.width() / 2 && right > shot.width() - 12,
            qPrintable(
                QStringLiteral("ink from %1 to %2 of %3").arg(left).arg(right).arg(shot.width())));
    }

    // The About page's clock stands clear of the page's text, at the end the text does not start
    // from.
    void aboutClockOppositeTheText_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addRow("left to right") << false;
        QTest::addRow("right to left") << true;
    }

    void aboutClockOppositeTheText()
    {
        QFETCH(bool, rightToLeft);
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        Windows w;
        w.Show(QStringLiteral("main about"));
        const auto* picture = w.main.findChild<QLabel*>(QStringLiteral("imgAbout"));
        // An About image without a pixmap gives an empty image, so no pixel matches and the
        // empty-clock check below fails.
        const QImage image = picture->pixmap().toImage();
        QRect clock;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Pixels in this warm colour range are taken as the clock, and joining their
                // one-pixel rectangles yields the clock's bounding box in image coordinates.
                if (qRed(pixel) > 200 && qGreen(pixel) > 150 && qBlue(pixel) < 120) {
                    clock |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!clock.isEmpty());
        for (const char* name : {"lbVersion", "lbAboutNote", "lbWeb"}) {
            const auto* text = w.main.findChild<QWidget*>(QLatin1String(name));
            // The labels must share the picture's parent, so that their geometry and the picture's
            // position are in the same coordinates.
            QVERIFY2(text && text->parentWidget() == picture->parentWidget(), name);
            // Moving by the picture's position brings the label into image coordinates, which
            // assumes the pixmap is drawn from the label's top-left corner.
            const QRect over = text->geometry().translated(-picture->pos());
            QVERIFY2(!over.intersects(clock), name);
        }
        // The clock's centre lies in the left half exactly when the layout is right to left, which
        // is the end opposite to where the text starts.
        QCOMPARE(clock.center().x() < image.width() / 2, rightToLeft);
    }

    // The windows in Arabic, to be looked at: nothing may overlap or be cut off.
    void arabicScreenshots()
    {
        const QString loaded =
            InstallTranslations(TranslationFolders(test::BinDir()), QLocale(QStringLiteral("ar")));
        // The returned path must name the Arabic catalogue; any other result, such as a fallback,
        // is printed in the failure message.
        QVERIFY2(loaded.endsWith(QStringLiteral("/quorvel_ar.qm")), qPrintable(loaded));
        // The locale and the direction are both set before Windows is built, so every window is
        // constructed in Arabic and right to left.
        QLocale::setDefault(QLocale(QStringLiteral("ar")));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Windows w;
        // One Arabic message and one Latin message with digits, so the alarm list is captured with
        // both kinds of script.
        w.Add(QStringLiteral("سقي النباتات"));
        w.Add(QStringLiteral("Call Anna at 10:30"));
        const auto save = [](QWidget* window, const char* name) {
            // Each capture first checks that the window really took the right-to-left direction.
            QVERIFY(window->isRightToLeft());
            QVERIFY(window->grab().save(Screenshots() +
                                        QStringLiteral("ar-rtl-%1.png").arg(QLatin1String(name))));
        };
        for (const char* page : {"options", "zone", "time", "alarms", "skins", "about"}) {
            w.Show(QStringLiteral("main ") + QLatin1String(page));
            save(&w.main, (QByteArray("main-") + page).constData());
        }
        w.main.hide();
        w.ShowRinging(QStringLiteral("منبه ١٤ ديسمبر ٢٠٢٦ 08:00"),
                      QStringLiteral("سقي النباتات قبل الساعة 09:15، ثم الاتصال بـ Anna."));
        save(&w.ringing, "ringing");
        // The notice comes before the resize, so the second screenshot shows the notice and the
        // relaid-out controls together.
        w.ringing.ShowSoundNotice(QStringLiteral("لا يمكن تشغيل الصوت: Chime.wav"));
        w.ringing.resize(480, 320);
        save(&w.ringing, "ringing-resized");
        w.ringing.close();
        for (const char* page : {"alarm", "daily", "hourly", "sound", "actions"}) {
            w.Show(QStringLiteral("editor ") + QLatin1String(page));
            save(&w.editor, (QByteArray("editor-") + page).constData());
        }
        w.editor.hide();
        for (const char* skin : {"Longhorn", "Vista"}) {
            // The skin name is set and rendered before Show, so each screenshot shows that skin
            // rather than the previous one.
            w.calendar.CalendarSkin = QLatin1String(skin);
            w.calendar.RenderCalendar(w.calendar.CalendarSkin);
            w.Show(QStringLiteral("calendar"));
            save(&w.calendar, (QByteArray("calendar-") + skin).constData());
        }
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(RightToLeftTest)
#include "test_righttoleft.moc"
