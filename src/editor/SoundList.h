// The list of sound files on the editor's "Sound" page: what a sound folder offers, kept
// sorted by name in the user's language.
#pragma once

#include <QString>

class QListWidget;

namespace qv {

// Empties the list, then adds the folder's wave files and after them its MP3 files.
void FillSoundList(QListWidget* list, const QString& folder);
// Adds every file or folder of folder whose name matches mask (without regard to case), and
// what matches inside a matching folder, under their bare names.
void AddSoundFiles(QListWidget* list, const QString& folder, const QString& mask);

// The folder text with a trailing slash (an empty text stays empty).
QString WithTrailingSlash(const QString& folder);

} // namespace qv
