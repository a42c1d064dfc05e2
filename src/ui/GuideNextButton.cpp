#include "ui/GuideNextButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/GuideBind.h"

namespace qm {

void GuideNextButton::start() {
    if (!_btn) _btn = gameObject().getComponent<Button>();
    bindOnce(_btn, "GuideNextButton.Click2", [this] { Click2(); });
}

// A page hidden during the rest would keep its button off.
void GuideNextButton::onEnable() {
    if (_btn) _btn->interactable = true;
}

void GuideNextButton::Click2() {
    if (!_btn) return;
    _btn->interactable = false;
    startRoutine(Rest());
}

Routine GuideNextButton::Rest() {
    co_await wait(0.3);
    if (_btn) _btn->interactable = true;
}

}  // namespace qm
