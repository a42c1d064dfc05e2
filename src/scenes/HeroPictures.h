#pragma once
// Pictures of the heroes and helpers, painted from the figures of the art content in each
// hero's own colours, so they draw headless too. Each picture fills the object it is put
// under, whatever its size.
#include <string>

#include "platform/engine/Engine.h"
#include "scenes/ArtContent.h"

namespace qm {

// Tag of the hero pictures' images; the hero list turns them black for a silhouette.
inline constexpr const char* kHeroImageTag = "CharacterRentimg";

// A whole hero (model) or only the head, for hero number n.
GameObject* paintHero(Engine& e, GameObject* parent, const ArtContent& art, int n, bool headOnly);
// A helper's head by head number (1, 2, 4, 5, 6, 8, 9, 10, 12).
GameObject* paintHelperHead(Engine& e, GameObject* parent, const ArtContent& art, int head);

// Registers "Herolar/karakter" + n, "heads/hero/karakter" + n and "heads/yardimci/" + k.
void registerHeroPictures(Engine& e, const ArtContent& art);

}  // namespace qm
