/*
 * Ties a gem colour to its live balance and to the store key of that balance; a spender changes
 * the reference from gemBalance and then saves it under gemKey, so both switches must agree.
 */
#pragma once
// The player's crystals and diamonds by colour, with their store keys.
#include <cstdint>

#include "state/GameManager.h"
#include "state/Player.h"

namespace qm {

// The order is saved: a diamond purchase stores the colour as its number, Crystal 0 to Purple 3.
enum class Gem { Crystal, Green, Blue, Purple };

inline int32_t& gemBalance(Gem g) {
    switch (g) {
        case Gem::Crystal:
            return GameManager::_Crystal;
        case Gem::Green:
            return Player::yesilOz;
        case Gem::Blue:
            return Player::maviOz;
        case Gem::Purple:
            break;
    }
    return Player::morOz;
}

inline const char* gemKey(Gem g) {
    switch (g) {
        case Gem::Crystal:
            return "CRYSTAL";
        case Gem::Green:
            return "YesilOz";
        case Gem::Blue:
            return "MaviOz";
        case Gem::Purple:
            break;
    }
    return "MorOz";
}

}  // namespace qm
