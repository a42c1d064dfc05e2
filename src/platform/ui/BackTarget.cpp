/*
 * Walks the engine's drawing order to find enabled back targets, and closes one through its
 * button, its handler or by hiding its object.
 */
#include "platform/ui/BackTarget.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace qm {

void BackTarget::back() {
    if (closeButton && closeButton->activeInHierarchy()) {
        if (auto* b = closeButton->getComponent<Button>()) {
            // A button that is not interactable still ends the call here: the panel stays open and
            // onBack is not tried.
            b->click();
            return;
        }
    }
    if (onBack) {
        onBack();
        return;
    }
    gameObject().setActive(false);
}

std::vector<BackTarget*> BackTarget::shown(const Engine& e, Kind kind) {
    std::vector<GameObject*> order;
    e.drawOrder(order);
    std::vector<BackTarget*> out;
    for (GameObject* o : order)
        if (auto* t = o->getComponent<BackTarget>(); t && t->enabled() && t->kind == kind)
            out.push_back(t);
    return out;
}

bool BackTarget::pressBack(Engine& e) {
    std::vector<GameObject*> order;
    e.drawOrder(order);
    // What is drawn last lies on top, so the search starts from the end.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (auto* t = (*it)->getComponent<BackTarget>(); t && t->enabled()) {
            t->back();
            return true;
        }
    return false;
}

}  // namespace qm
