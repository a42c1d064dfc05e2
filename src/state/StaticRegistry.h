#pragma once
// Every shared static value by its "Class.field" name: read, set from text, and put back
// to its start value. The runner's print/expect/set and the reset rely on it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qm {

using StaticValue = std::variant<int64_t, double, bool, std::string>;

// Shortest text that reads back to the same double ("15000", "0.1", "1.5e+20").
std::string formatNumber(double v);
// Shortest text that reads back to the same float ("0.3", not the double's digits).
std::string formatFloat(float v);
std::string formatValue(const StaticValue& v);

class StaticRegistry {
public:
    struct Entry {
        std::function<StaticValue()> get;
        std::function<bool(const std::string&)> set;  // false: text is not of the field's type
        std::function<void()> reset;
    };

    // The registry of every static of the game.
    static StaticRegistry& all();

    template <class T>
    void add(const std::string& name, T* field, T resting) {
        Entry e;
        e.get = [field] { return toValue(*field); };
        e.set = [field](const std::string& text) { return fromText(text, *field); };
        e.reset = [field, resting] { *field = resting; };
        entries_[name] = std::move(e);
        order_.push_back(name);
    }

    // A value that is not a plain field (read and reset through the entry's functions).
    void addEntry(const std::string& name, Entry e) {
        entries_[name] = std::move(e);
        order_.push_back(name);
    }

    const Entry* find(const std::string& name) const;
    const std::vector<std::string>& names() const { return order_; }
    // Puts every value back to its start value.
    void resetAll();

private:
    static StaticValue toValue(int32_t v) { return static_cast<int64_t>(v); }
    static StaticValue toValue(int64_t v) { return v; }
    static StaticValue toValue(double v) { return v; }
    // Through its shortest text, so a float 0.3 shows as 0.3 and not 0.30000001192092896.
    static StaticValue toValue(float v);
    static StaticValue toValue(bool v) { return v; }
    static StaticValue toValue(const std::string& v) { return v; }
    static bool fromText(const std::string& t, int32_t& out);
    static bool fromText(const std::string& t, int64_t& out);
    static bool fromText(const std::string& t, double& out);
    static bool fromText(const std::string& t, float& out);
    static bool fromText(const std::string& t, bool& out);
    static bool fromText(const std::string& t, std::string& out) {
        out = t;
        return true;
    }

    std::map<std::string, Entry> entries_;
    std::vector<std::string> order_;
};

// Puts every shared static value of the game back to its start value (tests need it).
void resetAllStatics();

}  // namespace qm
