#pragma once

#include <string>

namespace qm {

// Digits grouped in threes with "." (1234567 -> "1.234.567").
class ExtensionMethod {
public:
    // Empty text unless the whole text is an unsigned 64-bit integer (surrounding white space
    // and a sign allowed), so the text of a double with a fraction or exponent gives "".
    static std::string formatStringWithDot(const std::string& stringToFormat);
    static std::string formatStringWithDot(int intToFormat);
};

}  // namespace qm
