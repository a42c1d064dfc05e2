/*
 * Keeps a single top bar alive across scene loads and refreshes it by polling shared static game
 * values. update adds the frame time to four timers, and each block runs once its own timer passes
 * its limit. awake also calls Stats once, so the counters are filled before the first tick; a
 * duplicate bar destroys itself before that.
 */
#include "ui/TopCanvas.h"

#include <string>

#include "lab/idleEarner.h"
#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void TopCanvas::awake() {
    gameObject().setParent(nullptr);
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    gameObject().markDontDestroyOnLoad();
    Stats();
}

void TopCanvas::onDestroy() {
    // A duplicate destroyed by awake must not clear the pointer to the bar that stays.
    if (instance == this) instance = nullptr;
}

namespace {
void show(Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}
// Flags other than 0 and 1 leave the object as it is.
void showIndicator(GameObject* o, int32_t flag) {
    if (!o) return;
    if (flag == 1 && !o->activeSelf())
        o->setActive(true);
    else if (flag == 0 && o->activeSelf())
        o->setActive(false);
}
}  // namespace

void TopCanvas::Stats() {
    using G = GameManager;
    show(_level, texts_.format(engine(), "top.level", {std::to_string(G::_Level)}));
    if (G::_Reputation < 1)
        show(_reputation, "0");
    else
        show(_reputation,
             ShortScaleString::parseDouble(static_cast<double>(G::_Reputation + 14), 3, 1000000));

    double e = G::ClickerEarnings;
    double i = idleEarner::idlecalculate;
    double q = static_cast<double>(G::_ClickCount / 4);
    // Percentages add up on the base amount and do not compound. With e = 100, bonuses of 10 and
    // 20 percent and q = 2, taps give 130 * 2 + 100 * 2 = 460; with Click10xBonus at 1, a running
    // doubler (1 + 1) makes that 920.
    secondlyhesapla =
        ((e + e / 100 * PearlShopUi::clickEarningPearlYuzde + e / 100 * G::ClickShopKazancYuzdesi) *
             q +
         e * q) *
            RewardBonuses::Click10xBonus * (PowerUpTimers::doubleclickerusing + 1) +
        (i + i / 100 * PearlShopUi::idleEarningPearlYuzde +
         i / 100 * idleEarner::idleShopKazancYuzdesi) *
            RewardBonuses::idle10xBonus * (PowerUpTimers::doubleidleusing + 1);

    show(_crystal, std::to_string(G::_Crystal));
    show(_greendia, std::to_string(Player::yesilOz));
    show(_bluedia, std::to_string(Player::maviOz));
    show(_purpledia, std::to_string(Player::morOz));
    show(_cash, ShortScaleString::parseDouble(G::_Para, 3, 1000000));
    show(_secondlycash,
         secondlyhesapla > 0
             ? texts_.format(engine(), "top.perSecond",
                             {ShortScaleString::parseDouble(secondlyhesapla, 3, 1000000)})
             : "0");
}

void TopCanvas::ExpLevelStaff() {
    using G = GameManager;
    // Experience equal to the maximum does not trigger this. Above it, the surplus is dropped, and
    // at level 4 the new maximum is 10000.
    if (G::_MaxExp < G::_Exp) {
        G::_MaxExp = G::_Level * 2500;
        G::_Exp = 0;
    }
    if (ExpSlider) ExpSlider->setMaxValue(static_cast<float>(G::_MaxExp));
}

void TopCanvas::update(float dt) {
    timer += dt;
    timerPus += dt;
    timerCash += dt;
    timerSave += dt;

    // timerCash is not reset when a coin plays, so a later frame past 1 s with no new coin
    // switches the animation off.
    if (timerCash > 0.2f) {
        if (ClickCoinCollected > 0) {
            if (_cashAnim) {
                _cashAnim->setEnabled(true);
                _cashAnim->play("", 0);
            }
            ClickCoinCollected = 0;
        } else if (timerCash > 1) {
            if (_cashAnim) _cashAnim->setEnabled(false);
            timerCash = 0;
        }
    }
    if (timer > 0.5f) {
        Stats();
        timer = 0;
        ExpLevelStaff();
    }
    // Closes a share of the remaining gap per frame: from 0 towards 100 with dt 0.1, it reaches
    // 30.
    if (ExpSlider)
        ExpSlider->setValue(
            lerp(ExpSlider->value(), static_cast<float>(GameManager::_Exp), dt * 3));
    if (timerPus > 3) {
        showIndicator(_pus1, PowerUpTimers::doubleidleusing);
        showIndicator(_pus2, PowerUpTimers::doubleclickerusing);
        showIndicator(_pus3, PowerUpTimers::doubleofficeusing);
        showIndicator(_pus4, PowerUpTimers::doubleorderusing);
        showIndicator(_pus5, PowerUpTimers::doublelevelusing);
        timerPus = 0;
    }
    // The timer keeps growing while reputation is unchanged, so a change after a quiet spell is
    // saved on the next update.
    if (timerSave > 5 && GameManager::_Reputation != oldrep) {
        storeLong(engine().save(), "reputation", GameManager::_Reputation);
        timerSave = 0;
        oldrep = GameManager::_Reputation;
    }
}

void TopCanvas::OpenShop() {
    if (_eshop) _eshop->setActive(true);
    if (auto* clips = gameObject().getComponent<AudioManager>())
        SoundManager::play(engine(), clips->Click);
    BackgroundAktif::Aktif = true;
}

void TopCanvas::CloseShop() {
    if (_eshop) _eshop->setActive(false);
    if (auto* clips = gameObject().getComponent<AudioManager>())
        SoundManager::play(engine(), clips->Click);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
