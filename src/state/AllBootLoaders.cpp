#include "state/BootLoaders.h"

namespace qm {

// Each subsystem registers how its values load in its <Subsystem>Boot.cpp.
void registerStateBoot(BootLoaders& b);
void registerOfficeBoot(BootLoaders& b);
void registerLabBoot(BootLoaders& b);
void registerHeroBoot(BootLoaders& b);
void registerRewardBoot(BootLoaders& b);
void registerLocaleBoot(BootLoaders& b);
void registerOnlineBoot(BootLoaders& b);

void registerGameBootLoaders(BootLoaders& b) {
    registerStateBoot(b);
    registerOfficeBoot(b);
    registerLabBoot(b);
    registerHeroBoot(b);
    registerRewardBoot(b);
    registerLocaleBoot(b);
    registerOnlineBoot(b);
}

}  // namespace qm
