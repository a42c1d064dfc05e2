// The save store's value and date codecs: decoding arbitrary text never crashes, and what
// decodes encodes back to text that decodes to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "platform/store/Encoding.h"

namespace {

// Takes text to a value v, back to text, and to a second value w. Text that does not decode, or
// decodes to infinity or NaN, ends the check early, since only finite values have to survive the
// trip.
void doubles(const std::string& text) {
    bool ok = false;
    double v = qm::decodeDouble(text, &ok);
    if (!ok || !std::isfinite(v)) return;
    std::string again = qm::encodeDouble(v);
    bool ok2 = false;
    double w = qm::decodeDouble(again, &ok2);
    if (!ok2) qm::fuzz::fault("encoded double does not decode: " + again);
    // The allowed error is relative: v = 5 may come back off by 5e-14. The floor keeps scale above
    // zero, and values of 1e-300 or less in size are exempt from the comparison.
    double scale = std::fmax(std::fabs(v), 1e-300);
    if (std::fabs(v - w) > 1e-14 * scale && std::fabs(v) > 1e-300)
        qm::fuzz::fault("double changed through its text: " + text + " -> " + again);
}

// Integers must return exactly, so there is no tolerance here.
void longs(const std::string& text) {
    bool ok = false;
    int64_t v = qm::decodeLong(text, &ok);
    if (!ok) return;
    if (qm::decodeLong(qm::encodeLong(v)) != v) qm::fuzz::fault("long changed: " + text);
}

void dates(const std::string& text) {
    auto t = qm::decodeDateTime(text);
    if (!t) return;
    // The comparison floors to whole seconds, so a fraction in the decoded instant may be lost,
    // but nothing more.
    std::string utc = qm::encodeDateTimeUtc(*t);
    auto back = qm::decodeDateTime(utc);
    if (!back || *back != std::chrono::floor<std::chrono::seconds>(*t))
        qm::fuzz::fault("date changed through its text: " + text + " -> " + utc);
    // The offset is 12600 seconds, or 3 h 30 min, so it has a minutes part. Only decoding is
    // checked, not the instant.
    std::string local = qm::encodeDateTimeLocal(*t, 3 * 3600 + 1800);
    if (!qm::decodeDateTime(local)) qm::fuzz::fault("local date does not decode: " + local);
}

// Any instant and offset, as a clock or an old save might hand them over.
void rawTimes(const uint8_t* data, size_t size) {
    // Eight bytes of ticks and four of offset are needed; memcpy reads them whatever their
    // alignment.
    if (size < 12) return;
    int64_t ticks;
    int32_t offset;
    std::memcpy(&ticks, data, 8);
    std::memcpy(&offset, data + 8, 4);
    qm::SysTime t{qm::SysTime::duration(ticks)};
    std::string utc = qm::encodeDateTimeUtc(t);
    if (!qm::decodeDateTime(utc)) qm::fuzz::fault("encoded instant does not decode: " + utc);
    std::string local = qm::encodeDateTimeLocal(t, offset);
    if (!qm::decodeDateTime(local)) qm::fuzz::fault("encoded local time does not decode: " + local);
}

}  // namespace

// The first byte picks the codec by its remainder, so 6 goes to dates, and the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0:
            doubles(text);
            break;
        case 1:
            longs(text);
            break;
        case 2:
            dates(text);
            break;
        default:
            rawTimes(data + 1, size - 1);
            break;
    }
    return 0;
}
