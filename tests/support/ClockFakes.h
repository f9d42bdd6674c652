// A tray-clock library that records the calls it gets instead of drawing a clock, and a desktop
// whose full-screen state the test sets.
#pragma once

#include "platform/ClockLibrary.h"
#include "platform/FullScreenWindow.h"

#include <QStringList>

namespace qv::test {

class RecordingClockLibrary : public ClockLibrary
{
public:
    // Answers from the bound field, which the test can clear.
    bool IsBound() const override { return bound; }
    void SetClockTray30(QObject*, int flags, const char* skinsFolder, const char* colored) override
    {
        // Flags 3 with folder "skins" and "1" record "SetClockTray30 3 skins 1".
        calls << QStringLiteral("SetClockTray30 %1 %2 %3")
                     .arg(flags)
                     .arg(QString::fromUtf8(skinsFolder), QString::fromUtf8(colored));
    }
    void Restart(QObject*, const char*) override { calls << QStringLiteral("Restart"); }
    void RepainClock() override { calls << QStringLiteral("RepainClock"); }
    void KillHooks(QObject*) override { calls << QStringLiteral("KillHooks"); }

    // Matches a whole name or a name followed by a space, so Count("SetClockTray30") counts every
    // tray call whatever its arguments, while a bare prefix such as "Set" counts nothing.
    int Count(const QString& call) const
    {
        int n = 0;
        for (const QString& c : calls) {
            n += c == call || c.startsWith(call + u' ') ? 1 : 0;
        }
        return n;
    }

    bool bound = true;
    QStringList calls;
};

class FakeFullScreenWatch : public TFullScreenWatch
{
public:
    bool IsFullScreen() const override { return fullScreen; }
    // Emits Changed even when the value stays the same.
    void Set(bool on)
    {
        fullScreen = on;
        emit Changed();
    }

    bool fullScreen = false;
};

} // namespace qv::test
