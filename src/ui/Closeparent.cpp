/*
 * Binds Close to the object's own button at start; a press then deactivates the parent, if there
 * is one.
 */
#include "ui/Closeparent.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace qm {

void Closeparent::start() {
    if (auto* b = gameObject().getComponent<Button>())
        b->bind("Closeparent.Close", [this] { Close(); });
}

void Closeparent::Close() {
    if (GameObject* p = gameObject().parent()) p->setActive(false);
}

}  // namespace qm
