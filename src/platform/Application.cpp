#include "Application.h"

#include "MessageBox.h"

#include <QTimer>

#include <exception>

#include <malloc.h>

namespace qv {
namespace {

constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
bool addedNoSharedMemory = false;

// With shared memory for window contents, Qt waits for the X server (a round trip that also
// wakes its event thread) before it draws again into a window it has just shown. The tray clock
// redraws a few hundred bytes every second all day; sending them over the socket costs less
// than the wait, and the other windows are small and seldom drawn. A user's own setting stands.
int& BeforeDisplayConnection(int& argc)
{
    if (!qEnvironmentVariableIsSet(kNoSharedMemory)) {
        qputenv(kNoSharedMemory, "1");
        addedNoSharedMemory = true;
    }
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(BeforeDisplayConnection(argc), argv)
{
    // The display connection has read it; the programs that alarms start must not inherit it.
    if (addedNoSharedMemory) {
        qunsetenv(kNoSharedMemory);
        addedNoSharedMemory = false;
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(tr("An unknown error occurred."));
    }
    return false;
}

void Application::ShowError(const QString& text)
{
    ShowMessage(QApplication::activeWindow(), text, QApplication::applicationDisplayName(),
                QMessageBox::Critical);
}

void Application::ReturnStartupMemoryLater()
{
    constexpr int kSettleMs = 5000;
    QTimer::singleShot(kSettleMs, [] { malloc_trim(0); });
}

} // namespace qv
