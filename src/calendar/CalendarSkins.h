// Finding the calendar skins: every folder below the calendars folder is offered under its own
// name, in the order the file system gives them.
#pragma once

#include <QStringList>

namespace qv {

// Folder names depth-first: each folder, then the folders inside it. Nothing is sorted; a
// missing folder gives an empty list.
QStringList ListCalendarSkinFolders(const QString& folder);

} // namespace qv
