// The number text shown on screen: any amount, precision and threshold gives text without
// "NaN" or "Infinity", and the dotted grouping never crashes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "state/ExtensionMethod.h"
#include "state/ShortScaleString.h"

namespace {

void checkShown(const std::string& text, const char* what) {
    for (const char* bad : {"NaN", "nan", "Infinity", "inf"})
        if (text.find(bad) != std::string::npos)
            qm::fuzz::fault(std::string(what) + " shows \"" + text + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 20) {
        qm::ExtensionMethod::formatStringWithDot(
            std::string(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    double value, start;
    int32_t precision;
    std::memcpy(&value, data, 8);
    std::memcpy(&start, data + 8, 8);
    std::memcpy(&precision, data + 16, 4);
    // The game asks for 0 to 3 decimals; a little beyond that still must not crash.
    precision = static_cast<int32_t>(static_cast<uint32_t>(precision) % 8);
    checkShown(qm::ShortScaleString::parseDouble(value, precision, start), "parseDouble");
    checkShown(qm::ShortScaleString::parseFloat(static_cast<float>(value), precision,
                                                static_cast<float>(start)),
               "parseFloat");
    int32_t asInt;
    std::memcpy(&asInt, data, 4);
    checkShown(qm::ShortScaleString::parseInt(asInt, precision, 1000), "parseInt");
    checkShown(qm::ExtensionMethod::formatStringWithDot(asInt), "formatStringWithDot");
    qm::ExtensionMethod::formatStringWithDot(
        std::string(reinterpret_cast<const char*>(data + 20), size - 20));
    return 0;
}
