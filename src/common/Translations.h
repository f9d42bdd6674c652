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

// The language of a file InstallTranslations returned ("de", "pt_BR"); empty for none.
QString TranslationLanguage(const QString& translationFile);

// The locale dates, times and numbers are written in when it is not the system's own: a session
// that names its language only in LANGUAGE leaves the locale of LC_ALL, LC_TIME and LANG at C,
// and month and day names would then be English beside translated texts; the texts' language
// gives them instead. Empty (keep the system's) when those variables name a locale, or no
// translation is in use.
QString DateLocaleName(const QString& textLanguage);

// InstallTranslations for the running program, then dates in the texts' language where the
// session leaves them at C (see DateLocaleName). Returns the language in use; empty for English.
QString UseUserLanguage(const QStringList& folders);

} // namespace qv
