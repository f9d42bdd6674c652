// Finding the calendar skins: every folder below the shipped calendars folder and below the
// user's own is offered under its own name, by the program's one skin lookup rule.
#pragma once

#include "common/SkinFolders.h"

namespace qv {

// The skins below folder, then below the user's calendars folder, depth-first with each
// folder's entries in name order; the entry drawn for each name is marked. A missing folder
// adds nothing.
QList<TSkinFolder> ListCalendarSkinFolders(const QString& folder);

// The folder drawn for the skin of this name; <CalendarsFolder><name> when no skin has it.
QString CalendarSkinFolder(const QString& name);

} // namespace qv
