#include "scenes/Scenes.h"

namespace qm {

void registerLabResources(Engine&, const GameContent&) {}
void buildLabView(Engine&, GameObject*, const GameContent&) {}
void buildIdleShop(Engine&, GameObject*, const GameContent&) {}
void buildClickerShop(Engine&, GameObject*, const GameContent&) {}
void buildBlueprintShop(Engine&, GameObject*, const GameContent&) {}

}  // namespace qm
