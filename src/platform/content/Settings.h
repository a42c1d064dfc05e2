#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm {

// Named text settings. A value comes from, in rising order: the built-in default, the
// settings file (a flat JSON object of texts/numbers) and `--set name=value`. Only names with
// a default exist, so a typo in a file or on the command line is reported, not ignored.
class Settings {
public:
    void setDefault(const std::string& name, const std::string& value);

    // A missing file is fine (nothing to override); unreadable or bad JSON and unknown names
    // or values that are not text/number add errors. Known names are still applied.
    bool loadFile(const std::filesystem::path& file, std::vector<std::string>& errors);
    // The same for text already read; `where` names it in errors.
    bool loadText(const std::string& where, const std::string& text,
                  std::vector<std::string>& errors);

    // "name=value"; rejects text without '=' or an unknown name.
    bool override(const std::string& nameEqualsValue, std::string* error);

    bool known(const std::string& name) const { return defaults_.count(name) != 0; }
    // "" for an unknown name.
    std::string get(const std::string& name) const;
    // 0 when the value does not read as a number.
    double getNumber(const std::string& name) const;

    void markSecret(const std::string& name) { secrets_.insert(name); }
    bool isSecret(const std::string& name) const { return secrets_.count(name) != 0; }

    // "name = value" lines, sorted by name, secrets as "(hidden)": safe for the log.
    std::string describe() const;

private:
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fromFile_;
    std::map<std::string, std::string> fromCommandLine_;
    std::set<std::string> secrets_;
};

}  // namespace qm
