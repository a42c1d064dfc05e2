/*
 * Each enable starts a coroutine that waits the set seconds, then deactivates the object.
 */
#include "ui/FalseSecondsLater.h"

#include "platform/engine/GameObject.h"

namespace qm {

void FalseSecondsLater::onEnable() {
    startRoutine(Later());
}

Routine FalseSecondsLater::Later() {
    co_await wait(seconds);
    gameObject().setActive(false);
}

}  // namespace qm
