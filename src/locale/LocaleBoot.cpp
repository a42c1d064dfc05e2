// How the settings menu's values load at start.
#include "locale/MenuSettings.h"
#include "platform/engine/Engine.h"
#include "state/BootLoaders.h"
#include "state/Stored.h"

namespace qm {

void registerLocaleBoot(BootLoaders& b) {
    b.add(BootStep::Player,
          [](Engine& e) { MenuSettings::EfektOnOf = loadCount(e.save(), "Eff", 0, 1); });
}

}  // namespace qm
