// One copy of the program per user: an exclusive lock on a per-user lock file, held for the
// life of the process and released by the system however the process ends.
#pragma once

#include <QString>

namespace qv {

class SingleInstance
{
public:
    enum class Result
    {
        Acquired,
        AlreadyRunning,
        Unavailable
    };

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // "$XDG_RUNTIME_DIR/Brelvon.lock"; without a runtime folder, a file in the data folder.
    static QString LockFileName();

    // Unavailable means the lock file could not be opened at all: the caller runs on, since
    // refusing to start would leave the user without alarms.
    Result Acquire();

private:
    int m_fd = -1;
};

} // namespace qv
