#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

[[noreturn]] void Fail(const char* what, int error)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(error));
}

class FdCloser
{
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

void WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write failed", errno);
        }
        p += n;
        left -= n;
    }
}

// The file a name stands for. Symbolic links are followed, also to a file not made yet, so
// that the link itself is never replaced.
QString ResolveLinks(const QString& fileName)
{
    QString target = QFileInfo(fileName).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink()) {
            return target;
        }
        target = info.symLinkTarget();
    }
    Fail("cannot follow the symbolic link", ELOOP);
}

} // namespace

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    const QFileInfo targetInfo(ResolveLinks(fileName));
    const QByteArray targetPath = QFile::encodeName(targetInfo.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    QByteArray pattern = folder + "/." + QFile::encodeName(targetInfo.fileName()) + ".XXXXXX";

    // The rename needs only the folder's permission, but a file the user may not write must
    // stay as it is, just as it would for a write in place.
    if (::faccessat(AT_FDCWD, targetPath.constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        Fail("the file is not writable", errno);
    }

    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot create a temporary file", errno);
    }
    FdCloser closer(fd);
    bool renamed = false;
    struct Cleanup
    {
        const QByteArray& path;
        const bool& done;
        ~Cleanup()
        {
            if (!done) {
                ::unlink(path.constData());
            }
        }
    } cleanup{pattern, renamed};

    struct stat old = {};
    if (::stat(targetPath.constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    WriteAll(fd, bytes);
    if (::fsync(fd) != 0) {
        Fail("fsync failed", errno);
    }
    if (::close(closer.Release()) != 0) {
        Fail("close failed", errno);
    }
    if (::rename(pattern.constData(), targetPath.constData()) != 0) {
        Fail("rename failed", errno);
    }
    renamed = true;
    // Make the rename itself durable.
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace qv
