// Scripted name lookups: the resolver is the platform seam of TNameLookup.
#pragma once

#include "platform/NameLookup.h"
#include "platform/SocketAddress.h"

#include <QSemaphore>

namespace qv::test {

// Puts a scripted resolver in for the scope's lifetime, then the previous one back.
class ResolverScope
{
public:
    explicit ResolverScope(TNameLookup::Resolver resolver)
        : m_previous(TNameLookup::SetResolver(std::move(resolver)))
    {
    }
    ~ResolverScope() { TNameLookup::SetResolver(std::move(m_previous)); }
    ResolverScope(const ResolverScope&) = delete;
    ResolverScope& operator=(const ResolverScope&) = delete;

private:
    TNameLookup::Resolver m_previous;
};

// A resolver that stays in the lookup until the test lets it go, then answers 127.0.0.1.
struct HeldResolver
{
    QSemaphore entered;
    QSemaphore release;
    TNameLookup::Resolver Function()
    {
        return [this](const QString&) {
            entered.release();
            release.acquire();
            return TLookupResult{{*TSocketAddress::FromNumeric(QStringLiteral("127.0.0.1"))}, {}};
        };
    }
};

} // namespace qv::test
