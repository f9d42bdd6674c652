/*
 * Holds an exclusive flock on a per-user lock file through the descriptor in m_fd. Acquire opens
 * and locks it, and the destructor closes it, which lets the lock go.
 */
#include "SingleInstance.h"

#include "common/Folders.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv {

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QString SingleInstance::LockFileName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        return runtime + QStringLiteral("/Brelvon.lock");
    }
    return DataFolder() + QStringLiteral(".Brelvon.lock");
}

SingleInstance::Result SingleInstance::Acquire()
{
    const QByteArray path = QFile::encodeName(LockFileName());
    // O_NOFOLLOW makes the open fail on a symbolic link at the lock path, and 0600 keeps the file
    // to its owner.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        return Result::Unavailable;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        return Result::Acquired;
    }
    // errno is saved first because close may change it.
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    return error == EWOULDBLOCK ? Result::AlreadyRunning : Result::Unavailable;
}

} // namespace qv
