/*
 * Holds the earnings of the offices until the player collects them, and sells higher limits. The
 * amounts are statics that the office cards add to, while this component draws them and moves them
 * to GameManager::_Para. update refreshes the texts and the real fill about three times a second
 * and lets artanslider climb after that fill, which drives the cash pile. CollectCashToplu and
 * Upgrade change the balances and the store together, and CollectEnd later resets what the
 * collection left on screen.
 */
#include "offices/OfisBank.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
const std::string kCashState = "OfisCashAnimation";  // played every frame: not built each time
std::string money(double v) {
    return ShortScaleString::parseDouble(v, 3, 1000000);
}
}  // namespace

float OfisBank::RealFill() const {
    return _collectecashslider ? _collectecashslider->normalized() : 0;
}

void OfisBank::RefreshTexts() {
    if (upgkactext) upgkactext->text = std::to_string(upgkac);
    if (_UpgradeCashgoster) _UpgradeCashgoster->text = "$" + money(UpgradeCash);
}

void OfisBank::PlaySatinAl() {
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    if (_sesmanager && SoundManager::instance)
        SoundManager::instance->RandomizeSfx({_sesmanager->OfisSatinAl});
}

void OfisBank::start() {
    SaveStore& s = engine().save();
    upgkac = s.exists("OfisBankUpgrade") ? s.getInt("OfisBankUpgrade") : 0;
    RefreshTexts();
    // Until an office has been opened kepenk stands in for upgarea; KepenkKaldir swaps the two
    // back.
    if (GameManager::AcilanToplamOfis == 0) {
        if (kepenk) kepenk->setActive(true);
        if (upgarea) upgarea->setActive(false);
    }
}

void OfisBank::onEnable() {
    // Single-precision sliders: both ends scaled down alike.
    if (_collectecashslider) {
        _collectecashslider->setMaxValue(static_cast<float>(MaxCollectMoney * 0.1 / 1e11));
        _collectecashslider->setValue(static_cast<float>(CollectedMoney * 0.1 / 1e11));
    }
    if (sliderfill) sliderfill->fillAmount = RealFill();
    if (_Collectedcashgoster)
        _Collectedcashgoster->text = "$" + money(CollectedMoney) + " / $" + money(MaxCollectMoney);
    // The shown fill starts level with the real one, so opening the panel does not replay the
    // climb.
    artanslider = sliderfill ? sliderfill->fillAmount : 0;
    if (Collecteff2) Collecteff2->gameObject().setActive(false);
    // A collection cut short by hiding the panel must not leave the pile hidden.
    if (_cashyigin) _cashyigin->setBool("collected", false);
}

void OfisBank::update(float dt) {
    parayagmatimer += dt;
    timer += dt;
    if (timer > 0.3f) {
        if (CollectedMoney > 0) {
            if (_Collectedcashgoster)
                _Collectedcashgoster->text =
                    "$" + money(CollectedMoney) + " / $" + money(MaxCollectMoney);
            if (_collectbtn) _collectbtn->interactable = true;
        } else {
            if (_collectbtn) _collectbtn->interactable = false;
            if (_Collectedcashgoster)
                _Collectedcashgoster->text = "$0 / $" + money(MaxCollectMoney);
        }
        if (_collectecashslider) {
            _collectecashslider->setMaxValue(static_cast<float>(MaxCollectMoney * 0.1 / 1e12));
            _collectecashslider->setValue(static_cast<float>(CollectedMoney * 0.1 / 1e12));
        }
        if (sliderfill) sliderfill->fillAmount = RealFill();
        if (speedslider == 100) speedslider = 0.1f;
        timer = 0;
    }
    // The shown fill climbs at artanslider * speedslider + 0.2 per second: at 0.5 with speedslider
    // 2 that is 1.2. The constant 0.2 gets it moving from zero. While it climbs, parayagmatimer
    // stays at 0 and keeps Parayagma from being switched off.
    if (sliderfill && sliderfill->fillAmount > artanslider) {
        parayagmatimer = 0;
        artanslider += dt * (artanslider * speedslider + 0.2f);
    }
    if (_cashyigin) {
        if (_cashyigin->getBool("collected")) {
            if (Parayagma) Parayagma->setActive(false);
        } else {
            // Played anew each frame from artanslider, so the pile follows the shown fill and not
            // its own clock.
            _cashyigin->play(kCashState, artanslider);
            // Zero is left out so that emptying the bank does not start the effect. It goes off
            // once a second has passed with neither a new amount nor a climb.
            if (CollectedMoney != oldcollectmoney && CollectedMoney != 0) {
                if (Parayagma) Parayagma->setActive(true);
                parayagmatimer = 0;
                oldcollectmoney = CollectedMoney;
            } else if (parayagmatimer > 1) {
                if (Parayagma) Parayagma->setActive(false);
            }
        }
    }
    if (_upgbtn) _upgbtn->interactable = UpgradeCash <= GameManager::_Para;
    if (CollectedMoney > MaxCollectMoney) CollectedMoney = MaxCollectMoney;
}

void OfisBank::CollectCashToplu() {
    SaveStore& s = engine().save();
    // Cash and the emptied bank are stored as one action; a save with only the first would let the
    // same money be collected again.
    SaveStore::Transaction action(s);
    GameManager::_Para += CollectedMoney;
    CollectedMoney = 0;
    storeDouble(s, "YeniPara", GameManager::_Para);
    storeDouble(s, "TotalCollectedMoney", CollectedMoney);
    if (_cashyigin) _cashyigin->setBool("collected", true);
    if (Collecteff2) {
        Collecteff2->gameObject().setActive(true);
        // The rate follows the shown fill: half full gives 150. CollectEnd sets artanslider to 0
        // only a second later, so the value is still the one before collecting.
        Collecteff2->rateOverTime = artanslider * 300;
        Collecteff2->emitting = true;
    }
    PlaySatinAl();
    startRoutine(CollectEnd());
}

Routine OfisBank::CollectEnd() {
    co_await wait(1);
    artanslider = 0;
    if (_cashyigin) _cashyigin->setBool("collected", false);
    // Emission stops first and the object is hidden 1.5 seconds later, which leaves particles
    // already in the air time to finish.
    if (Collecteff2) Collecteff2->emitting = false;
    co_await wait(1.5);
    if (Collecteff2) Collecteff2->gameObject().setActive(false);
}

void OfisBank::Upgrade() {
    if (UpgradeCash > GameManager::_Para) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    GameManager::_Para -= UpgradeCash;
    storeDouble(s, "YeniPara", GameManager::_Para);
    upgkac += 1;
    s.setInt("OfisBankUpgrade", upgkac);
    // The price just paid becomes the limit, so this must come before UpgradeCash is replaced.
    // With a stored price of 1000 the limit becomes 1000 and the next price 4000.
    MaxCollectMoney = UpgradeCash;
    storeDouble(s, "MaxCollectedMoney", MaxCollectMoney);
    UpgradeCash = 4 * loadDouble(s, "OfisBankUpgradeCash");
    storeDouble(s, "OfisBankUpgradeCash", UpgradeCash);
    RefreshTexts();
    if (Upgradeeff) {
        Upgradeeff->setActive(true);
        if (auto* a = Upgradeeff->getComponent<Animator>()) a->play("", 0);
    }
    // After an earlier upgrade the old limit was a quarter of the price now paid, so the same
    // money fills a quarter as much: 0.8 becomes 0.2.
    artanslider *= 0.25f;
    PlaySatinAl();
}

void OfisBank::KepenkKaldir() {
    if (kepenk) kepenk->setActive(false);
    if (upgarea) upgarea->setActive(true);
}

}  // namespace qm
