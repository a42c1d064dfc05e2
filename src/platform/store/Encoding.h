#pragma once
// Text encodings of values kept in the save store. Invariant culture ("." decimal, no
// grouping) so a save written on one device, or a cloud copy, loads on any other.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Services.h"

namespace qm {

// General format with 15 significant digits: plain text below 1e15 ("15000", "0.1"),
// exponent form from 1e15 up ("1.23456789012346E+20", "1E+15") and below 1e-5 ("1E-05").
std::string encodeDouble(double v);
// Parses encodeDouble's text; also accepts "," group separators, surrounding spaces and
// any exponent form. Empty or bad text gives 0 and *ok = false.
double decodeDouble(const std::string& s, bool* ok = nullptr);

std::string encodeLong(int64_t v);
// Bad or out-of-range text gives 0 and *ok = false.
int64_t decodeLong(const std::string& s, bool* ok = nullptr);

// "2026-12-23T14:05:09Z"; fractions of a second are dropped. Instants outside the game's
// time range (clampTime) are written as its nearest end.
std::string encodeDateTimeUtc(SysTime t);
// "2026-12-23T16:05:09+02:00": the local wall time of t and its offset.
std::string encodeDateTimeLocal(SysTime t, int offsetSeconds);
// Reads both forms; text without a zone is taken as UTC. A valid date outside the game's
// time range (years 0000 to 9999 are valid text) reads as the nearest end of that range.
std::optional<SysTime> decodeDateTime(const std::string& s);

}  // namespace qm
