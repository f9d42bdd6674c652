#include "PrivateBus.h"

#include <QProcess>
#include <QStringList>

#include <csignal>

namespace qv::test {

PrivateBus::PrivateBus()
{
    // --fork: the daemon prints its address and pid, then the starter ends; the daemon is
    // ended by pid.
    QProcess starter;
    starter.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--fork"),
                   QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
    if (!starter.waitForFinished(10000)) {
        starter.kill();
        starter.waitForFinished(1000);
        m_error = QStringLiteral("dbus-daemon did not start in time");
        return;
    }
    const QStringList lines =
        QString::fromLocal8Bit(starter.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    bool pidOk = false;
    const qint64 pid = lines.size() >= 2 ? lines[1].trimmed().toLongLong(&pidOk) : 0;
    if (!pidOk || pid <= 0) {
        m_error = QStringLiteral("dbus-daemon gave no address and pid: ") +
                  QString::fromLocal8Bit(starter.readAllStandardError());
        return;
    }
    m_address = lines[0].trimmed();
    m_pid = pid;
}

PrivateBus::~PrivateBus()
{
    if (m_pid > 0) {
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
    }
}

} // namespace qv::test
