#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace qm {

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (on) {
        if (engine_->buildDepth_ > 0 && !awoken_) return;
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        engine_->enableComponent(this);
    } else {
        engine_->disableComponent(this);
    }
}

void Component::startRoutine(Routine r) {
    engine_->startRoutine(*this, std::move(r));
}

void Component::stopAllRoutines() {
    engine_->stopRoutines(*this);
}

}  // namespace qm
