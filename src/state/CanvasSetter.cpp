/*
 * Compares the active scene's name every frame, so the sorting order is set again for as long as
 * that scene stays active.
 */
#include "state/CanvasSetter.h"

#include "platform/engine/Engine.h"

namespace qm {

void CanvasSetter::update(float) {
    if (engine().activeScene() != _name) return;
    engine().log().write("loaded secene iss");
    gameObject().sortingOrder = 1;
}

}  // namespace qm
