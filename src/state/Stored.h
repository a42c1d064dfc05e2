#pragma once
// The game's encodings on top of the typed store: doubles and 64-bit values as text,
// date-times as ISO 8601 text, booleans as 0/1.
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"

namespace qm {

// Amounts beyond this are not amounts the game can reach; they come from a fault.
inline constexpr double kLargestAmount = 1e305;

// A non-finite amount is never stored: the last good value stays, with one log line.
inline void storeDouble(SaveStore& s, const std::string& key, double v) {
    if (!std::isfinite(v) || std::fabs(v) > kLargestAmount) {
        s.log().write("save store: not storing \"" + key + "\" = " + encodeDouble(v) +
                      "; it keeps its last good value");
        return;
    }
    s.setString(key, encodeDouble(v));
}
// A stored amount that is not finite or beyond any reachable amount reads as 0, with one
// log line.
inline double loadDouble(SaveStore& s, const std::string& key) {
    const std::string text = s.getString(key);
    double v = decodeDouble(text);
    if (!std::isfinite(v) || std::fabs(v) > kLargestAmount) {
        s.log().write("save store: \"" + key + "\" holds \"" + text + "\", not a usable amount; " +
                      "using 0");
        return 0;
    }
    return v;
}
// Cash and incomes are never below zero: a stored negative amount was written by a fault
// (and a negative income would drain the cash every second). It reads as 0, with a log line.
inline double loadAmount(SaveStore& s, const std::string& key) {
    const double v = loadDouble(s, key);
    if (v >= 0) return v;
    s.log().write("save store: \"" + key + "\" holds a negative amount; using 0");
    return 0;
}

// Ranges of stored counts and indexes. Counts stay far enough below the int limit that the
// game's sums and increments cannot overflow; percentages are multiplied before dividing;
// the next level's experience is the level times 5000, an int too.
inline constexpr int32_t kMaxCount = 1000000000;
inline constexpr int32_t kMaxPercent = 1000000;
inline constexpr int32_t kMaxLevel = 100000;
// A stored count or index outside [lo, hi] (a damaged or edited save) loads as the nearest
// bound, with one log line, so no screen indexes past its rows and no sum overflows.
inline int32_t loadCount(SaveStore& s, const std::string& key, int32_t lo = 0,
                         int32_t hi = kMaxCount) {
    const int32_t v = s.getInt(key);
    if (v >= lo && v <= hi) return v;
    const int32_t c = v < lo ? lo : hi;
    s.log().write("save store: \"" + key + "\" holds " + std::to_string(v) + ", outside " +
                  std::to_string(lo) + " to " + std::to_string(hi) + "; using " +
                  std::to_string(c));
    return c;
}

inline void storeLong(SaveStore& s, const std::string& key, int64_t v) {
    s.setString(key, encodeLong(v));
}
inline int64_t loadLong(SaveStore& s, const std::string& key) {
    return decodeLong(s.getString(key));
}
// A 64-bit count (pearls, reputation, exp per tap): never below zero.
inline int64_t loadLongCount(SaveStore& s, const std::string& key) {
    const int64_t v = loadLong(s, key);
    if (v >= 0) return v;
    s.log().write("save store: \"" + key + "\" holds " + std::to_string(v) + "; using 0");
    return 0;
}
inline void storeUtcNow(Engine& e, const std::string& key) {
    e.save().setString(key, encodeDateTimeUtc(e.clock().utcNow()));
}
// A missing or unreadable date-time reads as now, so no clock ever runs from year 1.
inline SysTime loadDateTime(Engine& e, const std::string& key) {
    auto t = decodeDateTime(e.save().getString(key));
    return t ? *t : e.clock().utcNow();
}

// A start time that lies in the future (the clock was moved back) reads as now: a cycle
// never waits for the clock to catch up with it.
inline SysTime loadStartTime(Engine& e, const std::string& key) {
    SysTime t = loadDateTime(e, key);
    SysTime now = e.clock().utcNow();
    return t > now ? now : t;
}

}  // namespace qm
