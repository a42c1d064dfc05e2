#pragma once
// The game's encodings on top of the typed store: doubles and 64-bit values as text,
// date-times as ISO 8601 text, booleans as 0/1.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"

namespace qm {

inline void storeDouble(SaveStore& s, const std::string& key, double v) {
    s.setString(key, encodeDouble(v));
}
inline double loadDouble(SaveStore& s, const std::string& key) {
    return decodeDouble(s.getString(key));
}
inline void storeLong(SaveStore& s, const std::string& key, int64_t v) {
    s.setString(key, encodeLong(v));
}
inline int64_t loadLong(SaveStore& s, const std::string& key) {
    return decodeLong(s.getString(key));
}
inline void storeUtcNow(Engine& e, const std::string& key) {
    e.save().setString(key, encodeDateTimeUtc(e.clock().utcNow()));
}
// A missing or unreadable date-time reads as now, so no clock ever runs from year 1.
inline SysTime loadDateTime(Engine& e, const std::string& key) {
    auto t = decodeDateTime(e.save().getString(key));
    return t ? *t : e.clock().utcNow();
}

}  // namespace qm
