#include "AtomicFile.h"

#include "BoundedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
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

// A temporary file's name, removed with the object unless it was kept.
class TemporaryName
{
public:
    TemporaryName() = default;
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    ~TemporaryName()
    {
        if (!path.isEmpty() && !kept) {
            ::unlink(path.constData());
        }
    }
    QByteArray path;
    bool kept = false;
};

// New content on disk under a temporary name beside its target, not yet in place. Dropped
// without Commit, it leaves nothing behind.
class PendingFile
{
public:
    PendingFile(const QString& fileName, const QByteArray& bytes)
    {
        const QFileInfo targetInfo(ResolveLinks(fileName));
        m_target = QFile::encodeName(targetInfo.absoluteFilePath());
        m_folder = QFile::encodeName(targetInfo.absolutePath());
        QByteArray pattern = m_folder + "/." + QFile::encodeName(targetInfo.fileName()) + ".XXXXXX";

        // The rename needs only the folder's permission, but a file the user may not write
        // must stay as it is, just as it would for a write in place.
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
            Fail("the file is not writable", errno);
        }

        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            Fail("cannot create a temporary file", errno);
        }
        m_temp.path = pattern;
        FdCloser closer(fd);
        struct stat old = {};
        if (::stat(m_target.constData(), &old) == 0) {
            ::fchmod(fd, old.st_mode & 07777);
        }
        WriteAll(fd, bytes);
        if (::fsync(fd) != 0) {
            Fail("fsync failed", errno);
        }
        if (::close(closer.Release()) != 0) {
            Fail("close failed", errno);
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void Commit()
    {
        if (::rename(m_temp.path.constData(), m_target.constData()) != 0) {
            Fail("rename failed", errno);
        }
        m_temp.kept = true;
        // Make the rename itself durable.
        const int dirFd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }

    const QByteArray& Target() const { return m_target; }

private:
    QByteArray m_target;
    QByteArray m_folder;
    TemporaryName m_temp;
};

[[noreturn]] void FailFor(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(QCoreApplication::translate("qv::IniFile", "Unable to write to %1: %2")
                                 .arg(fileName, reason)
                                 .toStdString());
}

// What a target holds now, kept to put it back; nothing when it does not exist yet.
std::optional<QByteArray> CurrentContent(const QString& fileName, qint64 limit)
{
    BoundedRead read = ReadBoundedFile(fileName, limit);
    switch (read.result) {
    case BoundedRead::Result::Read:
        return std::move(read.bytes);
    case BoundedRead::Result::Missing:
        return std::nullopt;
    case BoundedRead::Result::Failed:
        FailFor(fileName, QCoreApplication::translate("qv::IniFile", "the file cannot be read"));
    case BoundedRead::Result::NotAFile:
    case BoundedRead::Result::TooLarge:
        break;
    }
    FailFor(fileName, read.Reason(limit));
}

} // namespace

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    PendingFile(fileName, bytes).Commit();
}

void ReplaceFilesTogether(const std::vector<FileReplacement>& files)
{
    std::vector<std::optional<QByteArray>> old;
    for (const FileReplacement& file : files) {
        old.push_back(CurrentContent(file.fileName, file.sizeLimit));
    }
    std::vector<std::unique_ptr<PendingFile>> pending;
    for (const FileReplacement& file : files) {
        try {
            pending.push_back(std::make_unique<PendingFile>(file.fileName, file.bytes));
        } catch (const std::runtime_error& e) {
            FailFor(file.fileName, QString::fromUtf8(e.what()));
        }
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        try {
            pending[i]->Commit();
        } catch (const std::runtime_error& e) {
            for (size_t j = 0; j < i; ++j) {
                try {
                    if (old[j]) {
                        WriteFileAtomically(files[j].fileName, *old[j]);
                    } else {
                        ::unlink(pending[j]->Target().constData());
                    }
                } catch (const std::runtime_error&) {
                    // The folder took a rename a moment ago; there is nothing more to try.
                }
            }
            FailFor(files[i].fileName, QString::fromUtf8(e.what()));
        }
    }
}

int RemoveLeftoverTemporaries(const QString& fileName)
{
    QString target;
    try {
        target = ResolveLinks(fileName);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const QFileInfo targetInfo(target);
    // mkostemp's six letters and digits after the name the writes give their temporaries.
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QLatin1Char('.') + QRegularExpression::escape(targetInfo.fileName()) +
        QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = targetInfo.absoluteDir();
    int removed = 0;
    const QStringList names =
        folder.entryList({QLatin1Char('.') + targetInfo.fileName() + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!ours.match(name).hasMatch()) {
            continue;
        }
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat info = {};
        // Links, folders, FIFOs and other users' files under such a name are not ours.
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        if (::unlink(path.constData()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace qv
