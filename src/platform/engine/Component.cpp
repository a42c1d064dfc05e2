/*
 * Passes a component's switching, routines and failure reports to the Engine, which runs the
 * callbacks; enabled_ takes effect only while the object is active in the hierarchy.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace qm {

Component::~Component() {
    HandleSlots::close(slot_);
}

uint32_t Component::handleSlot() {
    if (!slot_) slot_ = HandleSlots::open(this);
    return slot_;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is already stored here, so it still counts when the object becomes active
    // later.
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (on) {
        // Inside a builder, an unawoken component is left to the outermost BuildScope, which
        // awakens and enables it on closing.
        if (engine_->buildDepth_ > 0 && !awoken_) return;
        if (!awoken_) engine_->awaken(this);
        engine_->enableComponent(this);
    } else {
        engine_->disableComponent(this);
    }
}

void Component::logFailure(std::string_view what, const char* reason) const {
    std::string line = std::string(what) + " of " + typeName();
    if (object_) line += " on " + object_->path();
    line += " failed";
    if (reason) line += std::string(": ") + reason;
    if (engine_) engine_->log().write(line);
}

void Component::startRoutine(Routine r) {
    engine_->startRoutine(*this, std::move(r));
}

void Component::stopAllRoutines() {
    engine_->stopRoutines(*this);
}

}  // namespace qm
