/*
 * The first copy to awake claims the static instance, and releases it when destroyed so that
 * another can claim it.
 */
#include "state/DontDestroy.h"

#include "platform/engine/Engine.h"

namespace qm {

void DontDestroy::awake() {
    if (!instance)
        instance = this;
    else if (instance != this)
        engine().destroy(&gameObject());
    gameObject().markDontDestroyOnLoad();
}

void DontDestroy::onDestroy() {
    // A destroyed duplicate must leave the survivor's claim in place.
    if (instance == this) instance = nullptr;
}

}  // namespace qm
