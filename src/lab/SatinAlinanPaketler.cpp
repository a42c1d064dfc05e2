#include "lab/SatinAlinanPaketler.h"

#include "heroes/MinionsManager.h"
#include "lab/idleEarner.h"
#include "lab/itemSahneAyarlamasi.h"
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
Text* textAt(GameObject& o, size_t i) {
    GameObject* c = o.child(i);
    return c ? c->getComponent<Text>() : nullptr;
}
}  // namespace

void SatinAlinanPaketler::onEnable() {
    GameObject& o = gameObject();
    _basliktext = textAt(o, 0);
    _altyazitext = textAt(o, 1);
    if (GameObject* b = o.child(2)) {
        Satinal = b->getComponent<Button>();
        _fiyattext = b->child(0) ? b->child(0)->getComponent<Text>() : nullptr;
    }
    _PurhasedApps = o.child(5);
    // One binding per card, however often it is enabled.
    if (Satinal && !bound_) {
        Satinal->bind("SatinAlinanPaketler.SatinAlButton", [this] { SatinAlButton(); });
        bound_ = true;
    }
    if (_basliktext) _basliktext->text = baslik;
    if (_altyazitext) _altyazitext->text = Altyazi;
    if (_fiyattext)
        _fiyattext->text =
            minionSayiBool ? "CREATE ONE" : "$" + ShortScaleString::parseDouble(Fiyat, 3, 1000000);
    if (!minionSayiBool) _birimtext = textAt(o, 3);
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
    if (herocraftBool) Birim1 = "+" + std::to_string(HeroCraftDeger) + "% Craft Power";
    if (idlecashBool) Birim1 = "+" + std::to_string(idleCashYuzdeDeger) + "% Idle Earnings";
    if (clickcashBool) Birim1 = "+" + std::to_string(clickCashYuzdeDeger) + "% Click Earnings";
    if (ofisCashBool) Birim1 = "+" + std::to_string(ofisCashYuzdeDeger) + "% Office Earnings";
    if (_birimtext) _birimtext->text = Birim1;
}

bool SatinAlinanPaketler::affordable() const {
    if (minionSayiBool)
        return GameManager::_Crystal >= cristalFiyat && Player::maviOz >= maviDiamondFiyat &&
               Player::yesilOz >= yesilDiamondFiyat && Player::morOz >= morDiamondFiyat;
    return Fiyat <= GameManager::_Para;
}

void SatinAlinanPaketler::update(float) {
    if (Satinal) Satinal->interactable = !alindi && affordable();
}

void SatinAlinanPaketler::play(const AudioClip& clip) {
    if (SoundManager::instance) SoundManager::instance->RandomizeSfx({clip});
}

void SatinAlinanPaketler::SatinAlButton() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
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
    if (int32_t* flag = itemSahneAyarlamasi::flag(programNo)) {
        *flag = 1;
        s.setInt("Shopitem" + std::to_string(programNo), 1);
    }
    s.setInt("AlinanEsyaNo" + std::to_string(programNo), 1);
    if (Satinal) Satinal->interactable = false;
    if (_PurhasedApps) _PurhasedApps->setActive(true);
    alindi = true;
}

}  // namespace qm
