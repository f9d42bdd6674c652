#include "TrayClock.h"

namespace qv {

bool IsFullScreen()
{
    return false;
}

} // namespace qv
