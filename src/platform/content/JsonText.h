#pragma once
// JSON parsing that says where it failed: besides line and column, the path to the value the
// parser stopped at (keys and list positions), so a number too large for a double is reported
// against its entry and field like any other bad value.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

struct JsonFailure {
    std::string reason;  // the parser's own words, without its prefix
    size_t line = 0, column = 0;
    // The text is well formed but a value cannot be held (a number beyond the double range);
    // `path` then names that value. Otherwise it is a syntax fault at line and column.
    bool badValue = false;
    // Outermost first: a key (object member) or a 0-based list position.
    std::vector<std::variant<std::string, size_t>> path;
};

// The text in double quotes, control characters escaped, so a message stays one line.
std::string quotedText(const std::string& text);

// Never throws; false with *failure filled on any fault.
bool parseJson(const std::string& text, nlohmann::json& out, JsonFailure& failure);

// The document, as nlohmann::json::parse(text) gives it; on a fault, throws what that
// throws (the same exception, the same message).
nlohmann::json readJson(const std::string& text);

// Key and text of each member of an object of texts; a value that is not a string is empty.
using TextTable = std::map<std::string, std::optional<std::string>, std::less<>>;

// The object `member` of the document (the last, when it is given twice) as readJson would
// show it, without building the rest of the document; false when the document is not an
// object or its member is not an object. Throws as readJson on a fault.
bool readTextTable(const std::string& text, std::string_view member, TextTable& out);

// The same object when every value in it is a text, as a language file holds it; a sound
// file goes straight into the table. False, with `out` empty, when the document has a fault,
// no such member or a value there that is not a text. Never throws.
using StringTable = std::map<std::string, std::string, std::less<>>;
bool readStringTable(const std::string& text, std::string_view member, StringTable& out);

}  // namespace qm
