#include "UserSkins.h"

#include "common/BoundedFile.h"
#include "common/Folders.h"
#include "common/SkinFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace qv {
namespace {

const char kIntroduction[] =
    "Your own Quorvel skins\n"
    "======================\n"
    "\n"
    "Put each skin here in a folder of its own: the folder's name is the skin's name. Your skins\n"
    "are listed on the Skins page after the ones that come with Quorvel (\"Refresh\" in the\n"
    "list's menu reads this folder again). A skin of yours with the name of a shipped one is\n"
    "drawn in its place; the list shows the shipped one greyed out.\n"
    "\n"
    "Calendar skins go the same way into the folder Calendars beside this one: a folder holding\n"
    "calendar.png and config.ini. They are listed in the calendar's \"Skins\" menu from the next\n"
    "start of Quorvel.\n"
    "\n"
    "The format of a tray-clock skin, from the notes that come with Quorvel:\n"
    "\n";

// The format notes shipped beside the skins, without the words about how the shipped ones are
// made.
QByteArray ShippedNotes()
{
    // A few KB as shipped; anything else in its place (a FIFO would never end) is left out.
    constexpr qint64 kLargestNotes = 64 * 1024;
    BoundedRead read = ReadBoundedFile(SkinsFolder() + QStringLiteral("README"), kLargestNotes);
    if (read.result != BoundedRead::Result::Read) {
        return {};
    }
    QByteArray notes = std::move(read.bytes);
    const qsizetype shippedOnly = notes.indexOf("\nThe skins shipped here");
    if (shippedOnly >= 0) {
        notes.truncate(shippedOnly + 1);
    }
    return notes;
}

} // namespace

QString MakeUserSkinsFolder(QString* error)
{
    const QString folder = UserSkinsFolder();
    if (folder.isEmpty()) {
        *error = QCoreApplication::translate("qv::TSkinsPage",
                                             "There is no home folder to keep your skins in.");
        return {};
    }
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("qv::TSkinsPage", "The folder %1 cannot be made.")
                     .arg(folder);
        return {};
    }
    const QString readme = folder + QLatin1String(kUserSkinsReadme);
    if (!QFileInfo::exists(readme) && !QFileInfo(readme).isSymLink()) {
        QSaveFile file(readme);
        // A folder that takes no README is still the folder for the skins: open it anyway.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(kIntroduction);
            file.write(ShippedNotes());
            file.commit();
        }
    }
    return folder;
}

} // namespace qv
