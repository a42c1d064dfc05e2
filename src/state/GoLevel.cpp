/*
 * Binds a button, taken from its own object if none was assigned, to a click that plays a sound
 * and then starts loading LevelName.
 */
#include "state/GoLevel.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "state/StateHooks.h"

namespace qm {

void GoLevel::start() {
    _click = AudioClip{"music/click"};
    if (!_btn) _btn = gameObject().getComponent<Button>();
    if (_btn) _btn->bind("GoLevel.Click", [this] { Click(); });
}

void GoLevel::Click() {
    StateHooks::all().playSfx(_click);
    engine().loadSceneAsync(LevelName);
}

}  // namespace qm
