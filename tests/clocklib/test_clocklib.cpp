// The tray-clock library as the program sees it: the shipped library's code (in the variant that
// also lets the test pin its clock), loaded by path and driven through its entry points, with the
// clock's window checked as the user would see it.

#include "support/TestSupport.h"

#include "TrayClockMessage.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "platform/ClockLibrary.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

using PinTimeFn = void (*)(long long msecsSinceEpoch);

// One posted message, holding the code and wParam as the receiver got them.
struct Message
{
    int message;
    qintptr wParam;
};

// Stands in for the main window: records every message the library posts to it.
class MessageReceiver : public QObject
{
public:
    QList<Message> messages;

protected:
    void customEvent(QEvent* event) override
    {
        // Only the library's own event type is recorded; any other custom event is ignored.
        if (event->type() == kTrayClockEventType) {
            const auto* message = static_cast<TrayClockMessageEvent*>(event);
            messages.append({message->Message(), message->WParam()});
        }
    }
};

QList<QWidget*> ClockWidgets()
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("trayClock")) {
            found.append(widget);
        }
    }
    return found;
}

QWidget* Clock()
{
    const QList<QWidget*> widgets = ClockWidgets();
    // nullptr when there is no clock or more than one, so a duplicate window fails any
    // QVERIFY(clock).
    return widgets.size() == 1 ? widgets.first() : nullptr;
}

QString ClockText()
{
    QWidget* clock = Clock();
    // The clock keeps its shown text in a "text" property; the result is empty when there is not
    // exactly one clock.
    return clock ? clock->property("text").toString() : QString();
}

QMenu* ClockMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only a visible menu counts, so a menu that has been closed is not found.
        if (widget->objectName() == QLatin1String("clockMenu") && widget->isVisible()) {
            return qobject_cast<QMenu*>(widget);
        }
    }
    return nullptr;
}

QDateTime At(const QTime& time)
{
    // A fixed day in local time, so only the time of day varies between tests.
    return QDateTime(QDate(2024, 3, 14), time);
}

} // namespace

class TestClockLib : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsDockedClockWindow();
    void showsTimeInSettingsFormat_data();
    void showsTimeInSettingsFormat();
    void restartTakesUpChangedSettings();
    void userSkinIsDrawn_data();
    void userSkinIsDrawn();
    void tickShowsSecondAndWaitsForNext_data();
    void tickShowsSecondAndWaitsForNext();
    void repaintShowsCurrentTime();
    void repaintBetweenChangesDrawsNothing();
    void secondInstallReusesWindow();
    void clickPostsShowMainWindow_data();
    void clickPostsShowMainWindow();
    void clickWithReceiverGonePostsNothing();
    void clickSetting_data();
    void clickSetting();
    void clickOpensDateTimeSettings();
    void menuItemPostsMessage_data();
    void menuItemPostsMessage();
    void dragIsNoClick();
    void killHooksRemovesClockAndQueuedMessages();
    void killHooksWithoutClockIsHarmless();
    void unloadRemovesClock();
    void shippedLibraryOffersOnlyItsEntryPoints();

private:
    void WriteOptions(std::initializer_list<std::pair<const char*, int>> options);
    void PinTime(const QDateTime& instant);

    QLocale m_originalLocale;
    std::unique_ptr<test::TempConfigHome> m_home;
    std::unique_ptr<QLibrary> m_library;
    MessageReceiver m_receiver;
    // A path outside the test's folders; tests that need skins pass a folder of their own.
    QByteArray m_skinsFolder = "/nowhere/skins/";
    QByteArray m_colored = "0";

    ClockLibrary::SetClockTray30Fn m_setClockTray30 = nullptr;
    ClockLibrary::RestartFn m_restart = nullptr;
    ClockLibrary::RepainClockFn m_repainClock = nullptr;
    ClockLibrary::KillHooksFn m_killHooks = nullptr;
    PinTimeFn m_pinTime = nullptr;
};

void TestClockLib::initTestCase()
{
    // Kept to restore in cleanup, since init switches every test to German.
    m_originalLocale = QLocale();
    QVERIFY2(!test::BinDir().isEmpty(), "QUORVEL_BIN_DIR is not set");
}

void TestClockLib::init()
{
    // German writes 24-hour time with colons, which gives tests without a locale of their own the
    // expected "13:05:09".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_home = std::make_unique<test::TempConfigHome>();
    m_receiver.messages.clear();

    // Loaded afresh for every test, so each starts from a library that has never run.
    m_library = std::make_unique<QLibrary>(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/libClockWithTestHook.so"));
    QVERIFY2(m_library->load(), qPrintable(m_library->errorString()));
    m_setClockTray30 =
        reinterpret_cast<ClockLibrary::SetClockTray30Fn>(m_library->resolve("SetClockTray30"));
    m_restart = reinterpret_cast<ClockLibrary::RestartFn>(m_library->resolve("Restart"));
    m_repainClock =
        reinterpret_cast<ClockLibrary::RepainClockFn>(m_library->resolve("RepainClock"));
    m_killHooks = reinterpret_cast<ClockLibrary::KillHooksFn>(m_library->resolve("KillHooks"));
    // Only the variant with the test hook exports this entry, so init fails here if the wrong
    // library was loaded.
    m_pinTime = reinterpret_cast<PinTimeFn>(m_library->resolve("ClockTestPinTime"));
    QVERIFY(m_setClockTray30 && m_restart && m_repainClock && m_killHooks && m_pinTime);
}

void TestClockLib::cleanup()
{
    if (m_library && m_library->isLoaded()) {
        // The clock is removed before the unload, and the unload must succeed.
        m_killHooks(&m_receiver);
        QVERIFY(m_library->unload());
    }
    m_library.reset();
    m_home.reset();
    QLocale::setDefault(m_originalLocale);
}

void TestClockLib::WriteOptions(std::initializer_list<std::pair<const char*, int>> options)
{
    // Options are written to the "Options" section of the settings file in the data folder, which
    // the library reads on install and on Restart.
    IniFile file(DataFolder() + QLatin1String(kSettingsFileName));
    for (const auto& [key, value] : options) {
        file.WriteInteger(QStringLiteral("Options"), QString::fromLatin1(key), value);
    }
}

void TestClockLib::PinTime(const QDateTime& instant)
{
    // Every instant used here is positive, so this always pins the clock and never releases it.
    m_pinTime(instant.toMSecsSinceEpoch());
}

void TestClockLib::showsDockedClockWindow()
{
    WriteOptions({{"ShowSeconds", 1}});
    PinTime(At(QTime(13, 5, 9)));
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());

    QWidget* clock = Clock();
    QVERIFY(clock);
    QVERIFY(clock->isVisible());
    const Qt::WindowFlags flags = clock->windowFlags();
    // Frameless, always on top, and a tool window that never takes the focus, not even when shown.
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(clock->testAttribute(Qt::WA_ShowWithoutActivating));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = clock->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    // Docked within 8 pixels of the free area's bottom-right corner, and narrower than half of it.
    QVERIFY(area.right() - frame.right() <= 8);
    QVERIFY(area.bottom() - frame.bottom() <= 8);
    QVERIFY(frame.width() < area.width() / 2);

    QCOMPARE(ClockText(), QStringLiteral("13:05:09"));
    // The text must fit inside the window rather than being clipped.
    QVERIFY(clock->fontMetrics().horizontalAdvance(ClockText()) < clock->width());

    const QString screenshots = test::BinDir() + QStringLiteral("/../screenshots");
    QVERIFY(QDir().mkpath(screenshots));
    // Saved for people to look at; a failed save fails the test.
    QVERIFY(clock->grab().save(screenshots + QStringLiteral("/trayclock.png")));
}

void TestClockLib::showsTimeInSettingsFormat_data()
{
    // -1: the key is not in the settings file.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("showSeconds");
    QTest::addColumn<int>("englishTime");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    const QTime afternoon(13, 5, 9);
    const QTime morning(9, 5, 9);

    QTest::addRow("24-hour locale, seconds") << german << 1 << -1 << afternoon << "13:05:09";
    QTest::addRow("24-hour locale, no seconds") << german << 0 << -1 << afternoon << "13:05";
    // Without the ShowSeconds key the seconds are shown.
    QTest::addRow("seconds when not set") << german << -1 << -1 << afternoon << "13:05:09";
    QTest::addRow("12-hour locale, seconds") << us << 1 << -1 << afternoon << "1:05:09 PM";
    QTest::addRow("12-hour locale, no seconds") << us << 0 << -1 << afternoon << "1:05 PM";
    QTest::addRow("locale's own separator") << finnish << 1 << -1 << afternoon << "13.05.09";
    // EnglishTime 0 forces 24-hour time even where the locale uses 12 hours; in the morning this
    // gives "9:05" without a leading zero.
    QTest::addRow("24 hours on a 12-hour locale") << us << 1 << 0 << afternoon << "13:05:09";
    QTest::addRow("24 hours, morning") << us << 0 << 0 << morning << "9:05";
    // A locale that writes its AM/PM marker before the time drops it entirely in 24-hour mode.
    QTest::addRow("24 hours, AM/PM written first") << korean << 0 << 0 << afternoon << "13:05";
    // EnglishTime 1 forces 12-hour time with an English AM/PM marker, even on a 24-hour locale.
    QTest::addRow("12 hours on a 24-hour locale") << german << 1 << 1 << afternoon << "1:05:09 PM";
    QTest::addRow("12 hours, morning") << german << 0 << 1 << morning << "9:05 AM";
}

void TestClockLib::showsTimeInSettingsFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(int, showSeconds);
    QFETCH(int, englishTime);
    QFETCH(QTime, time);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    // -1 leaves the key out, so the library's default applies.
    if (showSeconds >= 0) {
        WriteOptions({{"ShowSeconds", showSeconds}});
    }
    if (englishTime >= 0) {
        WriteOptions({{"EnglishTime", englishTime}});
    }
    PinTime(At(time));
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());

    QCOMPARE(ClockText(), expected);
}

// A skin in the user's own skins folder is drawn by name, also in place of a shipped skin of the
// same name: its panel colour fills the clock beside the text.
void TestClockLib::userSkinIsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QStringList>("user");
    QTest::addColumn<QColor>("panel");
    const QColor magenta(255, 0, 255);
    const QColor green(0, 255, 0);
    QTest::addRow("only the user has it")
        << "Mine" << QStringList{"Gold"} << QStringList{"Mine"} << magenta;
    QTest::addRow("the user's wins over the shipped one")
        << "Gold" << QStringList{"Gold"} << QStringList{"Gold"} << magenta;
    QTest::addRow("nested in the user's folder")
        << "Deep" << QStringList{"Deep"} << QStringList{"Set/Deep"} << magenta;
    QTest::addRow("the shipped one when the user has none")
        << "Gold" << QStringList{"Gold"} << QStringList{"Other"} << green;
}

void TestClockLib::userSkinIsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QStringList, shipped);
    QFETCH(QStringList, user);
    QFETCH(QColor, panel);
    test::TempDataHome data;
    QTemporaryDir shippedFolder;
    // Shipped skins are green, the user's magenta; no picture, no edge, a solid panel.
    const auto makeSkin = [](const QString& folder, const QByteArray& colour) {
        // QVERIFY inside the lambda returns only from the lambda, so failures are checked after
        // the loops.
        QVERIFY(QDir().mkpath(folder));
        test::WriteFile(folder + QStringLiteral("/skin.ini"),
                        "[Background]\nPanelColor=" + colour +
                            "\nPanelAlpha=255\nEdgeColor=-1\nRadius=0\n");
    };
    for (const QString& skin : shipped) {
        // Shipped skins go to a temporary folder that is passed as the skins folder, and user
        // skins go to the user's data folder. The two colour strings belong to the rows' green and
        // magenta panels.
        makeSkin(shippedFolder.filePath(skin), "65280");
    }
    for (const QString& skin : user) {
        makeSkin(data.Skins() + skin, "16711935");
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    // Border, transparency and gradient are off, so the sampled pixel shows the plain panel
    // colour.
    WriteOptions({{"BorderClock", 0}, {"TransparentClock", 0}, {"GradientClock", 0}});
    IniFile(DataFolder() + QLatin1String(kSettingsFileName))
        .WriteString(QStringLiteral("Options"), QStringLiteral("SkinName"), name);
    PinTime(At(QTime(13, 5, 9)));
    const QByteArray folder = QFile::encodeName(shippedFolder.path() + u'/');
    m_setClockTray30(&m_receiver, -1, folder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    const QImage shown = clock->grab().toImage();
    // Three pixels in from the left at mid-height lies beside the text, on the panel.
    QCOMPARE(QColor(shown.pixel(3, shown.height() / 2)), panel);
}

void TestClockLib::restartTakesUpChangedSettings()
{
    WriteOptions({{"ShowSeconds", 1}, {"ShowDate", 0}, {"WeekShow", 0}});
    PinTime(At(QTime(13, 5, 9)));
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    const QRect withSeconds = clock->frameGeometry();

    WriteOptions({{"ShowSeconds", 0}});
    // RepainClock redraws without reading the settings again, so the seconds are still shown.
    m_repainClock();
    QCOMPARE(ClockText(), QStringLiteral("13:05:09"));

    // Restart reads the settings again: the text loses its seconds, and the window narrows while
    // keeping its right and bottom edges, so it stays docked in the corner.
    m_restart(&m_receiver, m_skinsFolder.constData());
    QCOMPARE(ClockText(), QStringLiteral("13:05"));
    const QRect withoutSeconds = clock->frameGeometry();
    QVERIFY(withoutSeconds.width() < withSeconds.width());
    QCOMPARE(withoutSeconds.right(), withSeconds.right());
    QCOMPARE(withoutSeconds.bottom(), withSeconds.bottom());
}

void TestClockLib::tickShowsSecondAndWaitsForNext_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("interval");

    // The wait is 1000 minus the milliseconds already in the second: 250 gives 750 and 2 gives
    // 998. At 996 ms the clock already counts the next second, shows 13:05:11 and waits 1004 ms
    // until 13:05:12.000.
    QTest::addRow("within a second") << QTime(13, 5, 9, 250) << "13:05:09" << 750;
    QTest::addRow("just after the second began") << QTime(13, 5, 10, 2) << "13:05:10" << 998;
    QTest::addRow("timer woke a hair early") << QTime(13, 5, 10, 996) << "13:05:11" << 1004;
}

void TestClockLib::tickShowsSecondAndWaitsForNext()
{
    QFETCH(QTime, now);
    QFETCH(QString, expected);
    QFETCH(int, interval);

    // Installed at another time, so the text checked below can only come from the tick.
    PinTime(At(QTime(8, 0)));
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);

    PinTime(At(now));
    // Tick is called by name through the meta-object system; invokeMethod returns false if the
    // clock has no such invokable method.
    QVERIFY(QMetaObject::invokeMethod(clock, "Tick"));

    QCOMPARE(ClockText(), expected);
    const auto* timer = clock->findChild<QTimer*>(QStringLiteral("tickTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    // A single-shot precise timer whose wait is set anew each tick to end on the next second,
    // instead of repeating every 1000 ms.
    QCOMPARE(timer->interval(), interval);
}

void TestClockLib::repaintShowsCurrentTime()
{
    PinTime(At(QTime(13, 5, 9)));
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    PinTime(At(QTime(13, 6, 0)));
    m_repainClock();
    QCOMPARE(ClockText(), QStringLiteral("13:06:00"));
}

void TestClockLib::repaintBetweenChangesDrawsNothing()
{
    PinTime(At(QTime(13, 5, 9, 100)));
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    struct PaintCounter : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Only paint events are counted, and returning false lets every event through.
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    clock->installEventFilter(&counter);
    int& paints = counter.count;
    // Posted events are sent first and then the rest are processed, so a pending update is painted
    // before paints is read.
    auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    settle();
    // The paints caused by showing the clock are not counted.
    paints = 0;

    // The program asks every second; within the shown second nothing is drawn.
    PinTime(At(QTime(13, 5, 9, 900)));
    m_repainClock();
    settle();
    QCOMPARE(paints, 0);

    PinTime(At(QTime(13, 5, 10, 0)));
    m_repainClock();
    settle();
    QCOMPARE(ClockText(), QStringLiteral("13:05:10"));
    QVERIFY(paints > 0);

    // Asked a moment before the next second, the clock turns and its own timer waits for the
    // second after.
    PinTime(At(QTime(13, 5, 10, 997)));
    // At 997 ms the clock already turns to 13:05:11 and waits 1003 ms, until 13:05:12.000.
    m_repainClock();
    QCOMPARE(ClockText(), QStringLiteral("13:05:11"));
    const auto* timer = clock->findChild<QTimer*>(QStringLiteral("tickTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1003);

    // A clock set back shows at once, though the old second has not run out.
    PinTime(At(QTime(12, 0, 0, 0)));
    // The clock was set back by more than an hour, and the new text is shown at once.
    m_repainClock();
    QCOMPARE(ClockText(), QStringLiteral("12:00:00"));
}

void TestClockLib::secondInstallReusesWindow()
{
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    // A QPointer turns null if its window is deleted, so the later comparison proves the first
    // window is still the one in use.
    QPointer<QWidget> first = Clock();
    QVERIFY(first);

    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QCOMPARE(ClockWidgets().size(), 1);
    QCOMPARE(Clock(), first.data());
    QVERIFY(first->isVisible());
}

void TestClockLib::clickPostsShowMainWindow_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("expectedMessages");

    QTest::addRow("left button") << Qt::LeftButton << 1;
    // The right button posts nothing; it opens the clock's menu, as menuItemPostsMessage shows.
    QTest::addRow("right button") << Qt::RightButton << 0;
}

void TestClockLib::clickPostsShowMainWindow()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, expectedMessages);

    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);

    QTest::mouseClick(clock, button);
    // Posted messages reach the receiver only when events are processed.
    QCoreApplication::processEvents();

    QCOMPARE(m_receiver.messages.size(), expectedMessages);
    for (const Message& message : m_receiver.messages) {
        QCOMPARE(message.message, TrayClockMessages::kShowMainWindow);
        QCOMPARE(message.wParam, qintptr(0));
    }
}

void TestClockLib::clickWithReceiverGonePostsNothing()
{
    auto receiver = std::make_unique<MessageReceiver>();
    m_setClockTray30(receiver.get(), -1, m_skinsFolder.constData(), m_colored.constData());
    // The receiver is destroyed while the library still holds it.
    receiver.reset();
    // Posting to a vanished object only warns, so the warning is what shows a stray post.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("receiver")));

    QWidget* clock = Clock();
    QVERIFY(clock);
    QTest::mouseClick(clock, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(m_receiver.messages.isEmpty());
}

void TestClockLib::clickSetting_data()
{
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("message");

    // Click 1 is not listed here because it starts the desktop's date and time settings instead of
    // posting, which is tested separately. The unknown value 9 falls back to the main-window
    // message.
    QTest::addRow("0 main window") << 0 << 0x0465;
    QTest::addRow("2 random skin") << 2 << 0x0467;
    QTest::addRow("3 time or up-time") << 3 << 0x0468;
    QTest::addRow("4 up-time briefly") << 4 << 0x0469;
    QTest::addRow("5 calendar") << 5 << 0x046F;
    QTest::addRow("6 time zone") << 6 << 0x0474;
    QTest::addRow("7 fast menu") << 7 << 0x0470;
    QTest::addRow("damaged: main window") << 9 << 0x0465;
}

void TestClockLib::clickSetting()
{
    QFETCH(int, click);
    QFETCH(int, message);

    WriteOptions({{"Click", click}});
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    QTest::mouseClick(clock, Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(m_receiver.messages.size(), 1);
    QCOMPARE(m_receiver.messages.first().message, message);
    QCOMPARE(m_receiver.messages.first().wParam, qintptr(0));
}

void TestClockLib::clickOpensDateTimeSettings()
{
    // The desktop's settings program is a stand-in that notes how it was started.
    const QString bin = m_home->Path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    const QString note = m_home->Path() + QStringLiteral("/started");
    const QString script = bin + QStringLiteral("/gnome-control-center");
    // The script writes its arguments one per line to a temporary file and then renames it, so the
    // note only ever appears complete while the test polls for it.
    test::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + note.toUtf8() +
                                ".tmp\"\n"
                                "mv \"" +
                                note.toUtf8() + ".tmp\" \"" + note.toUtf8() + "\"\n");
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // Prepended, so this script is found before any other program of the same name.
    qputenv("PATH", QFile::encodeName(bin) + ":" + oldPath);

    WriteOptions({{"Click", 1}});
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    QTest::mouseClick(clock, Qt::LeftButton);
    QCoreApplication::processEvents();
    // PATH is restored once the click has been handled; the started program is then waited for, up
    // to 10 seconds.
    qputenv("PATH", oldPath);

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(note), 10000);
    // Started with the single argument "datetime", and no message is posted to the receiver.
    QCOMPARE(test::ReadFile(note), QByteArray("datetime\n"));
    QVERIFY(m_receiver.messages.isEmpty());
}

void TestClockLib::menuItemPostsMessage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key"); // the option the item shows checked, or empty
    // The value written to the option before install; the item's check state must show it.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("wParam");

    QTest::addRow("exit") << "pmiExit"
                          << "" << 0 << 0x0464 << 0;
    QTest::addRow("show") << "pmiShow"
                          << "" << 0 << 0x0465 << 0;
    QTest::addRow("adjust time") << "pmiAdjustTime"
                                 << "" << 0 << 0x0466 << 0;
    QTest::addRow("random skin") << "pmiRandomSkin"
                                 << "" << 0 << 0x0467 << 0;
    QTest::addRow("time or up-time") << "pmiToggleUptime"
                                     << "" << 0 << 0x0468 << 0;
    QTest::addRow("up-time briefly") << "pmiUptimeBriefly"
                                     << "" << 0 << 0x0469 << 0;
    // Toggling items post the new state as wParam: a stored 0 gives 1, and a stored 1 gives 0.
    QTest::addRow("date on") << "pmiShowDate"
                             << "ShowDate" << 0 << 0x046A << 1;
    QTest::addRow("date off") << "pmiShowDate"
                              << "ShowDate" << 1 << 0x046A << 0;
    QTest::addRow("weekday on") << "pmiShowWeekday"
                                << "WeekShow" << 0 << 0x046B << 1;
    QTest::addRow("weekday off") << "pmiShowWeekday"
                                 << "WeekShow" << 1 << 0x046B << 0;
    QTest::addRow("seconds on") << "pmiShowSeconds"
                                << "ShowSeconds" << 0 << 0x046C << 1;
    QTest::addRow("seconds off") << "pmiShowSeconds"
                                 << "ShowSeconds" << 1 << 0x046C << 0;
    QTest::addRow("12-hour on") << "pmiTwelveHour"
                                << "EnglishTime" << 0 << 0x046D << 1;
    QTest::addRow("12-hour off") << "pmiTwelveHour"
                                 << "EnglishTime" << 1 << 0x046D << 0;
    QTest::addRow("transparent on") << "pmiTransparent"
                                    << "TransparentClock" << 0 << 0x046E << 1;
    QTest::addRow("transparent off") << "pmiTransparent"
                                     << "TransparentClock" << 1 << 0x046E << 0;
    QTest::addRow("calendar") << "pmiCalendar"
                              << "" << 0 << 0x046F << 0;
    QTest::addRow("fast menu") << "pmiFastMenu"
                               << "" << 0 << 0x0470 << 0;
    QTest::addRow("new alarm") << "pmiNewAlarm"
                               << "" << 0 << 0x0471 << 0;
    QTest::addRow("hide clock") << "pmiHideClock"
                                << "" << 0 << 0x0472 << 0;
    QTest::addRow("time zone") << "pmiToggleZone"
                               << "" << 0 << 0x0474 << 0;
}

void TestClockLib::menuItemPostsMessage()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, message);
    QFETCH(int, wParam);

    if (!key.isEmpty()) {
        // Written before install, so the menu is built from this value.
        IniFile(DataFolder() + QLatin1String(kSettingsFileName))
            .WriteInteger(QStringLiteral("Options"), key, stored);
    }
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    QTest::mouseClick(clock, Qt::RightButton);
    QMenu* menu = ClockMenu();
    QVERIFY(menu);
    auto* action = menu->findChild<QAction*>(item);
    QVERIFY(action);
    QVERIFY(!action->text().isEmpty());
    if (!key.isEmpty()) {
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), stored != 0);
    }
    // Opening the menu posts nothing; only the chosen item does.
    QVERIFY(m_receiver.messages.isEmpty());

    action->trigger();
    // The menu is closed, then events are processed so that the posted message is delivered.
    menu->close();
    QCoreApplication::processEvents();
    QCOMPARE(m_receiver.messages.size(), 1);
    QCOMPARE(m_receiver.messages.first().message, message);
    QCOMPARE(m_receiver.messages.first().wParam, qintptr(wParam));
}

void TestClockLib::dragIsNoClick()
{
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QWidget* clock = Clock();
    QVERIFY(clock);
    const QPoint start = clock->rect().center();
    const QPoint topLeft = clock->pos();
    QTest::mousePress(clock, Qt::LeftButton, {}, start);
    // Built by hand, so the move carries the left button as held, with local and global positions
    // 40 and 30 pixels up and left.
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(40, 30)),
                     QPointF(clock->mapToGlobal(start - QPoint(40, 30))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(clock, &move);
    QTest::mouseRelease(clock, Qt::LeftButton, {}, start - QPoint(40, 30));
    QCoreApplication::processEvents();

    QVERIFY(m_receiver.messages.isEmpty());
    // The window moves by the drag's offset and its place is written to TrayClock.ini, while no
    // click message is posted.
    QCOMPARE(clock->pos(), topLeft - QPoint(40, 30));
    QVERIFY(QFile::exists(DataFolder() + QStringLiteral("TrayClock.ini")));
}

void TestClockLib::killHooksRemovesClockAndQueuedMessages()
{
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QPointer<QWidget> clock = Clock();
    QVERIFY(clock);

    // The click's message is still queued when the clock is removed, and its menu is open.
    QTest::mouseClick(clock, Qt::LeftButton);
    QTest::mouseClick(clock, Qt::RightButton);
    QVERIFY(ClockMenu());
    // No events have been processed since the clicks, so the left click's message is still waiting
    // in the queue.
    m_killHooks(&m_receiver);
    QCoreApplication::processEvents();

    // After processing, the window is deleted, the menu is gone, and the queued message was
    // dropped rather than delivered.
    QVERIFY(clock.isNull());
    QVERIFY(ClockWidgets().isEmpty());
    QVERIFY(!ClockMenu());
    QVERIFY(m_receiver.messages.isEmpty());

    // Repeating KillHooks, RepainClock and Restart with no clock present must not bring one back.
    m_killHooks(&m_receiver);
    m_repainClock();
    m_restart(&m_receiver, m_skinsFolder.constData());
    QVERIFY(ClockWidgets().isEmpty());
}

void TestClockLib::killHooksWithoutClockIsHarmless()
{
    m_killHooks(&m_receiver);
    // A null receiver is accepted as well.
    m_killHooks(nullptr);
    m_repainClock();
    QVERIFY(ClockWidgets().isEmpty());

    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    // Installing still works after these calls.
    QVERIFY(Clock());
}

void TestClockLib::unloadRemovesClock()
{
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
    QPointer<QWidget> clock = Clock();
    QVERIFY(clock);
    QTest::mouseClick(clock, Qt::LeftButton);

    // Unloading without KillHooks must also delete the window and drop the queued click message;
    // cleanup then finds the library unloaded and skips KillHooks.
    QVERIFY(m_library->unload());
    QCoreApplication::processEvents();

    QVERIFY(clock.isNull());
    QVERIFY(ClockWidgets().isEmpty());
    QVERIFY(m_receiver.messages.isEmpty());
}

// The installed library is what any program on the machine may load: it must not let a caller
// freeze its clock.
void TestClockLib::shippedLibraryOffersOnlyItsEntryPoints()
{
    QLibrary shipped(test::BinDir() + QStringLiteral("/libClock.so"));
    QVERIFY2(shipped.load(), qPrintable(shipped.errorString()));
    for (const char* entry : {"SetClockTray30", "Restart", "RepainClock", "KillHooks"}) {
        QVERIFY2(shipped.resolve(entry), entry);
    }
    // The pin hook must be absent from the shipped library.
    QVERIFY(!shipped.resolve("ClockTestPinTime"));
    QVERIFY(shipped.unload());
}

// QTEST_MAIN creates a QApplication, which the clock's widgets need.
QTEST_MAIN(TestClockLib)
#include "test_clocklib.moc"
