/*
 * Runs one buy-then-upgrade row for whichever shop supplies rules_. awake() settles the price and
 * the step, start() loads the rest and shows it, and afterwards update() keeps the buttons in line
 * with the cash and repeats upgrades during a hold. Satinal() and Upgradeit() change the row and
 * the shared GameManager totals together, then save both.
 */
#include "lab/LabItemShop.h"

#include "locale/AudioManager.h"
#include "locale/Lang.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldRepeat.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
std::string money(double v) {
    return ShortScaleString::parseDouble(v, 3, 1000000);
}
}  // namespace

void LabItemShop::awake() {
    itemnum = gameObject().siblingIndex();
    if (itemnum < 1) return;  // row 0 keeps its editor values
    SaveStore& s = engine().save();
    // A bought row reads back the price it was bought at; an unbought one derives it from the last
    // price paid in this shop. With a last price of 100 and a priceAdd of 2, row 3 costs 100 * (3
    // + 2) = 500.
    if (s.getInt(key(rules_.bought)) == 1) {
        starterFiyat = loadDouble(s, key(rules_.starterPrice));
        starterCoins = loadDouble(s, key(rules_.starterCoins));
    } else {
        const double p = *rules_.lastPrice;
        starterFiyat = p * (itemnum + rules_.priceAdd);
        starterCoins = p / rules_.coinsDiv * (itemnum + rules_.coinsAdd) + rules_.coinsConst;
    }
    starterGain = rules_.gainStep * (itemnum + 1);
}

void LabItemShop::start() {
    lang_ = Lang::Get(engine());
    SaveStore& s = engine().save();
    if (!s.exists(key(rules_.bought))) s.setInt(key(rules_.bought), 0);
    satinalindi = s.getInt(key(rules_.bought)) != 0;
    if (satinalindi) {
        gained = loadDouble(s, key(rules_.gained));
        Coins = loadDouble(s, key(rules_.coins));
        CashUpgrade = loadDouble(s, key(rules_.upgradeCost));
    } else {
        CashUpgrade = rules_.firstUpgradeCost;
        Coins = gained = 0;
    }
    if (s.exists(key(rules_.level)))
        UpgradeKac = s.getInt(key(rules_.level));
    else
        s.setInt(key(rules_.level), 0);
    if (_Upg) _Upg->setActive(satinalindi);
    if (_Buy) _Buy->setActive(!satinalindi);
    Refresh();
    if (_UpgBut) {
        auto* trig = _UpgBut->gameObject().getComponent<PointerTrigger>();
        if (!trig) trig = _UpgBut->gameObject().addComponent<PointerTrigger>();
        trig->onDown.push_back([this] { OnPointerDown(); });
        trig->onUp.push_back([this] { OnPointerUp(); });
    }
}

void LabItemShop::Refresh() {
    if (_totals)
        _totals->text = (lang_ ? lang_ : Lang::make(1))
                            ->format(rules_.totalsText, {money(Coins), money(gained)});
    if (_cashUpgrade) _cashUpgrade->text = "$" + money(CashUpgrade);
    if (_birimUpgrade) _birimUpgrade->text = "+" + money(starterCoins);
    if (_Satinalmafiyati) _Satinalmafiyati->text = "$" + money(starterFiyat);
    if (_upgKac) _upgKac->text = std::to_string(UpgradeKac);
    refreshName(lang_ ? *lang_ : *Lang::make(1));
}

void LabItemShop::Satinal() {
    if (starterFiyat > GameManager::_Para) return;
    SaveStore& s = engine().save();
    // Lives to the end of the function, so payment, item and totals reach the save in one commit.
    SaveStore::Transaction action(s);
    satinalindi = true;
    s.setInt(key(rules_.bought), 1);
    GameManager::_Para -= starterFiyat;
    storeDouble(s, "YeniPara", GameManager::_Para);
    const int64_t step = rules_.gainStep * (itemnum + 1);
    // For row 1 and up awake() already set starterGain to step, so the order matters only to row 0
    // with its editor value. With an editor value of 5 and a step of 2, adding first raises the
    // shop total by 5, adding last by 2; gained rises by 2 either way.
    if (rules_.gainBeforeRecompute) {
        rules_.addTotals(starterCoins, starterGain);
        starterGain = step;
    } else {
        starterGain = step;
        rules_.addTotals(starterCoins, starterGain);
    }
    rules_.storeTotals(s);
    UpgradeKac = 1;
    s.setInt(key(rules_.level), UpgradeKac);
    // The upgrade formula at level 1: a price of 1000 and a first cost of 500 give 1000 + 500 /
    // 250 = 1002.
    CashUpgrade = starterFiyat * 1 + CashUpgrade * 1 / 250;
    storeDouble(s, key(rules_.upgradeCost), CashUpgrade);
    gained += static_cast<double>(starterGain);
    Coins += starterCoins;
    storeDouble(s, key(rules_.gained), gained);
    storeDouble(s, key(rules_.coins), Coins);
    Refresh();
    if (_Buy) _Buy->setActive(false);
    if (_Upg) _Upg->setActive(true);
    // The list opener reads this count, so raising it reveals the next row.
    ++*rules_.bought_count;
    s.setInt(rules_.openBuy, *rules_.bought_count);
    // A pearl bonus of 100 doubles the gain, from 2 to 4.
    GameManager::_Reputation += PearlShopUi::reputationEarningPearlYuzde * 2 / 100 + 2;
    storeLong(s, "reputation", GameManager::_Reputation);
    if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->SatinAl);
    *rules_.lastPrice = starterFiyat;
    storeDouble(s, rules_.lastPriceKey, *rules_.lastPrice);
    // The last price has now moved on to this row's price, so awake() could no longer derive the
    // row's own values from it; they are stored instead.
    storeDouble(s, key(rules_.starterCoins), starterCoins);
    storeDouble(s, key(rules_.starterPrice), starterFiyat);
    if (_upganimEff) {
        _upganimEff->gameObject().setActive(true);
        _upganimEff->setEnabled(true);
    }
}

void LabItemShop::Upgradeit() {
    if (CashUpgrade > GameManager::_Para) return;
    SaveStore::Transaction action(engine().save());
    satinalindi = true;
    GameManager::_Para -= CashUpgrade;
    rules_.addTotals(starterCoins, starterGain);
    // Raised before the cost is worked out, which uses the new level: from a cost of 1002 at price
    // 1000, level 2 costs 1002 * 2 / 250 + 1000 * 2 = 2008.016.
    ++UpgradeKac;
    CashUpgrade = CashUpgrade * UpgradeKac / 250 + starterFiyat * UpgradeKac;
    Coins += starterCoins;
    gained += static_cast<double>(starterGain);
    Refresh();
    ++GameManager::YapilanToplamUpgrade;
    ++*rules_.upgradesDone;
    GameManager::_Reputation += PearlShopUi::reputationEarningPearlYuzde / 100 + 1;
    // Comes after the changes above, since it writes the current values.
    StoreLevel();
    if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->SeriBumb);
    if (_upganimEff) {
        _upganimEff->gameObject().setActive(true);
        _upganimEff->setEnabled(true);
        _upganimEff->play("", 0);
    }
}

void LabItemShop::update(float dt) {
    if (!satinalindi) {
        if (_SatinalBut) _SatinalBut->interactable = starterFiyat <= GameManager::_Para;
        return;
    }
    if (Player::GuideDone != 1) return;
    if (CashUpgrade > GameManager::_Para) {
        if (_UpgBut) _UpgBut->interactable = false;
        return;
    }
    if (_UpgBut) _UpgBut->interactable = true;
    // With the button up the timers are cleared, so a new hold starts counting from zero.
    if (!btnbasildi) {
        btntimer = btntimerCheck = 0;
        return;
    }
    if (holdRepeat(dt, btntimer, btntimerCheck, 0.2f, 0.1f)) Upgradeit();
}

void LabItemShop::OnPointerDown() {
    btnbasildi = true;
}

void LabItemShop::OnPointerUp() {
    btnbasildi = false;
    startRoutine(Release());
}

// Cash, level, price and counters of an upgrade, in one commit: each step of a hold is
// stored whole, so a periodic cash save can never hold a payment without its level.
void LabItemShop::StoreLevel() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    storeDouble(s, "YeniPara", GameManager::_Para);
    rules_.storeTotals(s);
    s.setInt(key(rules_.level), UpgradeKac);
    storeDouble(s, key(rules_.upgradeCost), CashUpgrade);
    storeDouble(s, key(rules_.gained), gained);
    storeDouble(s, key(rules_.coins), Coins);
    s.setInt("YapilanToplamUpgrade", GameManager::YapilanToplamUpgrade);
    s.setInt(rules_.upgradesKey, *rules_.upgradesDone);
    storeLong(s, "reputation", GameManager::_Reputation);
}

// The steps of a hold are already stored; this writes the values once more after the wait. The
// sound plays only if the button is still enabled, that is, when update() last found the next
// upgrade affordable.
Routine LabItemShop::Release() {
    co_await wait(rules_.releaseWait);
    StoreLevel();
    if (_UpgBut && _UpgBut->interactable)
        if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->Bubm);
}

}  // namespace qm
