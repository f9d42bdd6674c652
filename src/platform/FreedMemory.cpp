#include "FreedMemory.h"

#include "common/IniFile.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {
namespace {

constexpr int kDelayMs = 2000;

} // namespace

void ReturnFreedMemorySoon()
{
#if defined(__GLIBC__)
    static bool pending = false;
    if (pending || !QCoreApplication::instance()) {
        return;
    }
    pending = true;
    // A moment later: a burst of requests (a script adding alarms) pays for one trim, after it.
    QTimer::singleShot(kDelayMs, QCoreApplication::instance(), [] {
        pending = false;
        IniFile::ReleaseKeptContents();
        malloc_trim(0);
    });
#endif
}

} // namespace qv
