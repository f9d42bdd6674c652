#include "BoundedFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

QString LimitText(qint64 limit)
{
    if (limit >= FileLimit::kMiB && limit % FileLimit::kMiB == 0) {
        return QCoreApplication::translate("qv::BoundedFile", "%1 MiB")
            .arg(limit / FileLimit::kMiB);
    }
    return QCoreApplication::translate("qv::BoundedFile", "%1 bytes").arg(limit);
}

QString BoundedRead::Reason(qint64 limit) const
{
    switch (result) {
    case Result::Read:
    case Result::Missing:
        return {};
    case Result::NotAFile:
        return S_ISDIR(status.st_mode)
                   ? QCoreApplication::translate("qv::BoundedFile", "it is a folder")
                   : QCoreApplication::translate("qv::BoundedFile", "it is not a regular file");
    case Result::TooLarge:
        return QCoreApplication::translate("qv::BoundedFile", "it is larger than %1")
            .arg(LimitText(limit));
    case Result::Failed:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

BoundedRead ReadBoundedFile(const QString& fileName, qint64 limit)
{
    BoundedRead read;
    const QByteArray path = QFile::encodeName(fileName);
    // What the name stands for is looked at before it is opened: opening a FIFO waits for a
    // writer, and opening a device may do something of its own.
    if (::stat(path.constData(), &read.status) != 0) {
        read.error = errno;
        read.result = errno == ENOENT ? BoundedRead::Result::Missing : BoundedRead::Result::Failed;
        return read;
    }
    if (!S_ISREG(read.status.st_mode)) {
        read.result = BoundedRead::Result::NotAFile;
        return read;
    }
    if (read.status.st_size > limit) {
        read.result = BoundedRead::Result::TooLarge;
        return read;
    }
    // Something else may have taken the name meanwhile: opened without waiting, and looked at
    // again through the descriptor.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        read.error = errno;
        read.result = errno == ENOENT ? BoundedRead::Result::Missing : BoundedRead::Result::Failed;
        return read;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0) {
        read.error = errno;
        ::close(fd);
        return read;
    }
    read.status = opened;
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        read.result = BoundedRead::Result::NotAFile;
        return read;
    }
    if (opened.st_size > limit) {
        ::close(fd);
        read.result = BoundedRead::Result::TooLarge;
        return read;
    }
    // Read in one piece, and one byte past the limit at most: a file that grows while it is
    // read, or whose size was wrong, is found out without reading all of it.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(opened.st_size, limit) + 1));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > limit) {
                break;
            }
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(qint64(got) * 2, limit + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            read.error = errno;
            ::close(fd);
            return read;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    ::fstat(fd, &read.status);
    ::close(fd);
    if (got > limit) {
        read.result = BoundedRead::Result::TooLarge;
        return read;
    }
    bytes.truncate(got);
    read.bytes = std::move(bytes);
    read.result = BoundedRead::Result::Read;
    return read;
}

} // namespace qv
