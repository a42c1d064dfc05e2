// The settings file against arbitrary text: errors or values, never a crash, and every
// number a setting reads back is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/content/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qm::Settings s;
    s.setDefault("rateUrl", "https://example.invalid/rate");
    s.setDefault("otherGameUrl", "https://example.invalid/other");
    s.setDefault("adSeconds", "30");
    s.markSecret("otherGameUrl");
    std::vector<std::string> errors;
    s.loadText("settings.json", std::string(reinterpret_cast<const char*>(data), size), errors);
    for (const auto& e : errors)
        if (e.find('\n') != std::string::npos) qm::fuzz::fault("settings error is not one line");
    for (const char* name : {"rateUrl", "otherGameUrl", "adSeconds"})
        if (!std::isfinite(s.getNumber(name))) qm::fuzz::fault("a setting reads as non-finite");
    (void)s.describe();
    return 0;
}
