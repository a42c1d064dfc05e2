/*
 * Runs the hero cards paid for in gems of one colour. start binds the buttons to the operations of
 * the colour flags, onEnable rereads the stored hero through Load at each opening, and update
 * picks the upgrade, waiting or buy face every frame. The purchase and the upgrade themselves go
 * through HeroCard, steered by kRules.
 */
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

// The upgrade cost ignores price and level and stays at 1, which is also what the constructor puts
// in upgradeCashKac for the label. Upgrade reputation is the input plus 100, so 50 gives 150.
const HeroCardRules HeroRentEpic::kRules = {
    .keys = "",
    .cash = false,
    .rented = false,
    .waitsForLoad = false,
    .upgradeCost = [](double, int32_t) { return 1.0; },
    .costKept = HeroCardRules::Kept::No,
    .buyReputation = nullptr,
    .upgradeReputation = [](int32_t p) -> int64_t { return p + 100; },
    .storedOnRelease = false,
    .chained = false,
    .clearsOffice = false,
    .spentKey = nullptr,
    .upgradeClip = &AudioManager::HeroUpgradeTekUzun,
};

void HeroRentEpic::start() {
    // Keeps a repeated start from binding the same operations again.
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
    // The offset keeps these save keys apart from those of the cash heroes: sibling index 3
    // becomes hero 1003. It must be set before LoadHero and the key below use it.
    KarakterNo = gameObject().siblingIndex() + kEpicBase;
    GameManager::SatinAlinanKarakterNo = s.getInt("SatinAlinanKarakter");
    LoadHero(s);
    yaratildimi = s.getInt("KarakterYaratilmis" + std::to_string(KarakterNo)) == 1;
    Texts();
}

void HeroRentEpic::Texts() {
    if (_Satinalmafiyati) _Satinalmafiyati->text = std::to_string(fiyat);
    // The cost is a double; without the cast std::to_string would print 1.000000 instead of 1.
    if (_cashUpgrade) _cashUpgrade->text = std::to_string(static_cast<int64_t>(upgradeCashKac));
    NameAndLevel();
    if (_Heroidlex)
        _Heroidlex->text = "+ " + ShortScaleString::parseDouble(AktifKazanci, 3, 1000000) + "%";
}

void HeroRentEpic::update(float) {
    using G = GameManager;
    const int32_t c = gemBalance(colour());
    const std::initializer_list<GameObject*> faces = {SatinAlPanel, UpgradePanel, WaitingPanel};
    // Tested before the waiting case, so a created hero shows its upgrade face even while
    // SatinAlinanKarakterNo still holds its number.
    if (yaratildimi) {
        ShowFace(UpgradePanel, faces);
        Highlight(false);
        // The limit of 1 matches the flat cost in kRules; change both together.
        if (upgradebtn) upgradebtn->interactable = c >= 1;
    } else if (KarakterNo == G::SatinAlinanKarakterNo) {
        ShowFace(WaitingPanel, faces);
        Highlight(!PromptOpen());
    } else {
        ShowFace(SatinAlPanel, faces);
        Highlight(false);
        // Unlike the cash cards, these also refuse a purchase while SilahYaratiliyor is set.
        if (satinAlbtn)
            satinAlbtn->interactable = !G::KahramanYaratiliyor && !G::SilahYaratiliyor &&
                                       G::SatinAlinanKarakterNo == 0 && c >= fiyat;
    }
}

}  // namespace qm
