// The screens' flags the shared rules touch: the lab's background, the level-up effect of
// the top bar, and the guide's step when the game starts over.
#include "state/StateHooks.h"
#include "ui/BackgroundAktif.h"
#include "ui/GuidesScript.h"
#include "ui/TopCanvasPlus.h"

namespace qm {

void registerUiHooks(StateHooks& h) {
    h.gameStarts.push_back([](Engine&) { BackgroundAktif::Aktif = false; });
    h.levelUps.push_back([](Engine&) { TopCanvasPlus::LevelPlusEffect = true; });
    h.startsOver.push_back([](Engine&) { GuidesScript::bulunannokta = 1; });
}

}  // namespace qm
