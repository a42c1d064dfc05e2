// How the cloud save's values load at start.
#include "online/ZeltCloudData.h"
#include "platform/engine/Engine.h"
#include "state/BootLoaders.h"
#include "state/Stored.h"

namespace qm {

// Puts the automatic-save flag in the GameManager step and the cloud id and pin in the Player
// step.
void registerOnlineBoot(BootLoaders& b) {
    b.add(BootStep::GameManager, [](Engine& e) {
        ZeltCloudData::AutoSaveOpen = loadCount(e.save(), "AutoCloudSaveOpened", 0, 1);
    });
    b.add(BootStep::Player, [](Engine& e) {
        SaveStore& s = e.save();
        // An entry missing from the save leaves the static as it was.
        if (s.exists("Cloudidvariable")) ZeltCloudData::Cloudid = s.getString("Cloudidvariable");
        if (s.exists("Cloudpinvariable")) ZeltCloudData::Cloudpin = s.getString("Cloudpinvariable");
    });
}

}  // namespace qm
