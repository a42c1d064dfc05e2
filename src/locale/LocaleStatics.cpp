/*
 * Registers this folder's static values by name, each with its starting value, so they can be
 * read, set and reset from one place. The language needs its own functions because it is a
 * pointer, shown as a number.
 */
#include "state/StaticRegistry.h"

#include "locale/Lang.h"
#include "locale/MenuSettings.h"
#include "locale/NameSettingS.h"

namespace qm {

void registerLocaleStatics(StaticRegistry& r) {
    r.add("MenuSettings.EfektOnOf", &MenuSettings::EfektOnOf, int32_t(0));
    r.add("NameSettingS.NameYazildiForGuide", &NameSettingS::NameYazildiForGuide, false);
    // The current table by its "Dilimiz" number (1 English ... 4 Spanish), 0 before the
    // first Get.
    StaticRegistry::Entry lang;
    lang.get = [] {
        return StaticValue(
            static_cast<int64_t>(Lang::currentLang ? Lang::currentLang->choice() : 0));
    };
    lang.set = [](const std::string& text) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
        // Two digits at most reach stoi, so a long number cannot overflow; "123" becomes 12, which
        // make turns into Turkish.
        Lang::make(std::stoi(text.substr(0, 2)));
        return true;
    };
    lang.reset = [] { Lang::currentLang.reset(); };
    r.addEntry("Lang.currentLang", std::move(lang));
}

}  // namespace qm
