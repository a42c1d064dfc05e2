#include "platform/ui/Button.h"

namespace qm {

bool Button::click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Listeners may change the list (a handler that rebinds); run over a copy.
    auto copy = listeners_;
    // A listener that throws is logged; the ones after it still run.
    for (auto& l : copy)
        if (l.fn) guarded("listener \"" + l.action + "\"", l.fn);
    return true;
}

}  // namespace qm
