/*
 * Converts shared values to text and back, and keeps the one registry that finds them by name.
 * Reading goes from a field through toValue to a StaticValue, which formatValue prints; setting
 * goes through the fromText overload for the field's type. A refused text leaves the field
 * unchanged, since each overload writes its result only after all its checks pass.
 */
#include "state/StaticRegistry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qm {

std::string formatNumber(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Whole numbers print as plain digits: 100000 gives "100000", where the shortest form would be
    // "1e+05". The 1e17 limit keeps the cast within long long.
    if (v == std::floor(v) && std::fabs(v) < 1e17) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        return std::string(buf, r.ptr);
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest round trip
    return std::string(buf, r.ptr);
}

std::string formatFloat(float v) {
    // Widening a float to double is exact, so these cases can share the double's formatting.
    if (std::isnan(v) || std::isinf(v) || (v == std::floor(v) && std::fabs(v) < 1e17f))
        return formatNumber(static_cast<double>(v));
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest round trip of the float
    return std::string(buf, r.ptr);
}

StaticValue StaticRegistry::toValue(float v) {
    return std::strtod(formatFloat(v).c_str(), nullptr);
}

std::string formatValue(const StaticValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return formatNumber(*d);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return std::get<std::string>(v);
}

void registerGameStatics(StaticRegistry& r);

StaticRegistry& StaticRegistry::all() {
    // Registration must use the reference it is given: calling all() from inside it would re-enter
    // this initialization, which is undefined behavior.
    static StaticRegistry r = [] {
        StaticRegistry made;
        registerGameStatics(made);
        return made;
    }();
    return r;
}

// An unknown name gives null, so callers must check the result.
const StaticRegistry::Entry* StaticRegistry::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// Runs in name order, as the map is sorted, not in the order of registration.
void StaticRegistry::resetAll() {
    for (auto& [name, e] : entries_) e.reset();
}

namespace {
template <class T>
bool parseInt(const std::string& t, T& out) {
    T v{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used: "12x" stops at the x and fails, and 5000000000 fails for
    // int32_t as out of range.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}
}  // namespace

bool StaticRegistry::fromText(const std::string& t, int32_t& out) {
    return parseInt(t, out);
}
bool StaticRegistry::fromText(const std::string& t, int64_t& out) {
    return parseInt(t, out);
}

bool StaticRegistry::fromText(const std::string& t, double& out) {
    char* end = nullptr;
    // On an empty text strtod stops where the text also ends, so without the empty() test it would
    // pass as 0.
    double v = std::strtod(t.c_str(), &end);
    // A shared value never holds NaN or infinity: every amount on screen and in the save
    // would carry it.
    if (t.empty() || end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool StaticRegistry::fromText(const std::string& t, float& out) {
    double d = 0;
    // The range is tested before the cast: 1e39 is a valid double but too large for a float.
    if (!fromText(t, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool StaticRegistry::fromText(const std::string& t, bool& out) {
    if (t == "true" || t == "1")
        out = true;
    else if (t == "false" || t == "0")
        out = false;
    else
        return false;
    return true;
}

}  // namespace qm
