#include "WakeHelper.h"

#include "common/Folders.h"
#include "common/LocalInstant.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr char kHelperName[] = "quorvel-wake";
// A line longer than any answer the helper gives is not from the helper.
constexpr qsizetype kLongestAnswer = 512;

// Runs in the child between fork and exec. The helper holds a capability: of what this process
// has open, only stdin, stdout and stderr go with it, not a descriptor we were handed without
// close-on-exec. They are marked rather than closed, so that QProcess's own pipe still tells it
// whether the exec failed.
void KeepOnlyStandardDescriptors()
{
    if (::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
    // A kernel before 5.11: one descriptor number at a time.
    rlimit open = {};
    const int highest = ::getrlimit(RLIMIT_NOFILE, &open) == 0 && open.rlim_cur != RLIM_INFINITY
                            ? int(std::min<rlim_t>(open.rlim_cur, 1 << 20))
                            : 1 << 16;
    for (int fd = STDERR_FILENO + 1; fd < highest; ++fd) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

} // namespace

TWakeHelperProcess::TWakeHelperProcess(QString program, QObject* parent)
    : TWakeHelper(parent), m_program(std::move(program))
{
    // Its complaints about a line go to the program's own stderr, where a log would keep them.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier(KeepOnlyStandardDescriptors);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &TWakeHelperProcess::ReadAnswers);
    connect(&m_process, &QProcess::finished, this, &TWakeHelperProcess::Ended);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Refuse(Refusal::Missing, m_process.errorString());
        }
    });
}

TWakeHelperProcess::~TWakeHelperProcess()
{
    Stop();
}

QString TWakeHelperProcess::FindHelper()
{
    const QString folder = ExecutableFolder();
    for (const QString& candidate :
         {QDir(folder).filePath(QLatin1String(kHelperName)),
          QDir(folder).filePath(QStringLiteral("../lib/quorvel/") + QLatin1String(kHelperName))}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable()) {
            return info.canonicalFilePath();
        }
    }
    return {};
}

void TWakeHelperProcess::Start()
{
    if (m_process.state() != QProcess::NotRunning) {
        return;
    }
    m_ready = false;
    m_stopping = false;
    m_refused = false;
    m_pending.clear();
    const QString program = m_program.isEmpty() ? FindHelper() : m_program;
    if (program.isEmpty()) {
        Refuse(Refusal::Missing, QStringLiteral("%1 is not installed").arg(kHelperName));
        return;
    }
    // The helper reads nothing from its environment, so none is passed on.
    m_process.setProcessEnvironment(QProcessEnvironment());
    m_process.start(program, {});
}

void TWakeHelperProcess::Stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_stopping = true;
    // Closing the pipe is the helper's signal to end.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(1000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

void TWakeHelperProcess::WakeFor(qint64 instant)
{
    if (!m_ready) {
        return;
    }
    const QByteArray line =
        instant > 0 && instant < kNeverInstant ? QByteArray::number(instant) : QByteArray();
    m_process.write(line + '\n');
}

void TWakeHelperProcess::ReadAnswers()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (!m_ready) {
            if (line == "ready") {
                m_ready = true;
                emit Ready();
                continue;
            }
            const QString detail = QString::fromUtf8(line);
            Refuse(line.startsWith("no-permission:")   ? Refusal::NoPermission
                   : line.startsWith("no-wake-clock:") ? Refusal::NoWakeClock
                                                       : Refusal::Stopped,
                   detail);
            return;
        }
        if (line.startsWith("armed ")) {
            bool ok = false;
            const qint64 at = line.mid(6).toLongLong(&ok);
            if (ok && at > 0) {
                emit Armed(at);
            }
        } else if (line == "disarmed") {
            emit Armed(0);
        } else if (line == "expired") {
            emit Expired();
        } else if (line.startsWith("no-permission:") || line.startsWith("no-wake-clock:")) {
            Refuse(line.startsWith("no-permission:") ? Refusal::NoPermission : Refusal::NoWakeClock,
                   QString::fromUtf8(line));
            return;
        }
    }
    if (m_pending.size() > kLongestAnswer) {
        Refuse(Refusal::Stopped, QStringLiteral("%1 answered nonsense").arg(kHelperName));
    }
}

void TWakeHelperProcess::Ended()
{
    m_ready = false;
    if (m_stopping) {
        return;
    }
    // Its last words (the reason it ended) are read first.
    ReadAnswers();
    if (!m_refused) {
        Refuse(Refusal::Stopped, QStringLiteral("%1 ended").arg(kHelperName));
    }
}

void TWakeHelperProcess::Refuse(Refusal reason, const QString& detail)
{
    if (m_stopping || m_refused) {
        return;
    }
    m_refused = true;
    std::fprintf(stderr, "Quorvel: waking the computer for alarms is not possible: %s\n",
                 qPrintable(detail));
    m_ready = false;
    Stop();
    emit Refused(reason, detail);
}

} // namespace qv
