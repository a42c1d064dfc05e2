#include "lab/idleitemShop.h"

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

void idleitemShop::awake() {
    itemnum = gameObject().siblingIndex();
    if (itemnum < 1) return;  // row 0 keeps its editor values
    SaveStore& s = engine().save();
    if (s.getInt(key("SatinAlindi")) == 1) {
        starterFiyat = loadDouble(s, key("idlestarterFiyat"));
        starterCoins = loadDouble(s, key("idlestarterCoins"));
    } else {
        const double p = GameManager::idleKayitliSonPara;
        starterFiyat = p * (itemnum + 4);
        starterCoins = p / 500 * (itemnum + 2);
    }
    starterYaraticilik = 3 * itemnum + 3;
}

void idleitemShop::start() {
    SaveStore& s = engine().save();
    if (!s.exists(key("SatinAlindi"))) s.setInt(key("SatinAlindi"), 0);
    satinalindi = s.getInt(key("SatinAlindi")) != 0;
    if (satinalindi) {
        Yaraticilik = loadDouble(s, key("Yaraticilikidleitem"));
        Coins = loadDouble(s, key("COiNSidleitem"));
        CashUpgrade = loadDouble(s, key("CashUpgradeidleitem"));
    } else {
        CashUpgrade = 250;
        Coins = Yaraticilik = 0;
    }
    if (s.exists(key("UpgradeKacidleitem")))
        UpgradeKac = s.getInt(key("UpgradeKacidleitem"));
    else
        s.setInt(key("UpgradeKacidleitem"), 0);
    if (_Upg) _Upg->setActive(satinalindi);
    if (_Buy) _Buy->setActive(!satinalindi);
    Refresh();
    if (_UpgBut) {
        auto* trig = _UpgBut->gameObject().getComponent<PointerTrigger>();
        if (!trig) trig = _UpgBut->gameObject().addComponent<PointerTrigger>();
        trig->onDown.push_back([this] { OnPointerDown(); });
        trig->onUp.push_back([this] { OnPointerUp(); });
    }
    GameObject* fx = gameObject().child(1);
    fx = fx ? fx->child(0) : nullptr;
    fx = fx ? fx->child(0) : nullptr;
    if (fx) _upganimEff = fx->getComponent<Animator>();
}

void idleitemShop::Refresh() {
    if (_coinsANDcraft)
        _coinsANDcraft->text = "Coins : $" + money(Coins) + " / Craft : " + money(Yaraticilik);
    if (_cashUpgrade) _cashUpgrade->text = "$" + money(CashUpgrade);
    if (_birimUpgrade) _birimUpgrade->text = "+" + money(starterCoins);
    if (_Satinalmafiyati) _Satinalmafiyati->text = "$" + money(starterFiyat);
    if (_upgKac) _upgKac->text = std::to_string(UpgradeKac);
}

void idleitemShop::Satinal() {
    if (starterFiyat > GameManager::_Para) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    satinalindi = true;
    s.setInt(key("SatinAlindi"), 1);
    GameManager::_Para -= starterFiyat;
    storeDouble(s, "YeniPara", GameManager::_Para);
    Player::GenelYaraticilik += starterYaraticilik;
    s.setInt("GenelYaraticilikSkill", Player::GenelYaraticilik);
    GameManager::_SecondlyCash += starterCoins;
    storeDouble(s, "SecondlyCash", GameManager::_SecondlyCash);
    starterYaraticilik = 3 * itemnum + 3;
    UpgradeKac = 1;
    s.setInt(key("UpgradeKacidleitem"), UpgradeKac);
    CashUpgrade = starterFiyat * 1 + CashUpgrade * 1 / 250;
    storeDouble(s, key("CashUpgradeidleitem"), CashUpgrade);
    Yaraticilik += starterYaraticilik;
    Coins += starterCoins;
    storeDouble(s, key("Yaraticilikidleitem"), Yaraticilik);
    storeDouble(s, key("COiNSidleitem"), Coins);
    Refresh();
    if (_Buy) _Buy->setActive(false);
    if (_Upg) _Upg->setActive(true);
    ++GameManager::idleShopNum;
    s.setInt("idleitemOpenBuy", GameManager::idleShopNum);
    GameManager::_Reputation += PearlShopUi::reputationEarningPearlYuzde * 2 / 100 + 2;
    storeLong(s, "reputation", GameManager::_Reputation);
    if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->SatinAl);
    GameManager::idleKayitliSonPara = starterFiyat;
    storeDouble(s, "idleKayitliSonParaStr", GameManager::idleKayitliSonPara);
    storeDouble(s, key("idlestarterCoins"), starterCoins);
    storeDouble(s, key("idlestarterFiyat"), starterFiyat);
    if (_upganimEff) {
        _upganimEff->gameObject().setActive(true);
        _upganimEff->setEnabled(true);
    }
}

void idleitemShop::Upgradeit() {
    if (CashUpgrade > GameManager::_Para) return;
    SaveStore::Transaction action(engine().save());
    satinalindi = true;
    GameManager::_Para -= CashUpgrade;
    Player::GenelYaraticilik += starterYaraticilik;
    GameManager::_SecondlyCash += starterCoins;
    ++UpgradeKac;
    CashUpgrade = CashUpgrade * UpgradeKac / 250 + starterFiyat * UpgradeKac;
    Coins += starterCoins;
    Yaraticilik += starterYaraticilik;
    Refresh();
    ++GameManager::YapilanToplamUpgrade;
    ++GameManager::YapilanToplamidleUpgrade;
    GameManager::_Reputation += PearlShopUi::reputationEarningPearlYuzde / 100 + 1;
    StoreLevel();
    if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->SeriBumb);
    if (_upganimEff) {
        _upganimEff->gameObject().setActive(true);
        _upganimEff->setEnabled(true);
        _upganimEff->play("", 0);
    }
}

void idleitemShop::update(float dt) {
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

void idleitemShop::OnPointerDown() {
    btnbasildi = true;
}

void idleitemShop::OnPointerUp() {
    btnbasildi = false;
    startRoutine(Release());
}

// Cash, level, price and counters of an upgrade, in one commit: each step of a hold is
// stored whole, so a periodic cash save can never hold a payment without its level.
void idleitemShop::StoreLevel() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    storeDouble(s, "YeniPara", GameManager::_Para);
    s.setInt("GenelYaraticilikSkill", Player::GenelYaraticilik);
    storeDouble(s, "SecondlyCash", GameManager::_SecondlyCash);
    s.setInt(key("UpgradeKacidleitem"), UpgradeKac);
    storeDouble(s, key("CashUpgradeidleitem"), CashUpgrade);
    storeDouble(s, key("Yaraticilikidleitem"), Yaraticilik);
    storeDouble(s, key("COiNSidleitem"), Coins);
    s.setInt("YapilanToplamUpgrade", GameManager::YapilanToplamUpgrade);
    s.setInt("YapilanToplamidleUpgrade", GameManager::YapilanToplamidleUpgrade);
    storeLong(s, "reputation", GameManager::_Reputation);
}

Routine idleitemShop::Release() {
    co_await wait(0.001);
    StoreLevel();
    if (_UpgBut && _UpgBut->interactable)
        if (auto* c = SoundManager::clips(engine())) SoundManager::play(engine(), c->Bubm);
}

}  // namespace qm
