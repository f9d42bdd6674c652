#include "CalendarSkins.h"

#include <QDirIterator>
#include <QFileInfo>

namespace qv {
namespace {

void Collect(const QString& folder, QStringList& names, int depth)
{
    // A link back up the tree must not make the listing endless.
    constexpr int kMaxDepth = 16;
    if (depth > kMaxDepth) {
        return;
    }
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        names.append(info.fileName());
        if (!info.isSymLink()) {
            Collect(info.filePath(), names, depth + 1);
        }
    }
}

} // namespace

QStringList ListCalendarSkinFolders(const QString& folder)
{
    QStringList names;
    Collect(folder, names, 0);
    return names;
}

} // namespace qv
