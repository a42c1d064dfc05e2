// Compiled with the state layer's include path by the layers.state_includes_no_subsystem
// test, which expects it to fail: the shared values know no subsystem above them.
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"

int probe() {
    return qm::PearlShopUi::clickEarningPearlYuzde + qm::GameManager::_Level;
}
