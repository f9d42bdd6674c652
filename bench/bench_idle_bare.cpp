// The smallest Qt widgets program that sits in the notification area the way ours does: an icon
// with a menu and nothing else. bench_idle measures it beside the real program, so what Qt and
// the desktop cost anyway can be told apart from what the program adds. With --timers it also
// runs, doing nothing, the two timers that the alarm clock once kept running all day (the 900 ms
// alarm check and the one-second clock timer): the least an idle program with them can cost, and
// what letting them sleep saves.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QPixmap image(22, 22);
    image.fill(Qt::darkCyan);
    QMenu menu;
    menu.addAction(QStringLiteral("Show"));
    QObject::connect(menu.addAction(QStringLiteral("Exit")), &QAction::triggered, &app,
                     &QApplication::quit);
    QSystemTrayIcon icon{QIcon(image)};
    icon.setToolTip(QStringLiteral("bare"));
    icon.setContextMenu(&menu);
    icon.show();

    QTimer alarmCheck;
    QTimer clockTimer;
    if (app.arguments().contains(QStringLiteral("--timers"))) {
        int ticks = 0;
        QObject::connect(&alarmCheck, &QTimer::timeout, [&ticks] { ++ticks; });
        QObject::connect(&clockTimer, &QTimer::timeout, [&ticks] { ++ticks; });
        alarmCheck.start(900);
        clockTimer.start(1000);
    }
    return app.exec();
}
