/*
 * Looks up the bar's button by child index in awake, then start hands its listeners to this
 * object's button; if either button is missing, nothing changes.
 */
#include "ui/BottomButtonCopier.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace qm {

void BottomButtonCopier::awake() {
    GameObject* bar = engine().find("BottomButtons", false);
    GameObject* c = bar ? bar->child(static_cast<size_t>(KacinciButonKopyalanacak)) : nullptr;
    _kopyalanacak = c ? c->getComponent<Button>() : nullptr;
}

void BottomButtonCopier::start() {
    auto* own = gameObject().getComponent<Button>();
    if (own && _kopyalanacak) own->setListeners(_kopyalanacak->listeners());
}

}  // namespace qm
