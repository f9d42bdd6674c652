#include "Translations.h"

#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qv {
namespace {

// A translator owned by the application, or none when the file is missing or damaged.
QTranslator* Load(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "quorvel_de_AT" falls back to "quorvel_de" by itself.
    if (translator->load(name, folder) && !translator->isEmpty()) {
        return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

QStringList TranslationFolders(const QString& executableFolder)
{
    const QDir beside(executableFolder);
    return {QDir::cleanPath(beside.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(beside.filePath(QLatin1String(kInstalledDataFolder) +
                                            QStringLiteral("/translations")))};
}

QString InstallTranslations(const QStringList& folders)
{
    return InstallTranslations(folders, QLocale());
}

QString InstallTranslations(const QStringList& folders, const QLocale& locale)
{
    if (!QCoreApplication::instance()) {
        return {};
    }
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        // The texts are written in English: a user who puts it before a language we have
        // gets it, and so does the plain C locale.
        if (language == QLatin1String("C") || language == QLatin1String("en") ||
            language.startsWith(QLatin1String("en_"))) {
            return {};
        }
        for (const QString& folder : folders) {
            QTranslator* own = Load(QStringLiteral("quorvel_") + language, folder);
            if (!own) {
                continue;
            }
            QCoreApplication::installTranslator(own);
            // Qt's own texts in the same language, where Qt has them.
            if (QTranslator* qt = Load(QStringLiteral("qtbase_") + language,
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt);
            }
            return own->filePath();
        }
    }
    return {};
}

QString TranslationLanguage(const QString& translationFile)
{
    const QString base = QFileInfo(translationFile).completeBaseName();
    const QString prefix = QStringLiteral("quorvel_");
    return base.startsWith(prefix) ? base.mid(prefix.size()) : QString();
}

QString DateLocaleName(const QString& textLanguage)
{
    if (textLanguage.isEmpty()) {
        return {};
    }
    // The first of these that is set decides, as for the C library's own date formats.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty()) {
            continue;
        }
        const QString name = value.section(u'.', 0, 0).section(u'@', 0, 0);
        if (name != QLatin1String("C") && name != QLatin1String("POSIX")) {
            return {};
        }
        break;
    }
    return textLanguage;
}

QString UseUserLanguage(const QStringList& folders)
{
    const QString language = TranslationLanguage(InstallTranslations(folders));
    if (const QString dates = DateLocaleName(language); !dates.isEmpty()) {
        QLocale::setDefault(QLocale(dates));
    }
    return language;
}

} // namespace qv
