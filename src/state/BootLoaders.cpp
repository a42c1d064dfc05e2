/*
 * Builds the shared loader list once and runs the part of it that belongs to a given step.
 */
#include "state/BootLoaders.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void registerGameBootLoaders(BootLoaders& b);

// The list is filled on the first call; later calls return the same object.
BootLoaders& BootLoaders::all() {
    static BootLoaders b = [] {
        BootLoaders made;
        registerGameBootLoaders(made);
        return made;
    }();
    return b;
}

void BootLoaders::run(BootStep step, Engine& e) const {
    SaveStore::Transaction action(e.save());
    for (const Entry& x : loaders_)
        if (x.step == step) x.fn(e);
}

}  // namespace qm
