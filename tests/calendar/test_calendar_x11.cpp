// The calendar window on a real X server, with and without a compositing manager: what the
// screen shows, where clicks go, dragging, keys, and the screenshots.
#include "calendar/CalendarWindow.h"
#include "calendar/SkinRendering.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "platform/Compositing.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdio>

using namespace qv;

namespace {

QString g_display;

bool Xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    return tool.exitCode() == 0;
}

QStringList Args(std::initializer_list<QVariant> parts)
{
    QStringList out;
    for (const QVariant& part : parts) {
        out << part.toString();
    }
    return out;
}

// A colourful desktop under the calendar, so translucency shows, which records the clicks that
// reach it.
class Backdrop : public QWidget
{
public:
    QList<QPoint> presses;
    Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    static QColor At(int x, int y)
    {
        const int band = ((x + y) / 40) % 3;
        const QColor colours[] = {QColor(214, 64, 120), QColor(36, 160, 150), QColor(245, 190, 40)};
        return colours[band];
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int y = 0; y < height(); y += 4) {
            for (int x = 0; x < width(); x += 4) {
                p.fillRect(x, y, 4, 4, At(x, y));
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        presses << event->globalPosition().toPoint();
    }
};

QImage Screen(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int Distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)),
                qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// What a blending desktop shows for a premultiplied pixel over the backdrop at a window-wide
// opacity.
QRgb Blend(QRgb premultiplied, QColor under, double opacity)
{
    const double a = qAlpha(premultiplied) / 255.0 * opacity;
    const auto channel = [&](int top, int bottom) {
        return qBound(0, qRound(top * opacity + bottom * (1.0 - a)), 255);
    };
    return qRgb(channel(qRed(premultiplied), under.red()),
                channel(qGreen(premultiplied), under.green()),
                channel(qBlue(premultiplied), under.blue()));
}

QString ScreenshotFolder()
{
    const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

// A pixel of the calendar that is partly transparent and not under a hit area or text.
QPoint TranslucentPixel(const QImage& shown)
{
    for (int y = shown.height() - 30; y > 0; --y) {
        const QRgb p = shown.pixel(shown.width() / 2, y);
        if (qAlpha(p) > 60 && qAlpha(p) < 250) {
            return QPoint(shown.width() / 2, y);
        }
    }
    return QPoint(-1, -1);
}

} // namespace

class CalendarX11Test : public QObject
{
    Q_OBJECT

    test::TempConfigHome m_home;
    std::unique_ptr<Backdrop> m_backdrop;
    std::unique_ptr<TfrmCalendar2> m_window;
    QProcess m_compositor;

    void StartCompositor()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), g_display);
        m_compositor.setProcessEnvironment(env);
        m_compositor.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")});
        QVERIFY2(m_compositor.waitForStarted(5000), "xcompmgr did not start");
        QTRY_VERIFY_WITH_TIMEOUT(CompositingActive(), 10000);
    }
    void StopCompositor()
    {
        test::StopProcess(m_compositor);
        QTRY_VERIFY_WITH_TIMEOUT(!CompositingActive(), 10000);
    }
    void ShowAt(const QString& skin, QPoint place)
    {
        m_window->CalendarSkin = skin;
        m_window->move(place);
        m_window->ShowCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Waits until the screen shows the calendar as the given rule expects at one pixel.
    bool ScreenShows(QPoint local, QRgb expected, int tolerance = 6)
    {
        const QPoint global = m_window->pos() + local;
        const QRgb seen = Screen(QRect(global, QSize(1, 1))).pixel(0, 0);
        return Distance(seen, expected) <= tolerance;
    }
    QRgb Seen(QPoint local)
    {
        return Screen(QRect(m_window->pos() + local, QSize(1, 1))).pixel(0, 0);
    }
    void SaveShot(const QString& name)
    {
        const QRect area = m_window->geometry().adjusted(-24, -24, 24, 24);
        QVERIFY(Screen(area).save(ScreenshotFolder() + u'/' + name));
    }

private slots:
    void initTestCase()
    {
        MessageBoxHook::AnswerAutomatically(true);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        SetProgramFolder(test::BinDir());
        m_backdrop = std::make_unique<Backdrop>();
        m_backdrop->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_backdrop.get()));
    }
    void init()
    {
        m_window = std::make_unique<TfrmCalendar2>();
        m_window->ListCalendarSkins(CalendarsFolder());
        m_backdrop->presses.clear();
    }
    void cleanup()
    {
        m_window.reset();
        StopCompositor();
    }

    // With a compositor the glass is see-through, the window-wide opacity applies, and the
    // clear corners let clicks through to the desktop.
    void blendedOnACompositingDesktop()
    {
        StartCompositor();
        ShowAt(QStringLiteral("Vista"), QPoint(200, 180));
        const QImage shown = m_window->ShownImage();
        const QPoint glass = TranslucentPixel(shown);
        QVERIFY(glass.x() >= 0);
        const QPoint globalGlass = m_window->pos() + glass;
        const QColor under = Backdrop::At(globalGlass.x(), globalGlass.y());
        QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(glass, Blend(shown.pixel(glass), under, 1.0)), 10000);
        // A clear corner shows the desktop.
        QVERIFY(
            ScreenShows(QPoint(1, 1), Backdrop::At(m_window->x() + 1, m_window->y() + 1).rgb(), 2));
        SaveShot(QStringLiteral("calendar-vista.png"));

        // A click on a fully transparent pixel reaches the window below.
        const QPoint corner = m_window->pos() + QPoint(1, 1);
        QVERIFY(Xdotool(Args({"mousemove", corner.x(), corner.y(), "click", 1})));
        QTRY_VERIFY_WITH_TIMEOUT(m_backdrop->presses.contains(corner), 5000);

        m_window->findChild<QAction*>(QStringLiteral("imn60"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(glass, Blend(shown.pixel(glass), under, 102 / 255.0)),
                                 10000);
        SaveShot(QStringLiteral("calendar-vista-60.png"));
        // The faded window still takes clicks on its glass: of a click there and one on the
        // clear corner after it, only the second reaches the desktop.
        m_backdrop->presses.clear();
        QVERIFY(Xdotool(Args({"mousemove", globalGlass.x(), globalGlass.y(), "click", 1})));
        QVERIFY(Xdotool(Args({"mousemove", corner.x(), corner.y(), "click", 1})));
        QTRY_VERIFY_WITH_TIMEOUT(!m_backdrop->presses.isEmpty(), 5000);
        QCOMPARE(m_backdrop->presses, QList<QPoint>{corner});

        m_window->findChild<QAction*>(QStringLiteral("imn0"))->trigger();
        for (QAction* entry :
             m_window->findChild<QAction*>(QStringLiteral("imnSkins"))->menu()->actions()) {
            if (entry->text() == QLatin1String("Longhorn")) {
                entry->trigger();
            }
        }
        QCOMPARE(m_window->CalendarSkin, QStringLiteral("Longhorn"));
        const QImage longhorn = m_window->ShownImage();
        const QPoint dark = TranslucentPixel(longhorn);
        const QPoint globalDark = m_window->pos() + dark;
        QTRY_VERIFY_WITH_TIMEOUT(
            ScreenShows(dark, Blend(longhorn.pixel(dark),
                                    Backdrop::At(globalDark.x(), globalDark.y()), 1.0)),
            10000);
        SaveShot(QStringLiteral("calendar-longhorn.png"));
    }

    // Without a compositor the window is cut to the picture's shape: no black corners, the
    // glass drawn solid, and clicks beside the shape reach the desktop.
    void shapedWithoutCompositor()
    {
        QVERIFY(!CompositingActive());
        ShowAt(QStringLiteral("Vista"), QPoint(500, 300));
        const QImage solid = OpaqueCopy(m_window->ShownImage());
        const QPoint glass = TranslucentPixel(m_window->ShownImage());
        QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(glass, solid.pixel(glass), 2), 10000);
        const QPoint corner = m_window->pos() + QPoint(1, 1);
        QVERIFY(ScreenShows(QPoint(1, 1), Backdrop::At(corner.x(), corner.y()).rgb(), 2));
        SaveShot(QStringLiteral("calendar-vista-no-compositor.png"));

        QVERIFY(Xdotool(Args({"mousemove", corner.x(), corner.y(), "click", 1})));
        QTRY_VERIFY_WITH_TIMEOUT(m_backdrop->presses.contains(corner), 5000);
    }

    // Pressed anywhere but on a hit area, the window follows the mouse; the next save stores
    // the new place.
    void dragAndSave()
    {
        ShowAt(QStringLiteral("Vista"), QPoint(300, 200));
        const QPoint start =
            m_window->pos() + QPoint(m_window->width() / 2, m_window->height() - 40);
        QVERIFY(Xdotool(Args({"mousemove", start.x(), start.y(), "mousedown", 1})));
        QVERIFY(Xdotool(Args({"mousemove", start.x() + 30, start.y() + 20})));
        QVERIFY(Xdotool(Args({"mousemove", start.x() + 70, start.y() + 45, "mouseup", 1})));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->pos(), QPoint(370, 245), 10000);
        TSettingsWindows windows;
        windows.calendar = m_window.get();
        QVERIFY(SaveSettings(windows));
        const IniFile file(m_home.DataFolder() + QStringLiteral("Quorvel.ini"));
        QCOMPARE(file.ReadInteger(QStringLiteral("Options"), QStringLiteral("CalendarX"), -1), 370);
        QCOMPARE(file.ReadInteger(QStringLiteral("Options"), QStringLiteral("CalendarY"), -1), 245);
        QVERIFY(m_backdrop->presses.isEmpty());

        // On the next-month area the same gesture turns the page instead of moving the window.
        const QRect forward = m_window->findChild<QWidget*>(QStringLiteral("imgRight"))->geometry();
        const QPoint button = m_window->pos() + forward.center();
        const int month = m_window->CalendarMonth;
        QVERIFY(Xdotool(Args({"mousemove", button.x(), button.y(), "click", 1})));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->CalendarMonth != month, 5000);
        QCOMPARE(m_window->pos(), QPoint(370, 245));
    }

    void arrowKeys()
    {
        ShowAt(QStringLiteral("Vista"), QPoint(300, 200));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isActiveWindow(), 5000);
        const QDate shown(m_window->CalendarYear, m_window->CalendarMonth, 1);
        QVERIFY(Xdotool(Args({"key", "Right"})));
        QTRY_COMPARE_WITH_TIMEOUT(QDate(m_window->CalendarYear, m_window->CalendarMonth, 1),
                                  shown.addMonths(1), 5000);
        QVERIFY(Xdotool(Args({"key", "Left", "Left"})));
        QTRY_COMPARE_WITH_TIMEOUT(QDate(m_window->CalendarYear, m_window->CalendarMonth, 1),
                                  shown.addMonths(-1), 5000);
    }

    // A skin whose picture is missing: the message, and nothing of the calendar on the screen --
    // no mapped window, and a click where it would stand reaches the desktop.
    void missingPictureLeavesNothingOnScreen()
    {
        // The search finds a calendar that is shown, and none once it is closed.
        const QStringList search{"search", "--onlyvisible", "--name", "^Calendar$"};
        ShowAt(QStringLiteral("Vista"), QPoint(100, 100));
        QTRY_VERIFY_WITH_TIMEOUT(Xdotool(search), 5000);
        m_window->findChild<QAction*>(QStringLiteral("imnClose"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!Xdotool(search), 5000);

        m_window = std::make_unique<TfrmCalendar2>();
        MessageBoxHook::Clear();
        m_window->CalendarSkin = QStringLiteral("No such skin");
        m_window->move(QPoint(400, 300));
        m_window->ShowCalendar();
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        QVERIFY(!m_window->isVisible());
        QVERIFY(!Xdotool(search));
        const QPoint place(400 + 40, 300 + 40);
        QVERIFY(Xdotool(Args({"mousemove", place.x(), place.y(), "click", 1})));
        QTRY_VERIFY_WITH_TIMEOUT(m_backdrop->presses.contains(place), 5000);
    }

    void rightClickOpensTheMenu()
    {
        ShowAt(QStringLiteral("Vista"), QPoint(300, 200));
        const QPoint body =
            m_window->pos() + QPoint(m_window->width() / 2, m_window->height() - 40);
        QVERIFY(Xdotool(Args({"mousemove", body.x(), body.y(), "click", 3})));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->ContextMenu()->isVisible(), 5000);
        m_window->ContextMenu()->hide();
        QCOMPARE(m_window->pos(), QPoint(300, 200));
    }
};

int main(int argc, char** argv)
{
    // The X server has to exist before the application connects to it.
    test::VirtualDisplay display;
    if (!display.IsRunning()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(display.Error()));
        return 1;
    }
    g_display = display.Display();
    qputenv("DISPLAY", g_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    CalendarX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_calendar_x11.moc"
