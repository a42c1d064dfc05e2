#include "scenes/Scenes.h"

namespace qm {

void registerOfficeResources(Engine&, const GameContent&) {}
void buildOfficeScreen(Engine&, GameObject*, const GameContent&) {}

}  // namespace qm
