/*
 * Turns a JSON data file into a list of entries and hands out their fields as typed values,
 * checking each as it is read. load() reads the file and gives the text to parse(), which fills
 * entries_ and the parallel usable_; the typed readers then get their value through field(). A
 * reader that meets a fault returns 0, an empty text or an empty list, which can also be real
 * values, so callers must look at the error list before relying on what they read. After a failed
 * load the readers stay silent, so one broken file does not produce an error for each field.
 */
#include "platform/content/ContentFile.h"

#include "platform/content/JsonText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace qm {

namespace {

using nlohmann::json;

// Relative paths as given; absolute ones by their folder and name ("content/story.json"),
// which is how the editor refers to them.
std::string displayNameOf(const std::filesystem::path& file) {
    if (file.is_relative()) return file.generic_string();
    return (file.parent_path().filename() / file.filename()).generic_string();
}

// Shortest text that reads back as the same double.
std::string numberText(double v) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // 12.0 is written as "12" and 2.5 as "2.5".
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string kindOf(const json& v) {
    if (v.is_string()) return "text";
    if (v.is_number()) return "a number";
    if (v.is_boolean()) return "true/false";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "null";
}

std::string inQuotes(const std::string& s) {
    return quotedText(s);
}

// "is 12, should be from 0 to 10", leaving out a side that has no limit.
std::string rangeProblem(const std::string& value, bool hasMin, const std::string& min, bool hasMax,
                         const std::string& max) {
    std::string s = "is " + value + ", should be ";
    if (hasMin && hasMax) return s + "from " + min + " to " + max;
    return s + (hasMin ? "at least " + min : "at most " + max);
}

}  // namespace

ContentFile ContentFile::load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    ContentFile f(displayNameOf(file), errors);
    // The error_code forms do not throw. If it cannot be told whether the path exists, the code
    // goes on to the open below, which reports the failure.
    std::error_code ec;
    // A pipe or device would block the start or never end; only plain files are content.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        errors.push_back(f.name_ + ": is not a regular file");
        return f;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(f.name_ + ": the file is missing or cannot be read");
        return f;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return parse(f.name_, buf.str(), errors);
}

ContentFile ContentFile::parse(const std::string& displayName, const std::string& text,
                               std::vector<std::string>& errors) {
    // On each early return below, the result has no entries and loaded_ stays false, which keeps
    // field() and expectCount() quiet.
    ContentFile f(displayName, errors);
    json doc;
    JsonFailure bad;
    if (!parseJson(text, doc, bad)) {
        const auto& p = bad.path;
        std::string at =
            ": line " + std::to_string(bad.line) + ", column " + std::to_string(bad.column);
        // A value that cannot be read inside an entry is reported by entry and field: the path
        // "entries", 4, "cost" becomes entry 5, field "cost". Other failures have only the line
        // and column to go by.
        if (bad.badValue && p.size() >= 3 && std::holds_alternative<std::string>(p[0]) &&
            std::get<std::string>(p[0]) == "entries" && std::holds_alternative<size_t>(p[1]) &&
            std::holds_alternative<std::string>(p[2])) {
            errors.push_back(f.name_ + ": entry " + std::to_string(std::get<size_t>(p[1]) + 1) +
                             ": field " + inQuotes(std::get<std::string>(p[2])) +
                             " cannot be read: " + bad.reason + " (" + at.substr(2) + ")");
        } else {
            errors.push_back(f.name_ + at + ": bad JSON: " + bad.reason);
        }
        return f;
    }
    // The order matters: operator[] would insert a null for a missing key, and throws on a list,
    // text or number.
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        errors.push_back(f.name_ + ": should be an object with an \"entries\" list");
        return f;
    }
    f.loaded_ = true;
    for (auto& e : doc["entries"]) {
        // usable_ grows with entries_ so that one index serves both. An entry that is not an
        // object is kept too; dropping it would shift the later entries and their numbers in
        // errors.
        f.usable_.push_back(e.is_object());
        if (!e.is_object()) {
            errors.push_back(f.name_ + ": entry " + std::to_string(f.entries_.size() + 1) +
                             " should be an object, not " + kindOf(e));
        }
        // Moved last, since the checks above still read e, and the entry number above counts on
        // this one not being added yet.
        f.entries_.push_back(std::move(e));
    }
    return f;
}

// Index 2 is shown as "entry 3", followed by the entry's name in brackets, or its title if the
// name is missing, empty or not text. An index past the end is allowed, as field() needs it to
// report a missing entry.
std::string ContentFile::where(size_t entry) const {
    std::string s = name_ + ": entry " + std::to_string(entry + 1);
    if (entry < entries_.size() && usable_[entry]) {
        const json& e = entries_[entry];
        for (const char* key : {"name", "title"}) {
            auto it = e.find(key);
            if (it != e.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
                s += " (" + inQuotes(it->get<std::string>()) + ")";
                break;
            }
        }
    }
    return s;
}

std::string ContentFile::fieldError(size_t entry, const char* field,
                                    const std::string& problem) const {
    return where(entry) + ": field " + inQuotes(field) + " " + problem;
}

// Only adds the error; the entry is left as it is and later reads still return its values.
void ContentFile::fail(size_t entry, const char* field, const std::string& problem) {
    errors_->push_back(fieldError(entry, field, problem));
}

const nlohmann::json* ContentFile::field(size_t entry, const char* name) {
    if (entry >= entries_.size()) {
        // Only reachable when the caller skipped expectCount; still worth one error.
        if (loaded_) errors_->push_back(where(entry) + " is missing");
        return nullptr;
    }
    // No error here, because parse() has already reported this entry.
    if (!usable_[entry]) return nullptr;
    auto it = entries_[entry].find(name);
    if (it == entries_[entry].end()) {
        fail(entry, name, "is missing");
        return nullptr;
    }
    // Points into entries_, so it is good only while this object lives. A JSON null counts as
    // present and is left for the reader's type check to reject.
    return &*it;
}

// Adds no error, so a caller can ask this first for an optional field, which the readers would
// report as missing.
bool ContentFile::has(size_t entry, const char* name) const {
    return entry < entries_.size() && usable_[entry] && entries_[entry].contains(name);
}

double ContentFile::number(size_t entry, const char* name, double min, double max) {
    const json* v = field(entry, name);
    if (!v) return 0;
    if (!v->is_number()) {
        fail(entry, name, "should be a number, not " + kindOf(*v));
        return 0;
    }
    double d = v->get<double>();
    // The finite check is needed on its own because NaN compares false with both limits. The
    // limits themselves are allowed, and an infinite one is left out of the message.
    if (!std::isfinite(d) || d < min || d > max) {
        fail(entry, name,
             rangeProblem(numberText(d), std::isfinite(min), numberText(min), std::isfinite(max),
                          numberText(max)));
        return 0;
    }
    return d;
}

int ContentFile::integer(size_t entry, const char* name, int min, int max) {
    const json* v = field(entry, name);
    if (!v) return 0;
    if (!v->is_number()) {
        fail(entry, name, "should be a whole number, not " + kindOf(*v));
        return 0;
    }
    double d = v->get<double>();
    // 3.0 is accepted as 3. The fraction is checked before the range, so 2.5 is reported as not
    // whole even when it is also outside the limits.
    if (v->is_number_float() && std::floor(d) != d) {
        fail(entry, name, "should be a whole number, not " + numberText(d));
        return 0;
    }
    // Compared as doubles before the cast: 3000000000 is reported here, where converting it to int
    // first would be undefined.
    if (d < min || d > max) {
        fail(entry, name,
             rangeProblem(numberText(d), min != INT_MIN, std::to_string(min), max != INT_MAX,
                          std::to_string(max)));
        return 0;
    }
    return static_cast<int>(d);
}

std::string ContentFile::text(size_t entry, const char* name, bool allowEmpty) {
    const json* v = field(entry, name);
    if (!v) return "";
    if (!v->is_string()) {
        fail(entry, name, "should be text, not " + kindOf(*v));
        return "";
    }
    std::string s = v->get<std::string>();
    if (s.empty() && !allowEmpty) {
        fail(entry, name, "is empty");
        return "";
    }
    return s;
}

// Matches exactly, including upper and lower case. text() rejects an empty value, so an empty
// result here always means an error was added.
std::string ContentFile::choice(size_t entry, const char* name,
                                const std::vector<std::string>& allowed) {
    std::string s = text(entry, name);
    if (s.empty()) return "";  // already reported
    for (const auto& a : allowed)
        if (a == s) return s;
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + inQuotes(a);
    fail(entry, name, "is " + inQuotes(s) + ", should be one of " + list);
    return "";
}

// Stops at the first bad item and returns nothing rather than a shortened list in which later
// numbers would have moved up. An empty list in the file is accepted without an error.
std::vector<double> ContentFile::numbers(size_t entry, const char* name) {
    const json* v = field(entry, name);
    if (!v) return {};
    if (!v->is_array()) {
        fail(entry, name, "should be a list of numbers, not " + kindOf(*v));
        return {};
    }
    std::vector<double> out;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& item = (*v)[i];
        if (!item.is_number()) {
            fail(entry, name,
                 "item " + std::to_string(i + 1) + " should be a number, not " + kindOf(item));
            return {};
        }
        if (!std::isfinite(item.get<double>())) {
            fail(entry, name, "item " + std::to_string(i + 1) + " is not a finite number");
            return {};
        }
        out.push_back(item.get<double>());
    }
    return out;
}

std::vector<int> ContentFile::integers(size_t entry, const char* name) {
    const json* v = field(entry, name);
    if (!v) return {};
    if (!v->is_array()) {
        fail(entry, name, "should be a list of whole numbers, not " + kindOf(*v));
        return {};
    }
    std::vector<int> out;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& item = (*v)[i];
        const std::string at = "item " + std::to_string(i + 1);
        if (!item.is_number()) {
            fail(entry, name, at + " should be a whole number, not " + kindOf(item));
            return {};
        }
        double d = item.get<double>();
        // Also catches what is not finite: NaN differs from its own floor, and an infinity lies
        // outside the int limits. A whole number too large for int gets the same message.
        if (std::floor(d) != d || d < INT_MIN || d > INT_MAX) {
            fail(entry, name, at + " should be a whole number, not " + numberText(d));
            return {};
        }
        out.push_back(static_cast<int>(d));
    }
    return out;
}

// Entries that are not objects count as well. With n at 10, a file of 12 passes unless exact is
// set.
void ContentFile::expectCount(size_t n, bool exact) {
    if (!loaded_) return;
    const size_t have = entries_.size();
    if (exact ? have == n : have >= n) return;
    errors_->push_back(name_ + ": has " + std::to_string(have) + " entries, needs " +
                       (exact ? "exactly " : "at least ") + std::to_string(n));
}

}  // namespace qm
