/*
 * Raises the cover and disables both buttons on each enabling, then undoes this after a fixed 0.8
 * seconds, longer than the 29 * 0.02 = 0.58 second stagger of the last cash card.
 */
#include "heroes/HeroRentLoading.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace qm {

void HeroRentLoading::onEnable() {
    if (_kapak) _kapak->setActive(true);
    if (_closebtn) _closebtn->interactable = false;
    if (_epicbtn) _epicbtn->interactable = false;
    startRoutine(Hide());
}

Routine HeroRentLoading::Hide() {
    co_await wait(0.8);
    if (_closebtn) _closebtn->interactable = true;
    if (_epicbtn) _epicbtn->interactable = true;
    if (_kapak) _kapak->setActive(false);
}

}  // namespace qm
