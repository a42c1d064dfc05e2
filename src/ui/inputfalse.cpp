/*
 * Empties the assigned field on disable, or else the InputField on its own object.
 */
#include "ui/inputfalse.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"

namespace qm {

void inputfalse::onDisable() {
    InputField* f = _input ? _input : gameObject().getComponent<InputField>();
    if (f) f->setText("");
}

}  // namespace qm
