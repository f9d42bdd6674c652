// An error that escapes an event handler is shown to the user, and the program runs on; the
// application object leaves the environment that started programs inherit as it found it.
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace qv;

namespace {

class Throwing : public QObject
{
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("Unable to write to /nowhere/alarms.ini");
        }
        return QObject::event(e);
    }
};

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qCritical("a display setting of this process would reach the programs it starts");
        return 1;
    }
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    MessageBoxHook::AnswerAutomatically(true);

    Throwing target;
    bool ranOn = false;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTimer::singleShot(0, &app, [&] {
        ranOn = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();

    const auto& shown = MessageBoxHook::History();
    const bool ok = ranOn && shown.size() == 1 &&
                    shown[0].text == QStringLiteral("Unable to write to /nowhere/alarms.ini") &&
                    shown[0].caption == QStringLiteral("Quorvel") &&
                    shown[0].icon == QMessageBox::Critical;
    if (!ok) {
        qCritical("the error was not shown as expected, or the program did not run on");
        return 1;
    }
    return 0;
}
