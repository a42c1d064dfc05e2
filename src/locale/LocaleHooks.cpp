// The sound player and the language table behind the shared rules: a new game's music goes
// on, a click sounds, a key reads in the player's language; a wiped game asks for a name.
#include "locale/Lang.h"
#include "locale/NameSettingS.h"
#include "locale/SoundManager.h"
#include "platform/ui/AudioSource.h"
#include "state/StateHooks.h"

namespace qm {

void registerLocaleHooks(StateHooks& h) {
    h.gameStarts.push_back([](Engine&) {
        if (SoundManager::instance && SoundManager::instance->musicSource)
            SoundManager::instance->musicSource->unPause();
    });
    h.playSfx = [](const AudioClip& clip) {
        if (SoundManager::instance) SoundManager::instance->RandomizeSfx({clip});
    };
    h.translate = [](Engine& e, const std::string& key) { return Lang::Get(e)->text(key); };
    h.resets.push_back([](Engine&) { NameSettingS::NameYazildiForGuide = true; });
}

}  // namespace qm
