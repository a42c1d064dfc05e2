#include "heroes/HeroRentEpic.h"

#include "heroes/HeroNumbers.h"
#include "heroes/HeroSound.h"
#include "locale/LangSay.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

void HeroRentEpic::start() {
    if (bound_) return;
    bound_ = true;
    // One pair of operations per colour flag, as the card was set up.
    if (satinAlbtn) {
        if (Yesiloz)
            satinAlbtn->bind("HeroRentEpic.SatinAlThisYesil", [this] { SatinAlThisYesil(); });
        if (Mavioz) satinAlbtn->bind("HeroRentEpic.SatinAlThisMavi", [this] { SatinAlThisMavi(); });
        if (MorOz) satinAlbtn->bind("HeroRentEpic.SatinAlThisMor", [this] { SatinAlThisMor(); });
    }
    if (upgradebtn) {
        if (Yesiloz)
            upgradebtn->bind("HeroRentEpic.UpgradeThisYesil", [this] { UpgradeThisYesil(); });
        if (Mavioz) upgradebtn->bind("HeroRentEpic.UpgradeThisMavi", [this] { UpgradeThisMavi(); });
        if (MorOz) upgradebtn->bind("HeroRentEpic.UpgradeThisMor", [this] { UpgradeThisMor(); });
    }
}

void HeroRentEpic::onEnable() {
    Load();
}

void HeroRentEpic::Load() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    _anim = gameObject().getComponent<Animator>();
    KarakterNo = gameObject().siblingIndex() + kEpicBase;
    GameManager::SatinAlinanKarakterNo = s.getInt("SatinAlinanKarakter");
    const std::string n = std::to_string(KarakterNo);
    if (s.getInt("SatinAlinmisKarakter" + n) != 0) {
        upgradekac = s.getInt("UpgradeKacKarakter" + n);
        hiz = s.getInt("KarakterHiz" + n);
        AktifKazanci = BaslangicKazanci * upgradekac;
    } else {
        AktifKazanci = BaslangicKazanci;
    }
    storeDouble(s, "AktifKazanciHeroNum" + n, AktifKazanci);
    upgradeCashKac = 1;
    yaratildimi = s.getInt("KarakterYaratilmis" + n) == 1;
    if (s.getInt("SatinAlinmisKarakter" + n) == 0) s.setInt("KarakterHiz" + n, hiz);
    Texts();
}

void HeroRentEpic::Texts() {
    if (_Satinalmafiyati) _Satinalmafiyati->text = std::to_string(fiyat);
    if (_cashUpgrade) _cashUpgrade->text = std::to_string(upgradeCashKac);
    NameAndLevel();
    if (_Heroidlex)
        _Heroidlex->text = "+ " + ShortScaleString::parseDouble(AktifKazanci, 3, 1000000) + "%";
}

void HeroRentEpic::SatinAl(Gem g) {
    using G = GameManager;
    int32_t& c = gemBalance(g);
    if (c < fiyat || G::KahramanYaratiliyor || G::SatinAlinanKarakterNo != 0) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const std::string n = std::to_string(KarakterNo);
    // A created hero is made for good; it is never bought and created again.
    if (s.getInt("KarakterYaratilmis" + n) == 1) return;
    c -= fiyat;
    s.setInt(gemKey(g), c);
    G::KahramanYaratiliyor = true;
    s.setInt("KarakterYaratiliyor", 1);
    G::SatinAlinanKarakterNo = KarakterNo;
    s.setInt("SatinAlinanKarakter", KarakterNo);
    // A cancel gives these diamonds back; no cash was paid.
    G::SonYaratilanKarakterFiyati = 0;
    s.setString("SonYaratilanKarakterFiyati", "0");
    s.setInt("SonYaratilanKarakterElmasi", fiyat);
    s.setInt("SonYaratilanKarakterElmasRengi", static_cast<int>(g));
    s.setString("KarakterismiNum" + n, isim);
    AktifKazanci = BaslangicKazanci;
    storeDouble(s, "AktifKazanciHeroNum" + n, AktifKazanci);
    if (s.getInt("SatinAlinmisKarakter" + n) == 1) {
        s.setInt("KarakterHiz" + n, hiz);
    } else {
        upgradekac += 1;
        G::KarakterAktifHiz = hiz;
        s.setInt("KarakterAktifHiz", hiz);
        s.setInt("SatinAlinmisKarakter" + n, 1);
        s.setInt("UpgradeKacKarakter" + n, upgradekac);
    }
    Texts();
    playHeroClip(engine(), &AudioManager::HeroAl);
}

void HeroRentEpic::Upgrade(Gem g) {
    using G = GameManager;
    int32_t& c = gemBalance(g);
    if (c < 1) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const std::string n = std::to_string(KarakterNo);
    c -= 1;
    s.setInt(gemKey(g), c);
    upgradekac += 1;
    s.setInt("UpgradeKacKarakter" + n, upgradekac);
    hiz += birim;
    s.setInt("KarakterHiz" + n, hiz);
    G::KarakterAktifHiz = hiz;
    s.setInt("KarakterAktifHiz", hiz);
    AktifKazanci = BaslangicKazanci * upgradekac;
    storeDouble(s, "AktifKazanciHeroNum" + n, AktifKazanci);
    G::_Reputation += PearlShopUi::reputationEarningPearlYuzde + 100;
    storeLong(s, "reputation", G::_Reputation);
    kasmaonle1 = false;
    Texts();
    playHeroClip(engine(), &AudioManager::HeroUpgradeTekUzun);
}

void HeroRentEpic::update(float) {
    using G = GameManager;
    const int32_t c = gemBalance(colour());
    const std::initializer_list<GameObject*> faces = {SatinAlPanel, UpgradePanel, WaitingPanel};
    if (yaratildimi) {
        ShowFace(UpgradePanel, faces);
        Highlight(false);
        if (upgradebtn) upgradebtn->interactable = c >= 1;
    } else if (KarakterNo == G::SatinAlinanKarakterNo) {
        ShowFace(WaitingPanel, faces);
        Highlight(!PromptOpen());
    } else {
        ShowFace(SatinAlPanel, faces);
        Highlight(false);
        if (satinAlbtn)
            satinAlbtn->interactable = !G::KahramanYaratiliyor && !G::SilahYaratiliyor &&
                                       G::SatinAlinanKarakterNo == 0 && c >= fiyat;
    }
}

}  // namespace qm
