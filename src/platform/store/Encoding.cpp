/*
 * Turns doubles, 64-bit integers and instants into text and back. The encoders write one fixed
 * form, while the decoders trim surrounding whitespace, accept looser forms and insist on using up
 * the whole text. Dates pass through seconds since 1970: formatWallTime splits them into a date
 * and a time of day, decodeDateTime joins them again, and daysFromCivil and civilFromDays undo
 * each other. No state is kept between calls; bad text shows as *ok = false or an empty optional.
 */
#include "platform/store/Encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace qm {

namespace {

std::string trimSpaces(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the shifted year. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and
    // 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, so yoe stays within 0 to
    // 399. January of year 0 arrives as -1 and lands in era -1 with yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days passed so far, so the last day of a leap year does
    // not spill into the next one. The last day of an era, doe 146096, gives 145999 / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

unsigned daysInMonth(int64_t y, unsigned m) {
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Rounds toward minus infinity where / rounds toward zero. One second before 1970 must be day -1
// with 86399 seconds gone, not day 0 with -1.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::string formatWallTime(int64_t secs) {
    int64_t days = floorDiv(secs, 86400);
    int64_t sod = secs - days * 86400;
    int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(y), m,
                  d, static_cast<int>(sod / 3600), static_cast<int>(sod / 60 % 60),
                  static_cast<int>(sod % 60));
    return buf;
}

int64_t toSeconds(SysTime t) {
    return std::chrono::floor<std::chrono::seconds>(clampTime(t)).time_since_epoch().count();
}

// Reads exactly n digits at s[pos], advancing pos.
bool readDigits(const std::string& s, size_t& pos, size_t n, int& out) {
    // On failure pos and out keep their old values. Callers ask for at most four digits, so v
    // cannot overflow.
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (!isDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    pos += n;
    out = v;
    return true;
}

bool expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// For decimal text too large or too small for a double: true when too large.
bool outOfRangeIsHuge(const std::string& t) {
    size_t ePos = t.find_first_of("eE");
    std::string mant = t.substr(0, ePos);
    long exp = 0;
    if (ePos != std::string::npos) {
        std::string e = t.substr(ePos + 1);
        if (!e.empty() && e[0] == '+') e.erase(0, 1);
        auto r = std::from_chars(e.data(), e.data() + e.size(), exp);
        if (r.ec == std::errc::result_out_of_range) exp = e[0] == '-' ? -100000 : 100000;
        // Far past a double's range either way; also keeps mag + exp from overflowing.
        exp = std::clamp(exp, -100000L, 100000L);
    }
    // Decimal magnitude: digits before the point (leading zeros dropped), or minus the
    // zeros after it.
    size_t dot = mant.find('.');
    std::string ip = mant.substr(0, dot);
    size_t nz = ip.find_first_not_of('0');
    long mag;
    if (nz != std::string::npos) {
        mag = static_cast<long>(ip.size() - nz);
    } else {
        std::string fp = dot == std::string::npos ? "" : mant.substr(dot + 1);
        // Counts the zeros between the point and the first other digit: "0.001E-400" has magnitude
        // -2, the sum is -402, and the number is tiny. "1E+999" gives 1 + 999, which is huge.
        size_t fnz = fp.find_first_not_of('0');
        mag = fnz == std::string::npos ? 0 : -static_cast<long>(fnz);
    }
    return mag + exp > 0;
}

}  // namespace

std::string encodeDouble(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (v == 0) return "0";

    // to_chars is locale-independent, unlike printf.
    char buf[64];
    // Fourteen decimals after the leading digit make 15 significant digits. 15000 comes out as
    // "1.50000000000000e+04", which the code below cuts to digits "15" and exponent 4.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);  // "-d.dddddddddddddde+XX"

    bool negative = sci[0] == '-';
    size_t p = negative ? 1 : 0;
    size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = p; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exp = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exp >= 15 || exp < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        out += e;
    } else if (exp >= 0) {
        // An exponent of 4 means five integer digits, so "15" is padded to "15000"; digits "12345"
        // with exponent 3 split into "1234.5".
        size_t intLen = static_cast<size_t>(exp) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    }
    return out;
}

double decodeDouble(const std::string& s, bool* ok) {
    if (ok) *ok = false;
    std::string t = trimSpaces(s);
    if (t.empty()) return 0;

    bool negative = false;
    size_t p = 0;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        p = 1;
    }
    std::string rest = t.substr(p);
    if (rest == "NaN" || rest == "Infinity") {
        if (ok) *ok = true;
        if (rest == "NaN") return std::nan("");
        return negative ? -HUGE_VAL : HUGE_VAL;
    }

    // Group separators are allowed only between digits of the integer part.
    std::string clean;
    bool inInteger = true;
    for (size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == ',') {
            // "1,234" passes, while "1,,2", ",5", "5," and "1.5,0" are refused whole instead of
            // being read in part.
            if (!inInteger || clean.empty() || !isDigit(clean.back()) || i + 1 >= rest.size() ||
                !isDigit(rest[i + 1]))
                return 0;
            continue;
        }
        if (!isDigit(c)) inInteger = false;
        clean += c;
    }
    // from_chars would itself take a minus sign, "inf" or "nan", so "--5" must be stopped here,
    // after the first sign was cut off.
    if (clean.empty() || !(isDigit(clean[0]) || clean[0] == '.')) return 0;

    double v = 0;
    auto res =
        std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
    // Left-over characters mean bad text. This holds for out-of-range numbers too, since
    // from_chars then still moves ptr past the number it matched.
    if (res.ptr != clean.data() + clean.size()) return 0;
    if (res.ec == std::errc::result_out_of_range) {
        // Fifteen digits can round just past the largest double ("1.79769313486232E+308");
        // clamp rather than lose the amount. Tiny values go to 0.
        v = outOfRangeIsHuge(clean) ? std::numeric_limits<double>::max() : 0.0;
    } else if (res.ec != std::errc()) {
        return 0;
    }
    if (ok) *ok = true;
    return negative ? -v : v;
}

std::string encodeLong(int64_t v) {
    return std::to_string(v);
}

int64_t decodeLong(const std::string& s, bool* ok) {
    if (ok) *ok = false;
    std::string t = trimSpaces(s);
    // from_chars does not accept a leading plus.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return 0;
    int64_t v = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return 0;
    if (ok) *ok = true;
    return v;
}

std::string encodeDateTimeUtc(SysTime t) {
    return formatWallTime(toSeconds(t)) + "Z";
}

std::string encodeDateTimeLocal(SysTime t, int offsetSeconds) {
    // Zones lie within 18 hours of UTC; the decoder accepts no more.
    int offMinutes = std::clamp(offsetSeconds / 60, -18 * 60, 18 * 60);
    // The wall time is shifted by the offset in whole minutes that is also printed, so decoding
    // gives back the same second. 7200 becomes 120 minutes and "+02:00".
    std::string out = formatWallTime(toSeconds(t) + int64_t{offMinutes} * 60);
    int a = offMinutes < 0 ? -offMinutes : offMinutes;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", offMinutes < 0 ? '-' : '+', a / 60, a % 60);
    return out + buf;
}

std::optional<SysTime> decodeDateTime(const std::string& s) {
    std::string t = trimSpaces(s);
    size_t p = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readDigits(t, p, 4, year) || !expect(t, p, '-') || !readDigits(t, p, 2, month) ||
        !expect(t, p, '-') || !readDigits(t, p, 2, day))
        return std::nullopt;
    if (p >= t.size() || (t[p] != 'T' && t[p] != 't' && t[p] != ' ')) return std::nullopt;
    ++p;
    if (!readDigits(t, p, 2, hour) || !expect(t, p, ':') || !readDigits(t, p, 2, minute) ||
        !expect(t, p, ':') || !readDigits(t, p, 2, second))
        return std::nullopt;
    // The month is checked before daysInMonth uses it as an array index; the order of these tests
    // matters. A leap second, written as 60, is refused.
    if (month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > daysInMonth(year, static_cast<unsigned>(month)) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;

    // Fractions of a second are dropped, as the encoder does.
    if (p < t.size() && (t[p] == '.' || t[p] == ',')) {
        ++p;
        size_t start = p;
        while (p < t.size() && isDigit(t[p])) ++p;
        if (p == start) return std::nullopt;
    }

    int64_t offset = 0;
    if (p < t.size()) {
        char z = t[p];
        if (z == 'Z' || z == 'z') {
            ++p;
        } else if (z == '+' || z == '-') {
            ++p;
            int oh = 0, om = 0;
            if (!readDigits(t, p, 2, oh)) return std::nullopt;
            if (p < t.size()) {
                // The colon and the minutes are optional: "+02", "+0200" and "+02:00" mean the
                // same, but "+02:" fails for want of digits.
                if (t[p] == ':') ++p;
                if (!readDigits(t, p, 2, om)) return std::nullopt;
            }
            if (oh > 18 || om > 59 || (oh == 18 && om > 0)) return std::nullopt;
            offset = (z == '-' ? -1 : 1) * (int64_t{oh} * 3600 + int64_t{om} * 60);
        } else {
            return std::nullopt;
        }
    }
    if (p != t.size()) return std::nullopt;

    // Local time minus its offset is UTC: 16:05:09+02:00 becomes 14:05:09Z.
    int64_t secs =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
        int64_t{hour} * 3600 + int64_t{minute} * 60 + second - offset;
    // Years 0000 to 9999 are valid text but do not fit a time point.
    return clampTime(secs);
}

}  // namespace qm
