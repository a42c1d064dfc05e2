#include "platform/ui/Button.h"

namespace qm {

bool Button::click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Listeners may change the list (a handler that rebinds); run over a copy.
    auto copy = listeners_;
    for (auto& l : copy)
        if (l.fn) l.fn();
    return true;
}

}  // namespace qm
