#include "SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace qv {

TLogindSleepInhibitor::~TLogindSleepInhibitor()
{
    Release();
}

void TLogindSleepInhibitor::Hold(const QString& why)
{
    if (m_wanted) {
        return;
    }
    m_wanted = true;
    const quint64 request = ++m_request;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Quorvel") << why
         << QStringLiteral("block");
    // The alarm rings whatever logind answers, so the answer is not waited for.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &m_answers);
    // Tied to m_answers, so that an answer arriving after this object is gone reaches nothing.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_answers,
                     [this, request, watcher] {
                         watcher->deleteLater();
                         const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
                         // Released (or taken anew) meanwhile: this lock is not wanted; dropping
                         // the descriptor gives it back.
                         if (request == m_request && m_wanted && !reply.isError()) {
                             m_lock = reply.value();
                         }
                     });
}

void TLogindSleepInhibitor::Release()
{
    m_wanted = false;
    ++m_request;
    // Closing the last copy of the descriptor ends the lock.
    m_lock = QDBusUnixFileDescriptor();
}

} // namespace qv
