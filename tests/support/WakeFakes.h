// A stand-in for the wake helper: it records what the program asks of it and answers as the
// real one would, a moment later (on the event loop), as a child process's answers arrive.
#pragma once

#include "common/LocalInstant.h"
#include "platform/WakeHelper.h"

#include <QStringList>
#include <QTimer>

#include <optional>

namespace qv::test {

class FakeWakeHelper : public TWakeHelper
{
public:
    // "start", "stop", "wake <ms since the epoch>" or "wake none", in order.
    QStringList calls;
    // How the next start is answered: ready, or refused for this reason.
    std::optional<Refusal> refusal;
    bool running = false;

    void Start() override
    {
        calls << QStringLiteral("start");
        if (running) {
            return;
        }
        running = !refusal;
        const std::optional<Refusal> answer = refusal;
        QTimer::singleShot(0, this, [this, answer] {
            if (answer) {
                emit Refused(*answer, QStringLiteral("refused by the test"));
            } else {
                emit Ready();
            }
        });
    }
    void Stop() override
    {
        calls << QStringLiteral("stop");
        running = false;
    }
    void WakeFor(qint64 instant) override
    {
        const bool none = instant >= kNeverInstant;
        calls << (none ? QStringLiteral("wake none") : QStringLiteral("wake %1").arg(instant));
        // Armed half a minute ahead, as the helper does.
        QTimer::singleShot(0, this, [this, none, instant] {
            if (running) {
                emit Armed(none ? 0 : instant - 30000);
            }
        });
    }
    // Its timer goes off.
    void Expire() { emit Expired(); }
    QString LastCall() const { return calls.value(calls.size() - 1); }
};

} // namespace qv::test
