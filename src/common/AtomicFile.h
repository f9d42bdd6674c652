// Replacing a whole file so that a crash or power loss leaves either the old or the new content.
#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over the target (a symbolic link is followed, so the link stays). An existing file keeps its
// permissions; a new one is private to the user. Throws std::runtime_error with the system's
// reason; on failure the target is untouched and no temporary file is left behind.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes);

} // namespace qv
