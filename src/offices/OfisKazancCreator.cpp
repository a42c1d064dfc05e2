/*
 * Adds one payout entry at a time, at least 0.1 seconds apart and after a short start delay, until
 * there is one for each opened office.
 */
#include "offices/OfisKazancCreator.h"

#include "platform/engine/Engine.h"
#include "state/GameManager.h"

namespace qm {

void OfisKazancCreator::start() {
    startRoutine(Hazirla());
}

Routine OfisKazancCreator::Hazirla() {
    co_await wait(0.2);
    ready = true;
}

void OfisKazancCreator::update(float dt) {
    timer += dt;
    if (timer < 0.1f) return;
    timer = 0;
    // Child 0 is the list's own header; copies take positions 1, 2, ...
    const int copies = static_cast<int>(gameObject().childCount()) - 1;
    // With the header, two copies and three opened offices, copies is 2 and one more is made; at 3
    // it stops.
    if (!ready || copies >= GameManager::AcilanToplamOfis) return;
    if (GameObject* o = engine().instantiate("ofis/OfisOpened", &gameObject())) {
        o->rect().localScale = {1, 1};
        o->rect().anchoredPosition = {0, 0};
    }
}

}  // namespace qm
