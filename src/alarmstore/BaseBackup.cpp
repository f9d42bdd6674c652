#include "BaseBackup.h"

#include "common/AtomicFile.h"
#include "common/BoundedFile.h"
#include "common/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace qv {
namespace {

constexpr qsizetype kMarkerLength = sizeof(kBackupMarker) - 1;

// A folder that exists, or could be made, and that this user may write into.
bool WritableFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const QFileInfo info(folder);
    if (!info.exists() && ::mkdir(path.constData(), 0700) != 0) {
        return false;
    }
    return QFileInfo(folder).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

// Lines end at CR LF, at a lone CR and at a lone LF; a last line break adds no empty line.
QList<QByteArray> SplitLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        lines.append(text.mid(start, end - start));
        if (end < size && text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines, const char* lineEnd)
{
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

// Section headers, "key=value" lines, comments and blank lines, in UTF-8, and nothing else,
// so a picture or a document chosen by mistake is refused before it replaces anything.
bool IsIniText(const QList<QByteArray>& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i == 0 && line.startsWith("\xEF\xBB\xBF")) {
            line.remove(0, 3);
        }
        if (line.contains('\0')) {
            return false;
        }
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(line);
        if (decoder.hasError()) {
            return false;
        }
        const QString trimmed = text.trimmed();
        const bool fits =
            trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#') ||
            (trimmed.startsWith(u'[') && trimmed.contains(u']')) || trimmed.indexOf(u'=') > 0;
        if (!fits) {
            return false;
        }
    }
    return true;
}

QByteArray ReadWholeFile(const QString& fileName, qint64 limit)
{
    BoundedRead read = ReadBoundedFile(fileName, limit);
    if (read.result == BoundedRead::Result::Read) {
        return std::move(read.bytes);
    }
    const QString reason = read.result == BoundedRead::Result::Missing
                               ? QString::fromLocal8Bit(std::strerror(ENOENT))
                               : read.Reason(limit);
    throw BackupError(QCoreApplication::translate("qv::BaseBackup", "Unable to read %1: %2")
                          .arg(fileName, reason)
                          .toStdString());
}

// Where the first marker that starts a line begins, or -1.
qsizetype MarkerPosition(const QByteArray& backup)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = backup.indexOf(kBackupMarker, from);
        if (p <= 0) {
            return p;
        }
        if (backup[p - 1] == '\n' || backup[p - 1] == '\r') {
            return p;
        }
        from = p + 1;
    }
}

} // namespace

QString BackupFolder()
{
    // A portable copy keeps its backups beside itself; an installed copy's data folder belongs
    // to the system and is never written, whoever runs the program.
    const QString program = ProgramFolder();
    const QString installed =
        QDir::cleanPath(ExecutableFolder() + u'/' + QLatin1String(kInstalledDataFolder));
    if (!program.isEmpty() && QDir::cleanPath(program) != installed) {
        const QString folder = program + QStringLiteral("/Backup");
        if (WritableFolder(folder)) {
            return folder;
        }
    }
    const QString folder = DataFolder() + QStringLiteral("Backup");
    WritableFolder(folder);
    return folder;
}

QString ProposedBackupName(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("d_MMM_yyyy")) + QStringLiteral(".bak");
}

QByteArray JoinBackup(const QByteArray& alarmFile, const QByteArray& settingsFile)
{
    return JoinLines(SplitLines(alarmFile), "\r\n") + kBackupMarker +
           JoinLines(SplitLines(settingsFile), "\r\n");
}

std::optional<TBaseFiles> SplitBackup(const QByteArray& backup)
{
    const qsizetype p = MarkerPosition(backup);
    if (p < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> alarmLines = SplitLines(backup.left(p));
    const QList<QByteArray> settingsLines = SplitLines(backup.mid(p + kMarkerLength));
    if (!IsIniText(alarmLines) || !IsIniText(settingsLines)) {
        return std::nullopt;
    }
    // Written back the way the program writes these files itself, so a backup of them
    // restores to the same bytes.
    return TBaseFiles{JoinLines(alarmLines, "\n"), JoinLines(settingsLines, "\n")};
}

QByteArray MakeBackupText(const QString& alarmFileName, const QString& settingsFileName)
{
    const QByteArray alarms = ReadWholeFile(alarmFileName, FileLimit::kAlarms);
    const QByteArray settings = ReadWholeFile(settingsFileName, FileLimit::kSettings);
    return JoinBackup(alarms, settings);
}

void WriteBackupFile(const QString& fileName, const QByteArray& text)
{
    try {
        WriteFileAtomically(fileName, text);
    } catch (const std::runtime_error& e) {
        throw BackupError(QCoreApplication::translate("qv::BaseBackup", "Unable to write to %1: %2")
                              .arg(fileName, QString::fromUtf8(e.what()))
                              .toStdString());
    }
}

RestoreResult RestoreBaseFiles(const QString& backupFileName, const QString& alarmFileName,
                               const QString& settingsFileName)
{
    const std::optional<TBaseFiles> files =
        SplitBackup(ReadWholeFile(backupFileName, FileLimit::kBackup));
    if (!files) {
        return RestoreResult::InvalidFile;
    }
    // What the program could not read back, it does not restore.
    for (const auto& [part, name, limit] :
         {std::tuple{&files->alarmFile, &alarmFileName, FileLimit::kAlarms},
          std::tuple{&files->settingsFile, &settingsFileName, FileLimit::kSettings}}) {
        if (part->size() > limit) {
            throw BackupError(
                QCoreApplication::translate("qv::BaseBackup",
                                            "Unable to restore %1 from %2: it would be larger "
                                            "than %3")
                    .arg(*name, backupFileName, LimitText(limit))
                    .toStdString());
        }
    }
    try {
        ReplaceFilesTogether({{alarmFileName, files->alarmFile, FileLimit::kAlarms},
                              {settingsFileName, files->settingsFile, FileLimit::kSettings}});
    } catch (const std::runtime_error& e) {
        throw BackupError(e.what());
    }
    return RestoreResult::Restored;
}

} // namespace qv
