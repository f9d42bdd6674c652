// Where the program points its users: the product's web page and the support mail address.
#pragma once

namespace qv {

inline constexpr const char* kWebAddress = "https://quorvel.example.org/";
inline constexpr const char* kSupportMail = "support@quorvel.example.org";

} // namespace qv
