// Replacing a whole file so that a crash or power loss leaves either the old or the new content.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace qv {

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over the target (a symbolic link is followed, so the link stays). An existing file keeps its
// permissions; a new one is private to the user. Throws std::runtime_error with the system's
// reason; on failure the target is untouched and no temporary file is left behind.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes);

struct FileReplacement
{
    QString fileName;
    QByteArray bytes;
    // The largest the file may be now: what it holds is kept to put it back, and a file that
    // could not be kept is never replaced.
    qint64 sizeLimit;
};

// Replaces several files so that they change together or not at all: every new content is
// written to a temporary file beside its target first, and only when all are on disk are they
// renamed over their targets; should a rename still fail, the files already replaced get their
// old content back. A target that exists but is no file whose bytes can be read (within its
// limit) stops it before anything is written. Throws std::runtime_error "Unable to write to
// <file>: <reason>" with the name as given; on failure no temporary file is left behind.
void ReplaceFilesTogether(const std::vector<FileReplacement>& files);

// Removes the temporary files that writes of fileName left behind when the process was killed
// in the middle of one: regular files of the user's own, beside the file, named as the writes
// above name them (".<name>.XXXXXX"). Call only while no other process can be writing the file.
// Returns how many were removed.
int RemoveLeftoverTemporaries(const QString& fileName);

} // namespace qv
