#pragma once
// Texts that components build while the game runs ("LEVEL 3", "HELPER : 2/5"): the current
// table's text for a key, with "{0}", "{1}", ... filled in.
#include <string>
#include <string_view>
#include <vector>

#include "locale/Lang.h"
#include "platform/engine/Engine.h"

namespace qm {

inline std::string say(Engine& e, std::string_view key, const std::vector<std::string>& args = {}) {
    // The table last chosen; reading the stored choice every frame would cost a store read.
    std::shared_ptr<const Lang> l = Lang::currentLang ? Lang::currentLang : Lang::Get(e);
    return l->format(key, args);
}

}  // namespace qm
