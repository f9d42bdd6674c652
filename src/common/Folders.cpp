/*
 * Works out where the program's read-only data lies and where the user's settings and alarm files
 * go. The program folder is one process-wide string kept in a function-local static; it stays
 * empty until SetProgramFolder runs, so SkinsFolder and CalendarsFolder give only their suffix
 * before that. DataFolder combines ConfigHome with FindProgramFolder to choose between a per-user
 * folder and the executable's own folder, creating the per-user folder private to the user when it
 * is missing.
 */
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
    // "a" becomes "a/", while "a/" is returned unchanged.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString ExecutableFolder()
{
    const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return exe.absolutePath();
}

QString ExecutablePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString FindProgramFolder(const QString& executableFolder)
{
    // Any of these beside the executable marks a copy that carries its data with it.
    const auto holdsData = [](const QString& folder) {
        const QDir dir(folder);
        return QFileInfo(dir.filePath(QStringLiteral("Readme.txt"))).isFile() ||
               QFileInfo(dir.filePath(QStringLiteral("Sounds"))).isDir() ||
               QFileInfo(dir.filePath(QStringLiteral("skins"))).isDir();
    };
    const QString own = QDir::cleanPath(executableFolder);
    if (holdsData(own)) {
        return own;
    }
    // For an executable in "/usr/bin" this cleans "/usr/bin/../share/quorvel" to
    // "/usr/share/quorvel".
    const QString installed = QDir::cleanPath(own + u'/' + QLatin1String(kInstalledDataFolder));
    if (QFileInfo(installed).isDir()) {
        return installed;
    }
    return own;
}

QString ProgramFolder()
{
    return ProgramFolderValue();
}

void SetProgramFolder(const QString& folder)
{
    QString f = folder;
    // Trailing slashes are stripped but a lone "/" is kept: "/opt/q//" becomes "/opt/q", so
    // SkinsFolder gives "/opt/q/skins/" rather than a doubled slash.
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

QString ConfigHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) {
        // An absolute $XDG_CONFIG_HOME that is not a folder gives empty, never a fallback to
        // ~/.config.
        return QFileInfo(xdg).isDir() ? QDir::cleanPath(xdg) : QString();
    }
    const QString home = QDir::homePath();
    if (home.isEmpty() || !QFileInfo(home).isDir()) {
        return {};
    }
    return QDir::cleanPath(home + QStringLiteral("/.config"));
}

QString DataFolder()
{
    const QString executableFolder = ExecutableFolder();
    QString base = ConfigHome();
    if (base.isEmpty()) {
        // A portable copy then keeps its files beside itself; an installed one never writes
        // below its prefix and keeps them in the home folder's usual place.
        const QString home = QDir::homePath();
        // The two are equal when the data lies beside the executable, and also when no installed
        // data folder exists.
        if (FindProgramFolder(executableFolder) == QDir::cleanPath(executableFolder) ||
            home.isEmpty() || !QFileInfo(home).isDir()) {
            return WithSlash(executableFolder);
        }
        base = QDir::cleanPath(home + QStringLiteral("/.config"));
    }
    const QString folder = base + QStringLiteral("/Quorvel");
    if (!QFileInfo(folder).isDir()) {
        // The user's files are private to the user.
        if (!QDir().mkpath(base) || ::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
            return WithSlash(ExecutableFolder());
        }
    }
    return folder + u'/';
}

} // namespace qv
