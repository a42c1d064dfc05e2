#pragma once
// What the other subsystems add to the shared rules kept here: the terms of the tap's pay,
// the sound of a click, the text of a key, and what they clear when a game starts, levels up,
// is wiped or starts over. Each subsystem sets its part in its <Subsystem>Hooks.cpp (as it
// registers its statics and boot loaders), so this layer includes none of them. A part no
// subsystem set adds nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

class Engine;
struct AudioClip;

class StateHooks {
public:
    using Event = std::function<void(Engine&)>;
    // The hooks of the whole game.
    static StateHooks& all();

    // Tap pay: (e + e/100 * pearl percent + e/100 * shop percent) * bonus * (power-up + 1);
    // the experience of a tap is doubled the same way by its own power-up.
    std::function<int32_t()> tapPearlPercent = [] { return 0; };
    std::function<int32_t()> tapBonus = [] { return 1; };
    std::function<int32_t()> tapPowerUp = [] { return 0; };
    std::function<int32_t()> expPowerUp = [] { return 0; };
    // Percent added to the reputation a level-up pays.
    std::function<int32_t()> reputationPearlPercent = [] { return 0; };
    // A click's sound, through the game's sound player.
    std::function<void(const AudioClip&)> playSfx = [](const AudioClip&) {};
    // The text of a key in the player's language.
    std::function<std::string(Engine&, const std::string&)> translate =
        [](Engine&, const std::string& key) { return key; };

    // The lab's game manager starts (a new scene).
    std::vector<Event> gameStarts;
    // The player reached a new level.
    std::vector<Event> levelUps;
    // The save was wiped and the kept values written.
    std::vector<Event> resets;
    // The game starts over from its first screen.
    std::vector<Event> startsOver;

    static void run(const std::vector<Event>& events, Engine& e) {
        for (const Event& fn : events) fn(e);
    }
};

}  // namespace qm
