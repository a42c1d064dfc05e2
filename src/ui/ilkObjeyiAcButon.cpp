/*
 * Binds Ac to the Button on the same object at start; a null button or child is simply skipped.
 */
#include "ui/ilkObjeyiAcButon.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace qm {

void ilkObjeyiAcButon::start() {
    _button = gameObject().getComponent<Button>();
    if (_button) _button->bind("ilkObjeyiAcButon.Ac", [this] { Ac(); });
}

void ilkObjeyiAcButon::Ac() {
    if (GameObject* c = gameObject().child(0)) c->setActive(true);
}

}  // namespace qm
