#include "state/StaticRegistry.h"

#include "locale/MenuSettings.h"
#include "locale/NameSettingS.h"

namespace qm {

void registerLocaleStatics(StaticRegistry& r) {
    r.add("MenuSettings.EfektOnOf", &MenuSettings::EfektOnOf, int32_t(0));
    r.add("NameSettingS.NameYazildiForGuide", &NameSettingS::NameYazildiForGuide, false);
}

}  // namespace qm
