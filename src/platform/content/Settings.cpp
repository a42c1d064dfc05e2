/*
 * Keeps three name-to-text maps, for defaults, file and command line, and answers a lookup from
 * the strongest one holding the name. loadFile reads the whole file and hands it to loadText,
 * which stores numbers as text, so getNumber parses them again at each call. Defaults have to be
 * set before loading or overriding, since both reject a name without one.
 */
#include "platform/content/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/content/JsonText.h"

namespace qm {

void Settings::setDefault(const std::string& name, const std::string& value) {
    defaults_[name] = value;
}

bool Settings::loadFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    const std::string where = file.generic_string();
    // A pipe as the settings file would block the start forever.
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back(where + ": is not a regular file");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(where + ": cannot be read");
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return loadText(where, buf.str(), errors);
}

bool Settings::loadText(const std::string& where, const std::string& text,
                        std::vector<std::string>& errors) {
    nlohmann::json doc;
    JsonFailure bad;
    if (!parseJson(text, doc, bad)) {
        std::string at =
            "line " + std::to_string(bad.line) + ", column " + std::to_string(bad.column);
        // A path of one key means the number sits directly in the outer object, so the message can
        // name the setting: {"volume": 1e999} gives the path "volume".
        if (bad.badValue && bad.path.size() == 1 &&
            std::holds_alternative<std::string>(bad.path[0]))
            errors.push_back(where + ": setting " + quotedText(std::get<std::string>(bad.path[0])) +
                             " cannot be read: " + bad.reason + " (" + at + ")");
        else
            errors.push_back(where + ": bad JSON, parse error at " + at + ": " + bad.reason);
        return false;
    }
    if (!doc.is_object()) {
        errors.push_back(where + ": should be an object of name: value pairs");
        return false;
    }
    // A bad entry clears ok but the loop goes on, so false can come back with other settings
    // already stored.
    bool ok = true;
    for (auto& [name, value] : doc.items()) {
        if (!known(name)) {
            errors.push_back(where + ": unknown setting " + quotedText(name));
            ok = false;
        } else if (value.is_string()) {
            fromFile_[name] = value.get<std::string>();
        } else if (value.is_number() && !std::isfinite(value.get<double>())) {
            errors.push_back(where + ": setting " + quotedText(name) + " is not a finite number");
            ok = false;
        } else if (value.is_number()) {
            fromFile_[name] = value.dump();  // integers stay integers, doubles read back exactly
        } else {
            errors.push_back(where + ": setting " + quotedText(name) +
                             " should be text or a number");
            ok = false;
        }
    }
    return ok;
}

bool Settings::override(const std::string& nameEqualsValue, std::string* error) {
    // The first '=' splits, so "title=a=b" sets title to "a=b", and "title=" stores an empty text.
    auto eq = nameEqualsValue.find('=');
    if (eq == std::string::npos) {
        if (error) *error = "--set needs name=value, got \"" + nameEqualsValue + "\"";
        return false;
    }
    std::string name = nameEqualsValue.substr(0, eq);
    if (!known(name)) {
        if (error) *error = "--set: unknown setting " + quotedText(name);
        return false;
    }
    fromCommandLine_[name] = nameEqualsValue.substr(eq + 1);
    return true;
}

std::string Settings::get(const std::string& name) const {
    // Strongest layer first. Presence decides, not content, so an empty text from the command line
    // still hides the file's value.
    for (const auto* layer : {&fromCommandLine_, &fromFile_, &defaults_}) {
        auto it = layer->find(name);
        if (it != layer->end()) return it->second;
    }
    return "";
}

double Settings::getNumber(const std::string& name) const {
    const std::string v = get(name);
    double d = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text has to be a number: "12px" stops at the p and gives 0, as does an empty text.
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(d)) return 0;
    return d;
}

std::string Settings::describe() const {
    std::string out;
    // Walking the defaults reaches every name, because the other layers accept only names found
    // there.
    for (const auto& [name, def] : defaults_)
        out += name + " = " + (isSecret(name) ? "(hidden)" : get(name)) + "\n";
    return out;
}

}  // namespace qm
