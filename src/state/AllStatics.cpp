/*
 * Brings the subsystems' statics together behind one registration function, and resets whatever
 * the shared registry holds with one call.
 */
#include "state/StaticRegistry.h"

namespace qm {

// Each subsystem registers its own statics in its <Subsystem>Statics.cpp.
void registerStateStatics(StaticRegistry& r);
void registerOfficeStatics(StaticRegistry& r);
void registerLabStatics(StaticRegistry& r);
void registerHeroStatics(StaticRegistry& r);
void registerUiStatics(StaticRegistry& r);
void registerRewardStatics(StaticRegistry& r);
void registerLocaleStatics(StaticRegistry& r);
void registerOnlineStatics(StaticRegistry& r);

// A new subsystem needs both a declaration above and a call here; without the call, its statics
// are not added to r.
void registerGameStatics(StaticRegistry& r) {
    registerStateStatics(r);
    registerOfficeStatics(r);
    registerLabStatics(r);
    registerHeroStatics(r);
    registerUiStatics(r);
    registerRewardStatics(r);
    registerLocaleStatics(r);
    registerOnlineStatics(r);
}

void resetAllStatics() {
    StaticRegistry::all().resetAll();
}

}  // namespace qm
