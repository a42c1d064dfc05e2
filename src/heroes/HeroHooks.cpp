// The hero chooser forgets its choice when the game starts over.
#include "heroes/CharacterChooser.h"
#include "state/StateHooks.h"

namespace qm {

void registerHeroHooks(StateHooks& h) {
    h.startsOver.push_back([](Engine&) { CharacterChooser::choosen = 0; });
}

}  // namespace qm
