#include "Folders.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace qv {
namespace {

QString& ProgramFolderValue()
{
    static QString folder;
    return folder;
}

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString ExecutableFolder()
{
    const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return exe.absolutePath();
}

QString ProgramFolder()
{
    return ProgramFolderValue();
}

void SetProgramFolder(const QString& folder)
{
    QString f = folder;
    while (f.size() > 1 && f.endsWith(u'/')) {
        f.chop(1);
    }
    ProgramFolderValue() = f;
}

QString SkinsFolder()
{
    return ProgramFolder() + QStringLiteral("/skins/");
}

QString CalendarsFolder()
{
    return ProgramFolder() + QStringLiteral("/Calendars/");
}

QString DataFolder()
{
    const QString fallback = WithSlash(ExecutableFolder());
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    QString base;
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) {
        // A configured folder that is gone is not recreated behind the user's back.
        if (!QFileInfo(xdg).isDir()) {
            return fallback;
        }
        base = xdg;
    } else {
        const QString home = QDir::homePath();
        if (home.isEmpty() || !QFileInfo(home).isDir()) {
            return fallback;
        }
        base = home + QStringLiteral("/.config");
    }
    const QString folder = WithSlash(base) + QStringLiteral("Quorvel");
    if (!QFileInfo(folder).isDir()) {
        // The user's files are private to the user.
        if (!QDir().mkpath(base) || ::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
            return fallback;
        }
    }
    return folder + u'/';
}

} // namespace qv
