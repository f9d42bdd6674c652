// The smallest Qt widgets program that sits in the notification area the way ours does: an icon
// with a menu and nothing else. bench_idle measures it beside the real program, so what Qt and
// the desktop cost anyway can be told apart from what the program adds.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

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
    return app.exec();
}
