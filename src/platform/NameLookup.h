// Resolving a host name without holding up the event loop: the system resolver may wait
// seconds for a silent name server, and alarms must keep ringing meanwhile.
#pragma once

#include "SocketAddress.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace qv {

struct TLookupResult
{
    QList<TSocketAddress> addresses; // in the resolver's order; ports are 0
    QString error;                   // why there are none
};

// The system resolver (getaddrinfo), blocking; names beyond ASCII go out in their ACE form.
TLookupResult ResolveHostName(const QString& host);

class TNameLookup
{
public:
    using Resolver = std::function<TLookupResult(const QString& host)>;
    using Done = std::function<void(const TLookupResult& result)>;
    // What a lookup shares with its worker thread; it outlives whichever of them ends first.
    struct State;

    // done runs on receiver's thread, from its event loop.
    explicit TNameLookup(QObject* receiver);
    ~TNameLookup();
    TNameLookup(const TNameLookup&) = delete;
    TNameLookup& operator=(const TNameLookup&) = delete;

    // Resolves host on a worker thread of its own. A lookup already running is dropped first.
    void Start(const QString& host, Done done);
    // Drops the running lookup: its result, whenever it comes, is thrown away.
    void Cancel();
    // Started, and neither reported nor dropped yet.
    bool Running() const;

    // What resolves names from now on (tests put a scripted one in); the previous one back.
    static Resolver SetResolver(Resolver resolver);
    // Worker threads that have not finished yet, dropped lookups included.
    static int Unfinished();

private:
    QObject* m_receiver;
    std::shared_ptr<State> m_state;
};

} // namespace qv
