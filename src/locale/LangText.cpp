/*
 * Fills the Text on the same object once at start, and does nothing without one.
 */
#include "locale/LangText.h"

#include "locale/Lang.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace qm {

void LangText::start() {
    if (auto* t = gameObject().getComponent<Text>())
        t->text = Lang::Get(engine())->format(key, args);
}

}  // namespace qm
