/*
 * Turns static request flags into two-second counter animations. Other code raises a flag, update
 * consumes it and starts the matching routine, which waits without blocking the frame loop. Cash,
 * reputation and crystal animators are disabled afterwards, while the level animator is only
 * stopped through its speed.
 */
#include "ui/TopCanvasPlus.h"

#include "platform/ui/Animator.h"

namespace qm {

void TopCanvasPlus::update(float) {
    if (LevelPlusEffect) {
        // Cleared before the routine starts, so requests raised before one update merge into a
        // single flash.
        LevelPlusEffect = false;
        startRoutine(LevelEmit());
    }
    if (CashPlusEffect) {
        CashPlusEffect = false;
        startRoutine(CashEmit());
    }
    if (RepPlusEffect) {
        RepPlusEffect = false;
        startRoutine(RepEmit());
    }
    if (CrystalPlusEffect) {
        CrystalPlusEffect = false;
        startRoutine(CrystalEmit());
    }
}

// The level flash stays enabled; stopping it freezes it at its resting start.
Routine TopCanvasPlus::LevelEmit() {
    if (_level) {
        _level->speed = 1;
        _level->play("", 0);
    }
    co_await wait(2);
    if (_level) {
        _level->speed = 0;
        _level->play("", 0);
    }
}

namespace {
void enable(Animator* a, bool on) {
    if (!a) return;
    a->setEnabled(on);
    if (on) a->play("", 0);
}
}  // namespace

Routine TopCanvasPlus::CashEmit() {
    enable(_Cash, true);
    co_await wait(2);
    enable(_Cash, false);
}

Routine TopCanvasPlus::RepEmit() {
    enable(_Reputation, true);
    co_await wait(2);
    enable(_Reputation, false);
}

Routine TopCanvasPlus::CrystalEmit() {
    enable(_Crystal, true);
    co_await wait(2);
    enable(_Crystal, false);
}

}  // namespace qm
