#pragma once
#include <string>
#include <string_view>

namespace qm {

// Escapes text for a URL query value: UTF-8 bytes other than letters, digits and "-._~"
// become %XX; a space becomes "+" when spacePlus is set, else "%20".
std::string queryEscape(std::string_view s, bool spacePlus = true);

}  // namespace qm
