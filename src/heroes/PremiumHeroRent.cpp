/*
 * Keeps a premium card in one of two states, for rent or active, by comparing the game's active
 * hero number with the card's own each frame. That number is set once in start(), before the hero
 * is loaded and the texts are first written. From then on update() switches panels, cover and
 * buttons, and calls Texts() only when one of two flags is clear, so the strings are not rebuilt
 * every frame.
 */
#include "heroes/PremiumHeroRent.h"

#include "heroes/HeroNumbers.h"
#include "heroes/HeroSound.h"
#include "locale/LangSay.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/Stored.h"

namespace qm {

std::string PremiumHeroRent::shareAmount(int64_t v) {
    // The cuts count characters of the dotted text: 12345678 becomes 12.345.678 and then 12.34M,
    // and 1234567890 becomes 1.23B. Exactly 1000000 stays in full.
    const std::string grouped = ExtensionMethod::formatStringWithDot(std::to_string(v));
    if (v > 1000000000000LL) return "+ $" + grouped.substr(0, 4) + "T";
    if (v > 1000000000LL) return "+ $" + grouped.substr(0, 4) + "B";
    if (v > 1000000LL) return "+ $" + grouped.substr(0, 5) + "M";
    return "+ $" + grouped;
}

std::string PremiumHeroRent::shareText(int64_t v) {
    return shareAmount(v) + " /s";
}

void PremiumHeroRent::start() {
    SaveStore& s = engine().save();
    KarakterNo = gameObject().siblingIndex() + kEpicBase;
    _anim = gameObject().getComponent<Animator>();
    LoadHero(s);
    Texts();
}

void PremiumHeroRent::Texts() {
    if (_cashUpgrade) _cashUpgrade->text = std::to_string(static_cast<int64_t>(upgradeCashKac));
    if (_Satinalmafiyati) _Satinalmafiyati->text = std::to_string(rentPrice());
    NameAndLevel();
    if (_hiz) _hiz->text = say(engine(), "hero.Speed", {std::to_string(hiz)});
    if (_guc) _guc->text = say(engine(), "hero.PowerStat", {std::to_string(guc)});
    if (_upgradeText)
        _upgradeText->text = say(engine(), "hero.UpgradeStep", {std::to_string(birim)});
    if (_Heroidlex)
        _Heroidlex->text = say(engine(), "top.perSecond", {shareAmount(HeroidleToplam)});
}

void PremiumHeroRent::update(float) {
    using G = GameManager;
    const int32_t c = gemBalance(colour());
    const bool active = G::SatinAlinanKarakterNo == KarakterNo;
    if (RentPanel && RentPanel->activeSelf() == active) RentPanel->setActive(!active);
    if (UpgradePanel && UpgradePanel->activeSelf() != active) UpgradePanel->setActive(active);
    if (_blackperde) {
        // With no active hero (0) no card is covered.
        const bool cover = G::SatinAlinanKarakterNo != 0 && !active;
        if (_blackperde->activeSelf() != cover) _blackperde->setActive(cover);
    }
    if (active) {
        Highlight(!PromptOpen());
        // With kasmaonle1 clear, the cost comes from upgradekac and the share is worked out; the
        // next frame replaces the cost with the stored one. After that both flags are set and
        // neither branch runs.
        if (!kasmaonle1) {
            upgradeCashKac = upgradekac;
            HeroidleToplam = share(HeroidleX);
            kasmaonle1 = true;
            kasmaonle3 = false;
            Texts();
        } else if (!kasmaonle3) {
            upgradeCashKac =
                engine().save().getInt("PreCashUpgradeKarakter" + std::to_string(KarakterNo));
            kasmaonle3 = true;
            Texts();
        }
        if (upgradebtn) upgradebtn->interactable = c >= upgradeCashKac;
    } else {
        Highlight(false);
        // A rented card's price is 0, so a balance of 0 is enough.
        if (kiralabtn) kiralabtn->interactable = c >= rentPrice() && G::SatinAlinanKarakterNo == 0;
    }
}

}  // namespace qm
