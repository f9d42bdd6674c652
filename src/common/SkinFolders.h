// The one rule that decides which folders are skins and which folder of a name is drawn. The
// skins list, the calendar's "Skins" menu and the tray-clock library all go through it, so what
// a list shows is what gets drawn.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

// Folders deeper than this below a skins folder are not looked at; no real skin tree is deeper.
inline constexpr int kMaxSkinDepth = 16;

struct TSkinFolder
{
    QString name; // the folder's own name, which is the skin's name
    QString path; // the folder as found, links not resolved
    int root = 0; // index of the skins folder it was found below
    // The folder drawn for its name; false when another folder of the same name wins.
    bool drawn = false;
};

// Every skin below the given skins folders, in this order:
// - the folders are taken in the order given, each walked depth-first with the entries of a
//   folder in name order; every folder (not file) below them is a skin named after itself,
//   down to kMaxSkinDepth levels; hidden folders are not skins;
// - a linked folder is a skin like any other where it leads to a folder inside one of the skins
//   folders (a link out of them is passed over), and a folder reached again through a link is
//   not walked again, so a link back up the tree ends there;
// - the walk stops after 10,000 folders, with a line on stderr naming where;
// - of folders with the same name, the first found below the last skins folder given that has
//   one is drawn: a user's skin wins over a shipped one of the same name.
// The folders are walked once per set of roots; later calls answer from that walk until
// RescanSkinFolders.
QList<TSkinFolder> FindSkinFolders(const QStringList& roots);
// Forgets every walk, so the next lookup sees the folders as they are now ("Refresh").
void RescanSkinFolders();

// The folder drawn for name, by the rule above; empty when no skin has that name.
QString SkinFolderFor(const QStringList& roots, const QString& name);

// The user's own data: $XDG_DATA_HOME/quorvel (~/.local/share/quorvel when the variable is
// unset or not an absolute path), without a trailing slash; empty without a home folder.
// Nothing here creates it.
QString UserDataFolder();
QString UserSkinsFolder();     // UserDataFolder() + "/skins/", or empty
QString UserCalendarsFolder(); // UserDataFolder() + "/Calendars/", or empty

// Where skins are looked for: the shipped folder given, then the user's own.
QStringList SkinRoots(const QString& shippedSkinsFolder);
QStringList CalendarSkinRoots(const QString& shippedCalendarsFolder);

} // namespace qv
