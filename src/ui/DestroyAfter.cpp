/*
 * The first enable starts a timed coroutine that destroys the object; a later enable destroys it
 * without waiting.
 */
#include "ui/DestroyAfter.h"

#include "platform/engine/Engine.h"

namespace qm {

void DestroyAfter::onEnable() {
    if (enabledOnce_) {
        engine().destroy(&gameObject());
        return;
    }
    enabledOnce_ = true;
    startRoutine(Later());
}

Routine DestroyAfter::Later() {
    co_await wait(seconds);
    engine().destroy(&gameObject());
}

}  // namespace qm
