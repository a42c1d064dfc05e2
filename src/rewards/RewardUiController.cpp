/*
 * Runs the gift from the first tap to the payout. lamaclicker adds points, update moves the bar
 * towards them, and a full bar starts CRPlayRewardAnim, which plays the opening, pays and clears
 * the points. isRewarding blocks a second start and a close during the opening. lamacheck then
 * stops update until the panel is closed or enabled again.
 */
#include "rewards/RewardUiController.h"

#include <algorithm>

#include "locale/SoundManager.h"
#include "platform/daily/DailyRewardTimer.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/Stored.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {
void show(GameObject* o, bool on) {
    // Skips the call when the state already fits, so repeated calls do not switch the object
    // again.
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void RewardUiController::awake() {
    show(sunburst, true);
    if (_lama) {
        _lama->setMaxValue(100);
        _lama->setValue(0);
    }
    show(_effects, false);
    lamaclickpoint = 0;
    show(congratsText, false);
}

void RewardUiController::onEnable() {
    // lamaclickpoint stays: taps of an unfinished opening still count.
    lamacheck = false;
    show(congratsText, false);
    if (_lama) _lama->setValue(0);
    show(animatedGiftBox, true);
    show(reward, false);
    show(_effects, false);
}

void RewardUiController::lamaclicker() {
    // The bar ends at 100: 33 taps give 99, and the 34th gives 102 and fills it.
    lamaclickpoint += 3;
    // Starts from 1 and not from the current scale, so the size does not build up over quick taps;
    // ScaleBack restores it after 0.1 s.
    clickscale = smoothDamp(1, 1.2f, _ref, engine().deltaTime() * 3, engine().deltaTime());
    if (_lama) _lama->gameObject().rect().localScale = {clickscale, clickscale};
    startRoutine(ScaleBack());
}

Routine RewardUiController::ScaleBack() {
    co_await wait(0.1);
    if (_lama) _lama->gameObject().rect().localScale = {1, 1};
}

void RewardUiController::update(float dt) {
    if (lamacheck || !_lama) return;
    const float v = _lama->value();
    const float step = 15 * dt;
    // The bar moves 15 units a second either way and stops at the target. With v at 20, 30 points
    // and dt 0.1 it goes to 21.5; an empty bar needs about 6.7 s to fill, however fast the taps
    // come.
    _lama->setValue(v < lamaclickpoint ? std::min(v + step, lamaclickpoint)
                                       : std::max(v - step, lamaclickpoint));
    // The bar stays full during the opening; without isRewarding later frames would start more
    // payouts.
    if (_lama->value() >= _lama->maxValue() && !isRewarding) {
        DailyRewardTimer* t = engine().daily();
        const int lo = t ? t->minRewardValue() : 0;
        const int hi = t ? t->maxRewardValue() : 0;
        // The + 1 keeps hi itself within the draw. Without a daily timer both limits are 0.
        startRoutine(CRPlayRewardAnim(engine().random().range(lo, hi + 1)));
    }
}

Routine RewardUiController::CRPlayRewardAnim(int32_t rewardValue) {
    isRewarding = true;
    show(congratsText, false);
    show(reward, false);
    show(animatedGiftBox, true);
    Random& rnd = engine().random();
    double started = engine().time();
    // With 0.07 s between jolts, 0.1 s leaves room for about two.
    while (engine().time() - started < 0.1) {
        if (animatedGiftBox) {
            RectTransform& r = animatedGiftBox->rect();
            // Drawn in either case, so reduced motion leaves every later draw the same.
            const float rot = rnd.range(-10.0f, 10.0f);
            const Vec2 scale{rnd.range(1.5f, 2.0f), rnd.range(1.5f, 2.0f)};
            const bool still = engine().display().reduceMotion;
            r.rotation = still ? 0 : rot;
            r.localScale = still ? Vec2{1.75f, 1.75f} : scale;
        }
        co_await wait(0.07);
    }
    started = engine().time();
    const Vec2 kept = animatedGiftBox ? animatedGiftBox->rect().localScale : Vec2{1, 1};
    while (engine().time() - started < 0.15) {
        // The loop ends at 0.15 s but divides by 0.2, so f stays below 0.75: a box at 1.75 grows
        // to about 15.4, not to 20, before it is hidden.
        const float f = static_cast<float>((engine().time() - started) / 0.2);
        // With reduced motion the box stays its size instead of bursting towards the player.
        const Vec2 to = engine().display().reduceMotion ? kept : Vec2{20, 20};
        if (animatedGiftBox) animatedGiftBox->rect().localScale = lerp(kept, to, f);
        co_await nextFrame();
    }
    show(animatedGiftBox, false);
    show(_effects, true);
    show(reward, true);
    SoundManager::play(engine(), _win);
    // Multiplied as unsigned because signed overflow is undefined. A draw of 50 at level 12 pays
    // 600.
    const int32_t amount = static_cast<int32_t>(static_cast<uint32_t>(rewardValue) *
                                                static_cast<uint32_t>(GameManager::_Level));
    if (rewardText) rewardText->text = "$" + std::to_string(amount);
    Casher();
    {
        // The next interval starts with the payout, in the same commit: a game closed
        // during the opening keeps its gift rather than losing it.
        SaveStore& s = engine().save();
        SaveStore::Transaction action(s);
        if (DailyRewardTimer* t = engine().daily()) t->resetNextRewardTime();
        GameManager::_Para += amount;
        storeDouble(s, "YeniPara", GameManager::_Para);
    }
    // The money is already stored; the waits from here are for show, and Close stays refused until
    // they end.
    co_await wait(0.2);
    show(congratsText, true);
    co_await wait(3);
    lamaclickpoint = 0;
    isRewarding = false;
    // With the points at zero, update would drain the bar in view; this holds it full until Close
    // or onEnable.
    lamacheck = true;
}

void RewardUiController::Casher() {
    GameObject* fx = engine().instantiate("Effect/EarnedLama", &gameObject());
    _CashEff = fx;
    // A missing effect ends only the effect: the payout follows in the caller.
    if (!fx) return;
    fx->rect().localScale = {1, 1};
    // Just below the panel's centre, where the gift burst.
    const Rect r = gameObject().worldRect();
    fx->setWorldPosition({r.x + r.w / 2, r.y + r.h / 2 - 61});
}

void RewardUiController::Close() {
    // Hiding the panel now would cut into the opening, so the tap is dropped.
    if (isRewarding) return;
    lamacheck = false;
    gameObject().setActive(false);
    if (_lama) _lama->setValue(0);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
