// Reading a whole file that anyone may have made: a download, an archive, a mistake. Each kind
// of file has a size it never needs to pass; beyond that, or when the name stands for something
// that is no file (a FIFO, a device, a folder), nothing is read and the caller is told why.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace qv {

namespace FileLimit {

inline constexpr qint64 kMiB = 1024 * 1024;

// A tray-clock skin's skin.ini, a calendar skin's config.ini, TimeZones.ini and the tray clock's
// place: a few hundred bytes to a few KB each.
inline constexpr qint64 kSmallIni = 1 * kMiB;
// Quorvel.ini: some hundred options, a few KB.
inline constexpr qint64 kSettings = 4 * kMiB;
// alarms.ini: 10,000 alarms as the program writes them take about 4.4 MB, and 10,000 each with
// the longest message that is read back (2,047 characters) about 25 MB.
inline constexpr qint64 kAlarms = 64 * kMiB;
// A backup joins the alarm file and the settings file with CR LF line ends, which at most
// doubles them, and a marker between them.
inline constexpr qint64 kBackup = 2 * (kAlarms + kSettings) + kMiB;

} // namespace FileLimit

struct BoundedRead
{
    enum class Result
    {
        Read,
        Missing,
        NotAFile, // a FIFO, a socket, a device or a folder: never opened for reading
        TooLarge, // more than the limit, by its size or by what a read found
        Failed,   // the system refused; error holds errno
    };
    Result result = Result::Failed;
    QByteArray bytes;        // the whole content when read
    struct stat status = {}; // of the file read (of what the name stands for otherwise)
    int error = 0;

    // Why nothing was read, in the user's language ("it is larger than 64 MiB", ...); empty
    // when it was.
    QString Reason(qint64 limit) const;
};

// The whole content of a regular file of at most limit bytes. Never blocks on a FIFO and never
// reads more than limit + 1 bytes, even from a file that grows while it is read.
BoundedRead ReadBoundedFile(const QString& fileName, qint64 limit);

// A limit in words, "64 MiB".
QString LimitText(qint64 limit);

} // namespace qv
