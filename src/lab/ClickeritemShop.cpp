#include "lab/ClickeritemShop.h"

#include "locale/AudioManager.h"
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

void ClickeritemShop::awake() {
    itemnum = gameObject().siblingIndex();
    if (itemnum < 1) return;  // row 0 keeps its editor values
    SaveStore& s = engine().save();
    if (s.getInt(key("SatinAlindiClicker")) == 1) {
        starterFiyat = loadDouble(s, key("clickerstarterFiyat"));
        starterCoins = loadDouble(s, key("clickerstarterCoins"));
    } else {
        const double p = GameManager::clickerKayitliSonPara;
        starterFiyat = p * (itemnum + 2);
        starterCoins = p / 960 * itemnum + 1;
    }
    starterExp = 7 * itemnum + 7;
}

void ClickeritemShop::start() {
    SaveStore& s = engine().save();
    if (!s.exists(key("SatinAlindiClicker"))) s.setInt(key("SatinAlindiClicker"), 0);
    satinalindi = s.getInt(key("SatinAlindiClicker")) != 0;
    if (satinalindi) {
        Exp = loadDouble(s, key("EXPidleitem"));
        Coins = loadDouble(s, key("COiNSclickeritem"));
        CashUpgrade = loadDouble(s, key("CashUpgradeClickeritem"));
    } else {
        CashUpgrade = 200;
        Coins = Exp = 0;
    }
    if (s.exists(key("UpgradeKacClickeritem")))
        UpgradeKac = s.getInt(key("UpgradeKacClickeritem"));
    else
        s.setInt(key("UpgradeKacClickeritem"), 0);
    if (_Upg) _Upg->setActive(satinalindi);
    if (_Buy) _Buy->setActive(!satinalindi);
    Refresh();
    if (_UpgBut) {
        auto* trig = _UpgBut->gameObject().getComponent<PointerTrigger>();
        if (!trig) trig = _UpgBut->gameObject().addComponent<PointerTrigger>();
        trig->onDown.push_back([this] { OnPointerDown(); });
        trig->onUp.push_back([this] { OnPointerUp(); });
    }
    GameObject* fx = gameObject().child(0);
    fx = fx ? fx->child(0) : nullptr;
    if (fx) _upganimEff = fx->getComponent<Animator>();
}

void ClickeritemShop::Refresh() {
    if (_coinsANDcombat)
        _coinsANDcombat->text = "Tap Coins : $" + money(Coins) + " / Tap Exp : " + money(Exp);
    if (_cashUpgrade) _cashUpgrade->text = "$" + money(CashUpgrade);
    if (_birimUpgrade) _birimUpgrade->text = "+" + money(starterCoins);
    if (_Satinalmafiyati) _Satinalmafiyati->text = "$" + money(starterFiyat);
    if (_upgKac) _upgKac->text = std::to_string(UpgradeKac);
    if (_isim) _isim->text = isim;
}

void ClickeritemShop::Satinal() {
    if (starterFiyat > GameManager::_Para) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    satinalindi = true;
    s.setInt(key("SatinAlindiClicker"), 1);
    GameManager::_Para -= starterFiyat;
    storeDouble(s, "YeniPara", GameManager::_Para);
    GameManager::ClickerEarnings += starterCoins;
    storeDouble(s, "ClickerCash", GameManager::ClickerEarnings);
    starterExp = 7 * itemnum + 7;
    GameManager::_ClickExp += starterExp;
    storeLong(s, "ClickExp", GameManager::_ClickExp);
    UpgradeKac = 1;
    s.setInt(key("UpgradeKacClickeritem"), UpgradeKac);
    CashUpgrade = starterFiyat * 1 + CashUpgrade * 1 / 250;
    storeDouble(s, key("CashUpgradeClickeritem"), CashUpgrade);
    Exp += static_cast<double>(starterExp);
    Coins += starterCoins;
    storeDouble(s, key("EXPidleitem"), Exp);
    storeDouble(s, key("COiNSclickeritem"), Coins);
    Refresh();
    if (_Buy) _Buy->setActive(false);
    if (_Upg) _Upg->setActive(true);
    ++GameManager::clickerShopNum;
    s.setInt("ClickeritemOpenBuy", GameManager::clickerShopNum);
    GameManager::_Reputation += PearlShopUi::reputationEarningPearlYuzde * 2 / 100 + 2;
    storeLong(s, "reputation", GameManager::_Reputation);
    if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->SatinAl);
    GameManager::clickerKayitliSonPara = starterFiyat;
    storeDouble(s, "clickerKayitliSonParaStr", GameManager::clickerKayitliSonPara);
    storeDouble(s, key("clickerstarterCoins"), starterCoins);
    storeDouble(s, key("clickerstarterFiyat"), starterFiyat);
    if (_upganimEff) {
        _upganimEff->gameObject().setActive(true);
        _upganimEff->setEnabled(true);
    }
}

void ClickeritemShop::Upgradeit() {
    if (CashUpgrade > GameManager::_Para) return;
    SaveStore::Transaction action(engine().save());
    satinalindi = true;
    GameManager::_Para -= CashUpgrade;
    GameManager::ClickerEarnings += starterCoins;
    GameManager::_ClickExp += starterExp;
    ++UpgradeKac;
    CashUpgrade = CashUpgrade * UpgradeKac / 250 + starterFiyat * UpgradeKac;
    Coins += starterCoins;
    Exp += static_cast<double>(starterExp);
    Refresh();
    ++GameManager::YapilanToplamUpgrade;
    ++GameManager::YapilanToplamClickerUpgrade;
    GameManager::_Reputation += PearlShopUi::reputationEarningPearlYuzde / 100 + 1;
    StoreLevel();
    if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->SeriBumb);
    if (_upganimEff) {
        _upganimEff->gameObject().setActive(true);
        _upganimEff->setEnabled(true);
        _upganimEff->play("", 0);
    }
}

void ClickeritemShop::update(float dt) {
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
    if (!btnbasildi) {
        btntimer = btntimerCheck = 0;
        return;
    }
    if (holdRepeat(dt, btntimer, btntimerCheck, 0.2f, 0.1f)) Upgradeit();
}

void ClickeritemShop::OnPointerDown() {
    btnbasildi = true;
}

void ClickeritemShop::OnPointerUp() {
    btnbasildi = false;
    startRoutine(Release());
}

// Cash, level, price and counters of an upgrade, in one commit: each step of a hold is
// stored whole, so a periodic cash save can never hold a payment without its level.
void ClickeritemShop::StoreLevel() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    storeDouble(s, "YeniPara", GameManager::_Para);
    storeDouble(s, "ClickerCash", GameManager::ClickerEarnings);
    storeLong(s, "ClickExp", GameManager::_ClickExp);
    s.setInt(key("UpgradeKacClickeritem"), UpgradeKac);
    storeDouble(s, key("CashUpgradeClickeritem"), CashUpgrade);
    storeDouble(s, key("EXPidleitem"), Exp);
    storeDouble(s, key("COiNSclickeritem"), Coins);
    s.setInt("YapilanToplamUpgrade", GameManager::YapilanToplamUpgrade);
    s.setInt("YapilanToplamClickerUpgrade", GameManager::YapilanToplamClickerUpgrade);
    storeLong(s, "reputation", GameManager::_Reputation);
}

Routine ClickeritemShop::Release() {
    co_await wait(0.01);
    StoreLevel();
    if (_UpgBut && _UpgBut->interactable)
        if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->Bubm);
}

}  // namespace qm
