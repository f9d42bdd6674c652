// A system service played by python3-dbusmock from one of its templates, on a private bus that
// stands in for the system bus. Every call it gets is logged to a file the test reads.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qv::test {

class ServiceStandIn
{
public:
    // Whether a stand-in can run here at all (Debian's python3 carries the dbusmock module).
    static bool CanRun();

    // templateName: "logind", "timedated", ...; parameters: the template's JSON parameters, or
    // empty. Started at once; Started() tells whether the process came up.
    ServiceStandIn(const QString& busAddress, const QString& templateName, const QString& logPath,
                   const QString& parameters = {});
    ~ServiceStandIn();
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    bool Started() const { return m_started; }
    void Stop();

    // The calls logged so far, without their time stamps: "Method arg1 arg2 ...".
    QStringList LoggedCalls() const;
    QString LogPath() const { return m_logPath; }

private:
    QProcess m_process;
    QString m_logPath;
    bool m_started = false;
};

} // namespace qv::test
