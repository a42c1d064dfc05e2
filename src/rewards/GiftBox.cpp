/*
 * Keeps a gift button in step with the engine's daily timer and gives the reward when it is
 * pressed. refresh polls the timer every frame and updates the widgets, while GrabDailyReward asks
 * the timer again instead of relying on what was drawn. A press that cannot be rewarded shows a
 * panel, which a routine hides two seconds later.
 */
#include "rewards/GiftBox.h"

#include <string>

#include "locale/SoundManager.h"
#include "platform/daily/DailyRewardTimer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/RewardUiController.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void GiftBox::start() {
    refresh();
}

void GiftBox::update(float) {
    refresh();
}

void GiftBox::refresh() {
    DailyRewardTimer* t = engine().daily();
    if (!t || t->disabled()) return;
    // No work is done while the button is hidden; with no button assigned the rest is still
    // refreshed.
    if (dailyRewardBtn && !dailyRewardBtn->gameObject().activeInHierarchy()) return;
    std::string label;
    bool ready = t->canRewardNow();
    if (ready) {
        label = "0";
    } else {
        const long long left = t->timeUntilReward().count();
        // With 1500 seconds left, 1500 / 60 % 60 gives 25; under a minute gives 0.
        label = texts_.format(engine(), "gift.mins", {std::to_string((left / 60) % 60)});
    }
    if (dailyRewardBtnText && dailyRewardBtnText->text != label) dailyRewardBtnText->text = label;
    if (_ready && _ready->activeSelf() != ready) _ready->setActive(ready);
    if (dailyRewardAnimator) dailyRewardAnimator->setBool("ready", ready);
}

void GiftBox::GrabDailyReward() {
    DailyRewardTimer* t = engine().daily();
    if (t && !t->disabled() && t->canRewardNow()) {
        t->getRandomReward();
        if (_ready) _ready->setActive(false);
        if (rewardUI) rewardUI->setActive(true);
        BackgroundAktif::Aktif = true;
        SoundManager::play(engine(), _take);
    } else {
        // A missing or disabled timer ends up here too, not just an early press.
        SoundManager::play(engine(), _Bekle);
        if (rewardtimer) rewardtimer->setActive(true);
        startRoutine(kapattimer());
    }
}

Routine GiftBox::kapattimer() {
    co_await wait(2);
    if (rewardtimer) rewardtimer->setActive(false);
}

void GiftBox::HideRewardUI() {
    if (!rewardUI) return;
    // Hiding goes through the panel's own Close; without that component nothing is closed.
    if (auto* panel = rewardUI->getComponent<RewardUiController>()) panel->Close();
}

}  // namespace qm
