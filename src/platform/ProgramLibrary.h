// Where the program's own shared libraries are: beside the executable (the build folder, a
// portable copy) or, installed, in lib/quorvel/.
#pragma once

#include <QString>

namespace qv {

// The full path of fileName beside the executable, else of the installed copy
// (bin/../lib/quorvel/); the one beside it when neither exists, so an error names the usual
// place. Always a full path, so no library search path can slip another copy in.
QString FindProgramLibrary(const QString& executableFolder, const QString& fileName);

} // namespace qv
