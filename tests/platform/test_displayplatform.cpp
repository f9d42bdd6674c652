// Which windowing platform the program asks for in each kind of session.
#include "platform/DisplayPlatform.h"

#include <QTest>

class TestDisplayPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        // The first three columns are what QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY hold, and
        // xReachable says whether an X server answers; an empty platform means none is forced.
        QTest::addColumn<QByteArray>("qtQpaPlatform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("xReachable");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("notice");

        // Under Wayland with a reachable X server, xcb is chosen and nothing needs saying.
        QTest::addRow("wayland with xwayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << true
            << QByteArray("xcb") << false;
        // DISPLAY alone is not enough: with no server behind it, Wayland is chosen and a notice is
        // expected.
        QTest::addRow("wayland, DISPLAY set but no server")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << false
            << QByteArray("wayland") << true;
        QTest::addRow("wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                      << false << QByteArray("wayland") << true;
        QTest::addRow("x11 session")
            << QByteArray() << QByteArray() << QByteArray(":0") << true << QByteArray() << false;
        QTest::addRow("no display at all")
            << QByteArray() << QByteArray() << QByteArray() << false << QByteArray() << false;
        // A platform the user set is never overridden, even xcb with no server to reach.
        QTest::addRow("user chose wayland") << QByteArray("wayland") << QByteArray("wayland-0")
                                            << QByteArray(":0") << true << QByteArray() << false;
        QTest::addRow("user chose xcb, no server")
            << QByteArray("xcb") << QByteArray("wayland-0") << QByteArray() << false << QByteArray()
            << false;
        QTest::addRow("user chose offscreen") << QByteArray("offscreen") << QByteArray()
                                              << QByteArray() << false << QByteArray() << false;
    }

    void choice()
    {
        QFETCH(QByteArray, qtQpaPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, display);
        QFETCH(bool, xReachable);
        QFETCH(QByteArray, platform);
        QFETCH(bool, notice);

        // The fields go in the same order as the data columns.
        const qv::DisplayPlatformChoice choice =
            qv::ChooseDisplayPlatform({qtQpaPlatform, waylandDisplay, display, xReachable});
        QCOMPARE(choice.platform, platform);
        QCOMPARE(!choice.notice.isEmpty(), notice);
    }

    // The choice travels as arguments of this process only.
    void argumentsCarryTheChoice()
    {
        // An empty QT_QPA_PLATFORM counts as no choice, and with DISPLAY unset no X server is
        // reachable, so Wayland is chosen and "-platform wayland" is added, taking the count from
        // 1 to 3.
        qputenv("QT_QPA_PLATFORM", "");
        qputenv("WAYLAND_DISPLAY", "wayland-test");
        qunsetenv("DISPLAY");
        char program[] = "quorvel";
        char* argv[] = {program, nullptr};
        qv::DisplayPlatformArguments arguments(1, argv);
        QCOMPARE(arguments.Count(), 3);
        QCOMPARE(QByteArray(arguments.Values()[0]), QByteArray("quorvel"));
        QCOMPARE(QByteArray(arguments.Values()[1]), QByteArray("-platform"));
        QCOMPARE(QByteArray(arguments.Values()[2]), QByteArray("wayland"));
        // The values end with a null pointer, as argv does.
        QCOMPARE(arguments.Values()[3], nullptr);
        // The environment is left as it was; only the arguments change.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray());

        // A platform given on the command line is left alone.
        char option[] = "-platform";
        char name[] = "offscreen";
        char* given[] = {program, option, name, nullptr};
        // With -platform already given, nothing is added and the count stays at 3.
        qv::DisplayPlatformArguments kept(3, given);
        QCOMPARE(kept.Count(), 3);
        QCOMPARE(QByteArray(kept.Values()[2]), QByteArray("offscreen"));
    }

    // Set while the application connects, gone before any program is started; the user's own
    // setting stays as it was.
    void picturesThroughSocketOnlyWhileConnecting_data()
    {
        QTest::addColumn<QByteArray>("users");
        QTest::addRow("not set") << QByteArray();
        QTest::addRow("set by the user") << QByteArray("1");
    }

    void picturesThroughSocketOnlyWhileConnecting()
    {
        QFETCH(QByteArray, users);
        // Cleared first so that a value left by an earlier row does not count as the user's; a
        // null QByteArray marks the row where the user set nothing.
        qunsetenv("QT_XCB_NO_MITSHM");
        if (!users.isNull()) {
            qputenv("QT_XCB_NO_MITSHM", users);
        }
        {
            // The variable lasts only as long as this object, which is destroyed at the closing
            // brace.
            const qv::WindowPicturesThroughSocket connecting;
            QVERIFY(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
        }
        QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), !users.isNull());
        // The user's own value comes back unchanged, not merely some value.
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), users);
        // Cleared so that later tests start without it.
        qunsetenv("QT_XCB_NO_MITSHM");
    }
};

QTEST_GUILESS_MAIN(TestDisplayPlatform)

#include "test_displayplatform.moc"
