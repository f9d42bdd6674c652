// One file that holds the whole alarm base: the alarm file and the settings file joined by a
// marker, and the way back from it.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>

namespace qv {

inline constexpr char kBackupMarker[] = "[**]";

// A file of a backup or a restore could not be read or written; the text names it. When a
// restore fails so, both files are as they were.
class BackupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where backups are proposed and where the restore dialog opens: "Backup" in the program's
// folder when that can be written (it is made when missing), otherwise "Backup" in the data
// folder, as an installation for all users cannot be written.
QString BackupFolder();

// "3_Mar_2024.bak": the day without a leading zero, the locale's abbreviated month name and
// the four-digit year.
QString ProposedBackupName(const QDate& date);

// Every line of the alarm file, then the marker followed on the same line by the settings
// file's first line, then the rest of the settings file; every line ended by CR LF.
QByteArray JoinBackup(const QByteArray& alarmFile, const QByteArray& settingsFile);

struct TBaseFiles
{
    QByteArray alarmFile;
    QByteArray settingsFile;
};

// The two files a backup holds, their lines ended as the program writes its files. The backup
// is cut at the first marker that starts a line: a marker inside an alarm's message never
// does. Nothing when there is no such marker or a part is not text of the INI kind.
std::optional<TBaseFiles> SplitBackup(const QByteArray& backup);

// The backup text of the two files. Throws BackupError naming a file that cannot be read
// (a missing alarm file too).
QByteArray MakeBackupText(const QString& alarmFileName, const QString& settingsFileName);

// Replaces fileName with the backup text in one step. Throws BackupError.
void WriteBackupFile(const QString& fileName, const QByteArray& text);

enum class RestoreResult
{
    Restored,
    InvalidFile, // not a backup; nothing was changed
};

// Replaces both files with those of the backup, both or neither. Throws BackupError when the
// backup cannot be read or a file cannot be written; both files then stay as they were.
RestoreResult RestoreBaseFiles(const QString& backupFileName, const QString& alarmFileName,
                               const QString& settingsFileName);

} // namespace qv
