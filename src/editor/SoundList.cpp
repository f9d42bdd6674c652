#include "SoundList.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QSet>
#include <QStyle>

namespace qv {
namespace {

QIcon SoundIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_MediaVolume);
}

// Inserts at the place that keeps the list in the locale's order of captions.
void InsertSorted(QListWidget* list, const QString& caption)
{
    QCollator collator{QLocale()};
    int row = list->count();
    while (row > 0 && collator.compare(list->item(row - 1)->text(), caption) > 0) {
        --row;
    }
    auto* item = new QListWidgetItem(SoundIcon(), caption);
    list->insertItem(row, item);
}

void AddMatching(QListWidget* list, const QString& folder, const QString& mask,
                 QSet<QString>& visited)
{
    // A matching folder is searched as well; a link that leads back into a folder already
    // searched would otherwise be followed for ever.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical)) {
        return;
    }
    visited.insert(canonical);
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        {mask}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        InsertSorted(list, entry.fileName());
        if (entry.isDir()) {
            AddMatching(list, WithTrailingSlash(folder) + entry.fileName(), mask, visited);
        }
    }
}

} // namespace

QString WithTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) {
        return folder;
    }
    return folder + QLatin1Char('/');
}

void AddSoundFiles(QListWidget* list, const QString& folder, const QString& mask)
{
    QSet<QString> visited;
    AddMatching(list, WithTrailingSlash(folder), mask, visited);
}

void FillSoundList(QListWidget* list, const QString& folder)
{
    list->clear();
    AddSoundFiles(list, folder, QStringLiteral("*.wav"));
    AddSoundFiles(list, folder, QStringLiteral("*.mp3"));
}

} // namespace qv
