/*
 * Edits an entry field's text as UTF-8, so limits and deletion work on letters and not on bytes.
 * Typing and backspace build the new text in a copy and hand it to setText, which runs the
 * callback only on a real change.
 */
#include "platform/ui/InputField.h"

namespace qm {

namespace {
// Skips continuation bytes (10xxxxxx), so a two-byte letter counts once.
size_t letters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    if (onValueChanged) onValueChanged(text_);
}

void InputField::type(const std::string& t) {
    if (readOnly) return;
    std::string next = text_;
    size_t i = 0;
    while (i < t.size()) {
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (characterLimit > 0 && letters(next) >= static_cast<size_t>(characterLimit)) break;
        if (c >= 0x20 || c >= 0x80) next += t.substr(i, len);
        i += len;
    }
    setText(next);
}

void InputField::backspace() {
    if (readOnly || text_.empty()) return;
    std::string next = text_;
    // Walks back to the last letter's lead byte.
    size_t i = next.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
    next.erase(i);
    setText(next);
}

}  // namespace qm
