/*
 * Sends power and session requests to logind's manager object as one-way method calls. LogOff
 * terminates the session named by XDG_SESSION_ID. Without that variable, it first asks
 * asynchronously for the session that owns this process's id, then calls Terminate on that
 * session's object.
 */
#include "PowerRequests.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace qv {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

} // namespace

void TLogindPower::CallManager(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, method);
    call.setArguments(arguments);
    // A refusal changes nothing for the alarm, so the reply is not waited for.
    m_bus.send(call);
}

void TLogindPower::PowerOff(bool interactive)
{
    CallManager(QStringLiteral("PowerOff"), {interactive});
}

void TLogindPower::Reboot(bool interactive)
{
    CallManager(QStringLiteral("Reboot"), {interactive});
}

void TLogindPower::Suspend(bool interactive)
{
    CallManager(QStringLiteral("Suspend"), {interactive});
}

void TLogindPower::Hibernate(bool interactive)
{
    CallManager(QStringLiteral("Hibernate"), {interactive});
}

void TLogindPower::LogOff()
{
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    if (!sessionId.isEmpty()) {
        CallManager(QStringLiteral("TerminateSession"), {sessionId});
        return;
    }
    // Started outside a login session's environment: ask logind which session we belong to.
    QDBusMessage lookup = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                         QStringLiteral("GetSessionByPID"));
    // The cast fixes the argument's D-Bus type to an unsigned 32-bit integer, which
    // GetSessionByPID expects.
    lookup << static_cast<uint>(QCoreApplication::applicationPid());
    // The watcher has no parent; the finished handler frees it with deleteLater. A failed lookup
    // simply drops the log-off request.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(lookup));
    // The copy lets the reply handler hold its own connection, so it does not depend on this
    // object's lifetime.
    QDBusConnection bus = m_bus;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [bus, watcher]() mutable {
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (!reply.isError()) {
            bus.send(QDBusMessage::createMethodCall(kService, reply.value().path(), kSession,
                                                    QStringLiteral("Terminate")));
        }
        watcher->deleteLater();
    });
}

} // namespace qv
