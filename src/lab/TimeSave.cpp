/*
 * Stores the current UTC time as the starting point from which OfflineinvestEarnings measures an
 * absence.
 */
#include "lab/TimeSave.h"

#include "platform/engine/Engine.h"
#include "state/Stored.h"

namespace qm {

void TimeSave::update(float dt) {
    timer += dt;
    if (timer > 60) {
        SaveTimer();
        timer = 0;
        engine().log().write("Time Saved");
    }
}

void TimeSave::SaveTimer() {
    storeUtcNow(engine(), "timesaved");
}

}  // namespace qm
