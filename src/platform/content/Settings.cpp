#include "platform/content/Settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace qm {

void Settings::setDefault(const std::string& name, const std::string& value) {
    defaults_[name] = value;
}

bool Settings::loadFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    const std::string where = file.generic_string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(where + ": cannot be read");
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(buf.str());
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, column 2: ..."
        std::string reason = e.what();
        if (auto p = reason.find("] "); p != std::string::npos) reason = reason.substr(p + 2);
        errors.push_back(where + ": bad JSON, " + reason);
        return false;
    }
    if (!doc.is_object()) {
        errors.push_back(where + ": should be an object of name: value pairs");
        return false;
    }
    bool ok = true;
    for (auto& [name, value] : doc.items()) {
        if (!known(name)) {
            errors.push_back(where + ": unknown setting \"" + name + "\"");
            ok = false;
        } else if (value.is_string()) {
            fromFile_[name] = value.get<std::string>();
        } else if (value.is_number()) {
            fromFile_[name] = value.dump();  // integers stay integers, doubles read back exactly
        } else {
            errors.push_back(where + ": setting \"" + name + "\" should be text or a number");
            ok = false;
        }
    }
    return ok;
}

bool Settings::override(const std::string& nameEqualsValue, std::string* error) {
    auto eq = nameEqualsValue.find('=');
    if (eq == std::string::npos) {
        if (error) *error = "--set needs name=value, got \"" + nameEqualsValue + "\"";
        return false;
    }
    std::string name = nameEqualsValue.substr(0, eq);
    if (!known(name)) {
        if (error) *error = "--set: unknown setting \"" + name + "\"";
        return false;
    }
    fromCommandLine_[name] = nameEqualsValue.substr(eq + 1);
    return true;
}

std::string Settings::get(const std::string& name) const {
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
    if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return 0;
    return d;
}

std::string Settings::describe() const {
    std::string out;
    for (const auto& [name, def] : defaults_)
        out += name + " = " + (isSecret(name) ? "(hidden)" : get(name)) + "\n";
    return out;
}

}  // namespace qm
