// Gives memory that the program has freed back to the system. The C library keeps freed memory
// for later use; after a burst of work on thousands of alarms (a list rebuilt, a long answer on
// the bus) that is tens of megabytes a program that runs all day would otherwise hold on to.
// The INI layer's copies of freshly written files go at the same moment.
#pragma once

namespace qv {

// A moment from now, and once for any number of calls meanwhile.
void ReturnFreedMemorySoon();

} // namespace qv
