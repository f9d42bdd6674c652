/*
 * Runs a private session bus for the tests: Start launches dbus-daemon with --fork, reads its
 * address and pid from the starter's output, and records an error instead when it can't. Stop
 * signals the daemon by pid and, when the bus has its own socket path, waits for it to end and
 * removes the socket, which lets Restart bring it back at the same address.
 */
#include "PrivateBus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <csignal>

namespace qv::test {
namespace {

// Whether the process still runs; a zombie that nobody reaps has ended too.
bool Alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray line = stat.readAll();
    // The state letter follows the ") " after the name; searching from the end copes with a ')'
    // inside the name, as in "12 (a)b) S".
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.size() > afterName + 2 && line.at(afterName + 2) != 'Z';
}

} // namespace

PrivateBus::PrivateBus(const QString& socketPath) : m_socketPath(socketPath)
{
    Start();
}

PrivateBus::~PrivateBus()
{
    Stop(SIGTERM);
}

void PrivateBus::Start()
{
    // --fork: the daemon prints its address and pid, then the starter ends; the daemon is
    // ended by pid.
    QStringList arguments = {QStringLiteral("--session"), QStringLiteral("--fork"),
                             QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")};
    if (!m_socketPath.isEmpty()) {
        arguments << QStringLiteral("--address=unix:path=") + m_socketPath;
    }
    QProcess starter;
    starter.start(QStringLiteral("dbus-daemon"), arguments);
    if (!starter.waitForFinished(10000)) {
        starter.kill();
        starter.waitForFinished(1000);
        m_error = QStringLiteral("dbus-daemon did not start in time");
        return;
    }
    const QStringList lines =
        QString::fromLocal8Bit(starter.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    bool pidOk = false;
    // The address is expected on the first line and the pid on the second; anything else is an
    // error.
    const qint64 pid = lines.size() >= 2 ? lines[1].trimmed().toLongLong(&pidOk) : 0;
    if (!pidOk || pid <= 0) {
        m_error = QStringLiteral("dbus-daemon gave no address and pid: ") +
                  QString::fromLocal8Bit(starter.readAllStandardError());
        return;
    }
    m_address = lines[0].trimmed();
    m_pid = pid;
}

void PrivateBus::Stop(int signalNumber)
{
    // Without a pid, from a failed start or an earlier Stop, nothing is done.
    if (m_pid <= 0) {
        return;
    }
    ::kill(static_cast<pid_t>(m_pid), signalNumber);
    if (!m_socketPath.isEmpty()) {
        // The forked daemon is not our child, so it is watched through /proc.
        const QDeadlineTimer deadline(10000);
        while (Alive(m_pid) && !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        // Removing the socket file lets the next Start bind the same path.
        QFile::remove(m_socketPath);
    }
    m_pid = 0;
}

bool PrivateBus::Restart()
{
    // Without a fixed path the new daemon would get another address, so a restart is refused.
    if (m_socketPath.isEmpty()) {
        m_error = QStringLiteral("a bus restarts only at an address of the test's own");
        return false;
    }
    // SIGKILL ends the bus abruptly rather than letting it shut down.
    Stop(SIGKILL);
    Start();
    return IsRunning();
}

} // namespace qv::test
