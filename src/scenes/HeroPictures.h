#pragma once
// Pictures of the heroes and helpers, composed of shapes so they draw headless too. Each
// picture fills the object it is put under, whatever its size.
#include <string>

#include "platform/engine/Engine.h"

namespace qm {

// Tag of the hero pictures' images; the hero list turns them black for a silhouette.
inline constexpr const char* kHeroImageTag = "CharacterRentimg";

// A whole hero (model) or only the head, for hero number n.
GameObject* paintHero(Engine& e, GameObject* parent, int n, bool headOnly);
// A helper's head by head number (1, 2, 4, 5, 6, 8, 9, 10, 12).
GameObject* paintHelperHead(Engine& e, GameObject* parent, int head);

// Registers "Herolar/karakter" + n, "heads/hero/karakter" + n and "heads/yardimci/" + k.
void registerHeroPictures(Engine& e);

}  // namespace qm
