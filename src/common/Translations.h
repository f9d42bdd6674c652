// The program's texts in the user's language, and Qt's own (standard buttons, edit menus).
#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace qv {

// Where the compiled translations of an executable in executableFolder may be: beside it (a
// build folder, a portable copy), then in the installed data folder.
QStringList TranslationFolders(const QString& executableFolder);

// Installs the translations for the first of the user's languages that has one (the default
// locale's UI languages, which follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG), looked for in
// folders in turn. Without a file for the language, or with a damaged one, the texts stay
// English. Needs the application object; the translators belong to it. Returns the file of the
// program's own texts that was loaded, or an empty string.
QString InstallTranslations(const QStringList& folders);
QString InstallTranslations(const QStringList& folders, const QLocale& locale);

} // namespace qv
