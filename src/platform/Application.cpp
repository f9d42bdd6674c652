#include "Application.h"

#include "MessageBox.h"

#include <QTimer>

#include <exception>

#include <malloc.h>

namespace qv {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unknown error occurred."));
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
