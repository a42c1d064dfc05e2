#include "scenes/Scenes.h"

namespace qm {

void registerHeroResources(Engine&, const GameContent&) {}
void buildHeroList(Engine&, GameObject*, const GameContent&) {}

}  // namespace qm
