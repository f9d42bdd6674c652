/*
 * Applies the shared skin-folder lookup to the calendar roots, both to list skins for the menu and
 * to resolve a name to its folder.
 */
#include "CalendarSkins.h"

#include "common/Folders.h"

namespace qv {

QList<TSkinFolder> ListCalendarSkinFolders(const QString& folder)
{
    return FindSkinFolders(CalendarSkinRoots(folder));
}

QString CalendarSkinFolder(const QString& name)
{
    const QString found = SkinFolderFor(CalendarSkinRoots(CalendarsFolder()), name);
    return found.isEmpty() ? CalendarsFolder() + name : found;
}

} // namespace qv
