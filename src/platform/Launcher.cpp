#include "Launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace qv {

bool TDesktopLauncher::StartDetached(const QString& program, const QStringList& arguments,
                                     const QString& workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool TDesktopLauncher::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace qv
