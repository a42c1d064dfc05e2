/*
 * Fills a blueprint card, keeps its button in step with the balances and carries out the purchase.
 * onEnable finds the card's parts by child name and restores the bought state from the save, and
 * start adds the bonus text. A click runs SatinAlButton, which checks and takes the price and then
 * calls Complete to apply the bonuses and mark the card bought. minionSayiBool picks the currency:
 * crystals and diamonds for a minion, cash otherwise.
 */
#include "lab/SatinAlinanPaketler.h"

#include "locale/LangSay.h"

#include "heroes/MinionsManager.h"
#include "lab/idleEarner.h"
#include "lab/itemSahneAyarlamasi.h"
#include "locale/Lang.h"
#include "locale/SoundManager.h"
#include "offices/OfisStatics.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
// A missing object, child or Text component gives null, so callers test the result before writing
// to it.
Text* textAt(GameObject* o, const char* name) {
    GameObject* c = o ? o->findChild(name) : nullptr;
    return c ? c->getComponent<Text>() : nullptr;
}
}  // namespace

void SatinAlinanPaketler::onEnable() {
    GameObject& o = gameObject();
    _basliktext = textAt(&o, "Title");
    _altyazitext = textAt(&o, "Subtitle");
    if (GameObject* b = o.findChild("BuyButton")) {
        Satinal = b->getComponent<Button>();
        _fiyattext = textAt(b, "Price");
    }
    _PurhasedApps = o.findChild("Bought");
    // One binding per card, however often it is enabled.
    if (Satinal && !bound_) {
        Satinal->bind("SatinAlinanPaketler.SatinAlButton", [this] { SatinAlButton(); });
        bound_ = true;
    }
    if (!baslikKey.empty()) baslik = say(engine(), baslikKey);
    if (!AltyaziKey.empty()) Altyazi = say(engine(), AltyaziKey);
    if (_basliktext) _basliktext->text = baslik;
    if (_altyazitext) _altyazitext->text = Altyazi;
    if (_fiyattext)
        _fiyattext->text = minionSayiBool ? Lang::Get(engine())->text("blueprint.createOne")
                                          : "$" + ShortScaleString::parseDouble(Fiyat, 3, 1000000);
    if (!minionSayiBool) _birimtext = textAt(&o, "Bonus");
    // The card's position among its siblings is its identity in the save. Reordering the cards in
    // the scene would hand stored purchases to other cards.
    programNo = o.siblingIndex();
    if (engine().save().getInt("AlinanEsyaNo" + std::to_string(programNo)) == 1) {
        if (Satinal) Satinal->interactable = false;
        if (_PurhasedApps) _PurhasedApps->setActive(true);
        alindi = true;
    } else if (_PurhasedApps) {
        _PurhasedApps->setActive(false);
    }
}

void SatinAlinanPaketler::start() {
    if (minionSayiBool) return;
    // The last bonus set wins the text.
    auto lang = Lang::Get(engine());
    // If a card sets both the craft and the office bonus, only the office line is shown, though
    // Complete applies both.
    auto bonus = [&](const char* key, int32_t v) {
        Birim1 = lang->format(key, {std::to_string(v)});
    };
    if (herocraftBool) bonus("blueprint.craftBonus", HeroCraftDeger);
    if (idlecashBool) bonus("blueprint.idleBonus", idleCashYuzdeDeger);
    if (clickcashBool) bonus("blueprint.clickBonus", clickCashYuzdeDeger);
    if (ofisCashBool) bonus("blueprint.officeBonus", ofisCashYuzdeDeger);
    if (_birimtext) _birimtext->text = Birim1;
}

bool SatinAlinanPaketler::affordable() const {
    // All four balances must cover their price; a price of 0 is met by any balance that is not
    // negative.
    if (minionSayiBool)
        return GameManager::_Crystal >= cristalFiyat && Player::maviOz >= maviDiamondFiyat &&
               Player::yesilOz >= yesilDiamondFiyat && Player::morOz >= morDiamondFiyat;
    return Fiyat <= GameManager::_Para;
}

void SatinAlinanPaketler::update(float) {
    // This overwrites the button state every frame, so alindi is what keeps a bought card
    // disabled.
    if (Satinal) Satinal->interactable = !alindi && affordable();
}

void SatinAlinanPaketler::play(const AudioClip& clip) {
    if (SoundManager::instance) SoundManager::instance->RandomizeSfx({clip});
}

void SatinAlinanPaketler::SatinAlButton() {
    SaveStore& s = engine().save();
    // Opened before anything is deducted and held until return, so the price and the writes made
    // by Complete fall inside the same transaction scope.
    SaveStore::Transaction action(s);
    // Checked again at the click, because the balances may have changed since the last update.
    if (alindi || !affordable()) {
        play(_problem);
        return;
    }
    if (minionSayiBool) {
        GameManager::_Crystal -= cristalFiyat;
        Player::maviOz -= maviDiamondFiyat;
        Player::yesilOz -= yesilDiamondFiyat;
        Player::morOz -= morDiamondFiyat;
        s.setInt("CRYSTAL", GameManager::_Crystal);
        s.setInt("MaviOz", Player::maviOz);
        s.setInt("MorOz", Player::morOz);
        s.setInt("YesilOz", Player::yesilOz);
        Complete();
        play(_harcama);
        ++MinionsManager::MinionsSayisi;
        s.setInt("TotalMinions", MinionsManager::MinionsSayisi);
        return;
    }
    GameManager::_Para -= Fiyat;
    // Stored together with the purchase and not left to idleEarner's 30-second save; otherwise
    // quitting in between could keep the item and bring back the old cash.
    storeDouble(s, "YeniPara", GameManager::_Para);
    Complete();
    play(_harcama);
}

void SatinAlinanPaketler::Complete() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    if (herocraftBool) {
        // An absolute amount, though the card says "%".
        Player::GenelYaraticilik += HeroCraftDeger;
        s.setInt("GenelYaraticilikSkill", Player::GenelYaraticilik);
    }
    if (idlecashBool) {
        // Percentages add up and do not compound: 10 and then 5 give 15, which
        // idleEarner::tickAmount applies to the base income.
        idleEarner::idleShopKazancYuzdesi += idleCashYuzdeDeger;
        s.setInt("idleShopKazancYuzdesi", idleEarner::idleShopKazancYuzdesi);
    }
    if (clickcashBool) {
        GameManager::ClickShopKazancYuzdesi += clickCashYuzdeDeger;
        s.setInt("ClickShopKazancYuzdesi", GameManager::ClickShopKazancYuzdesi);
    }
    if (ofisCashBool) {
        OfisStatics::OfisShopKazancYuzdesi += ofisCashYuzdeDeger;
        s.setInt("OfisShopKazancYuzdesi", OfisStatics::OfisShopKazancYuzdesi);
    }
    // Card numbers outside 1 to 19 have no decoration and get null here; they save only the bought
    // mark below.
    if (int32_t* flag = itemSahneAyarlamasi::flag(programNo)) {
        *flag = 1;
        s.setInt("Shopitem" + std::to_string(programNo), 1);
    }
    s.setInt("AlinanEsyaNo" + std::to_string(programNo), 1);
    if (Satinal) Satinal->interactable = false;
    if (_PurhasedApps) _PurhasedApps->setActive(true);
    // From here on update keeps the button off and SatinAlButton refuses another purchase.
    alindi = true;
}

}  // namespace qm
