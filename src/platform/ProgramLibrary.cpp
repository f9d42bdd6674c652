/*
 * Uses the installed path only when no regular file exists beside the executable and the installed
 * one does; cleanPath folds the bin/.. step into a plain path.
 */
#include "ProgramLibrary.h"

#include "common/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QString FindProgramLibrary(const QString& executableFolder, const QString& fileName)
{
    const QString beside = QDir::cleanPath(executableFolder + u'/' + fileName);
    const QString installed = QDir::cleanPath(
        executableFolder + u'/' + QLatin1String(kInstalledLibraryFolder) + u'/' + fileName);
    if (!QFileInfo(beside).isFile() && QFileInfo(installed).isFile()) {
        return installed;
    }
    return beside;
}

} // namespace qv
