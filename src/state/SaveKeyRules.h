#pragma once
// What a save may hold under the game's own keys: the type each key is stored with and the
// range its value stays in. An imported copy is checked against these before it replaces
// the player's save.
#include <string>

#include "platform/device/SaveFiles.h"
#include "platform/store/SaveStore.h"

namespace qm {

class SaveKeyRules {
public:
    // "" when the value is one the game could have stored under key, else the fault.
    // Keys the game does not know are left to the store's own checks.
    static std::string problem(const std::string& key, SaveStore::Type type,
                               const std::string& value);
    // The rules with the keys every started game holds.
    static SaveRules rules();
};

}  // namespace qm
