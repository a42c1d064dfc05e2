// The lab sets its decorations up again when the game starts over.
#include "lab/itemSahneAyarlamasi.h"
#include "state/StateHooks.h"

namespace qm {

void registerLabHooks(StateHooks& h) {
    h.startsOver.push_back([](Engine&) { itemSahneAyarlamasi::baslangic = false; });
}

}  // namespace qm
