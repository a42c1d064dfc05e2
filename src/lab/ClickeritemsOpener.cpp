#include "lab/ClickeritemsOpener.h"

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

std::string ClickeritemsOpener::expText(int64_t exp) {
    std::string dotted = ExtensionMethod::formatStringWithDot(std::to_string(exp));
    if (exp <= 1000000) return "Exp per tap : " + dotted;
    const char* unit = exp > 1000000000000LL ? " T" : exp > 1000000000 ? " B" : " M";
    return "Exp per tap : " + dotted.substr(0, 5) + unit;
}

void ClickeritemsOpener::update(float) {
    if (Player::GuideDone == 1 && _rect) {
        const int k = GameManager::clickerShopNum;
        const int rows = static_cast<int>(_rect->childCount());
        if (k == rows && !kasmaonle) {
            startRoutine(FullList(k));
            kasmaonle = true;
        }
        if (k < rows && !_rect->child(static_cast<size_t>(k))->activeSelf()) startRoutine(Open(k));
    }
    if (_coinpertap)
        _coinpertap->text = "Coin per tap : " +
                            ShortScaleString::parseDouble(GameManager::ClickerEarnings, 3, 1000000);
    if (_xpperclick) _xpperclick->text = expText(GameManager::_ClickExp);
}

Routine ClickeritemsOpener::Open(int k) {
    co_await wait(0.2);
    for (int i = k; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, k * kRowStep + 140};
        if (GameObject* row = _rect->child(static_cast<size_t>(i))) row->setActive(true);
    }
    co_await wait(0.1);
}

Routine ClickeritemsOpener::FullList(int k) {
    for (int i = k - 1; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, k * kRowStep + 50};
        if (GameObject* row = _rect->child(static_cast<size_t>(i))) row->setActive(true);
    }
    co_await wait(0.1);
}

}  // namespace qm
