#pragma once
#include <climits>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

// One editor-data file: {"comment": "...", "entries": [{...}, ...]}. Every reader checks what
// it reads and adds one clear error (file, entry, field) to the list given to load(), then
// returns a default, so a whole file is checked in one pass and all its faults are reported
// together. The error list must outlive this object.
//
// Entries are indexed from 0 here and named from 1 in errors, as an editor counts them.
class ContentFile {
public:
    // A missing file or bad JSON adds one error naming the file (and line/column for JSON).
    static ContentFile load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // The same for text already read, named `displayName` in errors.
    static ContentFile parse(const std::string& displayName, const std::string& text,
                             std::vector<std::string>& errors);

    size_t size() const { return entries_.size(); }

    double number(size_t entry, const char* field,
                  double min = -std::numeric_limits<double>::infinity(),
                  double max = std::numeric_limits<double>::infinity());
    // Rejects numbers with a fraction (2.5) as well as those outside [min, max].
    int integer(size_t entry, const char* field, int min = INT_MIN, int max = INT_MAX);
    std::string text(size_t entry, const char* field, bool allowEmpty = false);
    // A non-empty text that is one of `allowed`.
    std::string choice(size_t entry, const char* field, const std::vector<std::string>& allowed);
    std::vector<double> numbers(size_t entry, const char* field);
    std::vector<int> integers(size_t entry, const char* field);
    bool has(size_t entry, const char* field) const;

    // Errors when the file has fewer than n entries (or not exactly n when exact). Silent when
    // the file itself failed to load: that fault is already reported.
    void expectCount(size_t n, bool exact);

    // Adds a checked fault of the caller's own (e.g. a text too long for its card), worded
    // like the readers' errors.
    void fail(size_t entry, const char* field, const std::string& problem);

    // The file as the editor knows it, e.g. "content/story.json".
    const std::string& displayName() const { return name_; }

private:
    ContentFile(std::string name, std::vector<std::string>& errors)
        : name_(std::move(name)), errors_(&errors) {}

    // The field's value, or null after reporting it missing / the entry unusable.
    const nlohmann::json* field(size_t entry, const char* field);
    std::string where(size_t entry) const;
    std::string fieldError(size_t entry, const char* field, const std::string& problem) const;

    std::string name_;
    std::vector<std::string>* errors_;
    bool loaded_ = false;
    std::vector<nlohmann::json> entries_;
    std::vector<bool> usable_;  // false for entries already reported as not being objects
};

}  // namespace qm
