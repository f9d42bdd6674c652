#include "NameLookup.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <netdb.h>
#include <system_error>
#include <thread>

namespace qv {

struct TNameLookup::State
{
    std::mutex mutex;
    QObject* receiver = nullptr; // null once the lookup is dropped
};

namespace {

std::mutex resolverMutex;
TNameLookup::Resolver currentResolver = ResolveHostName;
std::atomic<int> unfinished{0};

// Hands the result to the receiver's thread unless the lookup was dropped. Holding the state's
// lock keeps the receiver from going away between the check and the posting; a call posted to
// a receiver that is deleted before it runs is discarded by Qt.
void Deliver(const std::shared_ptr<TNameLookup::State>& state, const TNameLookup::Done& done,
             const TLookupResult& result)
{
    const std::lock_guard lock(state->mutex);
    if (!state->receiver) {
        return;
    }
    QMetaObject::invokeMethod(
        state->receiver,
        [state, done, result] {
            {
                const std::lock_guard lock(state->mutex);
                if (!state->receiver) {
                    return; // dropped after the result was posted
                }
                state->receiver = nullptr;
            }
            done(result);
        },
        Qt::QueuedConnection);
}

} // namespace

TLookupResult ResolveHostName(const QString& host)
{
    TLookupResult result;
    const QByteArray ace = QUrl::toAce(host);
    if (ace.isEmpty()) {
        result.error = QCoreApplication::translate("qv::TIdSNTP", "not a valid host name");
        return result;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(ace.constData(), nullptr, &hints, &found);
    if (status != 0) {
        result.error = QString::fromLocal8Bit(::gai_strerror(status));
        return result;
    }
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        const TSocketAddress address(entry->ai_addr, entry->ai_addrlen);
        if (!address.IsNull()) {
            result.addresses.append(address);
        }
    }
    ::freeaddrinfo(found);
    if (result.addresses.isEmpty()) {
        result.error = QCoreApplication::translate("qv::TIdSNTP", "no address found");
    }
    return result;
}

TNameLookup::TNameLookup(QObject* receiver) : m_receiver(receiver) {}

TNameLookup::~TNameLookup()
{
    Cancel();
}

void TNameLookup::Start(const QString& host, Done done)
{
    Cancel();
    auto state = std::make_shared<State>();
    state->receiver = m_receiver;
    m_state = state;
    Resolver resolver;
    {
        const std::lock_guard lock(resolverMutex);
        resolver = currentResolver;
    }
    ++unfinished;
    try {
        // Detached: a resolver stuck on a silent name server must hold up neither the program
        // nor its exit. The thread owns copies of all it touches, and the state block it shares
        // with this object outlives both.
        std::thread([state, done, resolver, host]() mutable {
            {
                // Let go of everything before counting the thread as finished.
                const auto ownState = std::move(state);
                const auto ownDone = std::move(done);
                const auto ownResolver = std::move(resolver);
                Deliver(ownState, ownDone, ownResolver(host));
            }
            --unfinished;
        }).detach();
    } catch (const std::system_error& e) {
        --unfinished;
        Deliver(state, done, {{}, QString::fromLocal8Bit(e.what())});
    }
}

void TNameLookup::Cancel()
{
    if (!m_state) {
        return;
    }
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->receiver = nullptr;
    }
    m_state.reset();
}

bool TNameLookup::Running() const
{
    if (!m_state) {
        return false;
    }
    const std::lock_guard lock(m_state->mutex);
    return m_state->receiver != nullptr;
}

TNameLookup::Resolver TNameLookup::SetResolver(Resolver resolver)
{
    const std::lock_guard lock(resolverMutex);
    std::swap(currentResolver, resolver);
    return resolver;
}

int TNameLookup::Unfinished()
{
    return unfinished.load();
}

} // namespace qv
