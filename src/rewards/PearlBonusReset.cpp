#include "rewards/PearlBonusReset.h"

#include "platform/engine/Engine.h"
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"

namespace qm {

void PearlBonusReset::start() {
    startRoutine(ResetNow());
}

Routine PearlBonusReset::ResetNow() {
    _toparea = engine().find("TopCanvas", false);
    co_await wait(0.1);
    if (_toparea.get()) engine().destroy(_toparea.get());
    _toparea = nullptr;
    // The pearls, the reputation and the diamond were stored together by the confirmation;
    // only the log lines and the pace of the reset are left here.
    engine().log().write(std::to_string(PearlShopUi::alinacakPearl) + " alinacak");
    PearlShopUi::alinacakPearl = 0;
    engine().log().write(std::to_string(GameManager::_Pearl));
    co_await wait(0.01);
    co_await wait(2.9);
    engine().loadSceneAsync("StartScene");
}

}  // namespace qm
