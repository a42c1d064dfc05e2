/*
 * Percent-encodes a string byte by byte, so one multi-byte UTF-8 character becomes several
 * escapes.
 */
#include "platform/net/Url.h"

namespace qm {

std::string queryEscape(std::string_view s, bool spacePlus) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size() * 3);
    for (char ch : s) {
        // Unsigned, so that bytes from 0x80 up shift to a table index of 8 to 15: 0xC3 gives
        // "%C3".
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else if (c == ' ' && spacePlus) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace qm
