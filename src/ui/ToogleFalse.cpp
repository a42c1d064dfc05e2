/*
 * Switches off the assigned toggle, or else the object's own, on disable, and logs the object's
 * name.
 */
#include "ui/ToogleFalse.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Toggle.h"

namespace qm {

void ToogleFalse::onDisable() {
    Toggle* t = _toggle ? _toggle : gameObject().getComponent<Toggle>();
    if (t) t->setIsOn(false);
    engine().log().write(gameObject().name());
}

}  // namespace qm
