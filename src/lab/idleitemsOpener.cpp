#include "lab/idleitemsOpener.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"

namespace qm {

namespace {
constexpr float kRowStep = 128.5f;
}

std::string idleitemsOpener::craftText(int64_t craft) {
    std::string dotted = ExtensionMethod::formatStringWithDot(std::to_string(craft));
    if (craft <= 1000000) return "Craft Power : " + dotted;
    return "Craft Power : " + dotted.substr(0, 5) + (craft > 1000000000 ? " B" : " M");
}

void idleitemsOpener::update(float) {
    if (Player::GuideDone == 1 && _rect) {
        const int k = GameManager::idleShopNum;
        const int rows = static_cast<int>(_rect->childCount());
        if (k == rows && !kasmaonle) {
            startRoutine(FullList(k));
            kasmaonle = true;
        }
        if (k < rows && !_rect->child(static_cast<size_t>(k))->activeSelf()) startRoutine(Open(k));
    }
    if (_craftpoint) _craftpoint->text = craftText(Player::GenelYaraticilik);
    if (_coinspersecond)
        _coinspersecond->text = "Coins per second : " + ShortScaleString::parseDouble(
                                                            GameManager::_SecondlyCash, 3, 1000000);
}

Routine idleitemsOpener::Open(int k) {
    co_await wait(0.2);
    for (int i = k; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, k * kRowStep + 140};
        if (GameObject* row = _rect->child(static_cast<size_t>(i))) row->setActive(true);
    }
    co_await wait(0.1);
}

Routine idleitemsOpener::FullList(int k) {
    for (int i = k - 1; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, k * kRowStep + 50};
        if (GameObject* row = _rect->child(static_cast<size_t>(i))) row->setActive(true);
    }
    co_await wait(0.1);
}

}  // namespace qm
