// The user's own skins folder, as "Download more Skins" opens it.
#pragma once

#include <QString>

namespace qv {

inline constexpr const char* kUserSkinsReadme = "README.txt";

// Makes the user's skins folder when it is missing and puts a README.txt on the skin format into
// it when there is none (an existing one is left as the user keeps it). Returns the folder, or
// an empty text with *error saying what could not be made.
QString MakeUserSkinsFolder(QString* error);

} // namespace qv
