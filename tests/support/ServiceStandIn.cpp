#include "ServiceStandIn.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace qv::test {
namespace {

// A fixed path, checked by CanRun, rather than a search of PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

} // namespace

bool ServiceStandIn::CanRun()
{
    return QFile::exists(kPython) &&
           !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

ServiceStandIn::ServiceStandIn(const QString& busAddress, const QString& templateName,
                               const QString& logPath, const QString& parameters)
    : m_logPath(logPath)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress);
    m_process.setProcessEnvironment(env);
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          QStringLiteral("--system"), QStringLiteral("--template"), templateName};
    if (!parameters.isEmpty()) {
        arguments << QStringLiteral("--parameters") << parameters;
    }
    if (!logPath.isEmpty()) {
        arguments << QStringLiteral("-l") << logPath;
    }
    m_process.start(kPython, arguments);
    // Only whether the process started is recorded; the constructor does not wait for the service
    // to appear on the bus.
    m_started = m_process.waitForStarted(5000);
}

ServiceStandIn::~ServiceStandIn()
{
    Stop();
}

void ServiceStandIn::Stop()
{
    StopProcess(m_process);
}

QStringList ServiceStandIn::LoggedCalls() const
{
    QFile log(m_logPath);
    QStringList calls;
    // A missing or unreadable log gives an empty list, the same as no calls at all.
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (!line.isEmpty()) {
                // Each line is a time stamp, a space and the call, so cutting at the first space
                // drops the stamp; a line without a space stays whole, since indexOf gives -1 and
                // mid(0) keeps everything.
                calls.append(QString::fromUtf8(line.mid(line.indexOf(' ') + 1)));
            }
        }
    }
    return calls;
}

} // namespace qv::test
