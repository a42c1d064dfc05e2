#pragma once
// An epic hero card: bought with diamonds of one colour, created in the lab like any hero,
// then upgraded for one diamond a level.
#include <cstdint>
#include <string>

#include "heroes/Gems.h"
#include "heroes/HeroCard.h"

namespace qm {

class HeroRentEpic : public HeroCard {
public:
    QM_COMPONENT(HeroRentEpic)
    static const HeroCardRules kRules;
    HeroRentEpic() : HeroCard(kRules) { upgradeCashKac = 1; }
    bool Yesiloz = false, Mavioz = false, MorOz = false;
    int32_t fiyat = 0;
    double BaslangicKazanci = 0;
    GameObject* SatinAlPanel = nullptr;
    GameObject* WaitingPanel = nullptr;
    Text* _cashUpgrade = nullptr;
    Button* satinAlbtn = nullptr;

    void SatinAlThisYesil() { Buy(Gem::Green); }
    void SatinAlThisMavi() { Buy(Gem::Blue); }
    void SatinAlThisMor() { Buy(Gem::Purple); }
    void UpgradeThisYesil() { Upgrade(Gem::Green); }
    void UpgradeThisMavi() { Upgrade(Gem::Blue); }
    void UpgradeThisMor() { Upgrade(Gem::Purple); }

    // The colour chosen by the flags.
    Gem colour() const { return Yesiloz ? Gem::Green : Mavioz ? Gem::Blue : Gem::Purple; }

    void start() override;
    void onEnable() override;
    void update(float dt) override;

protected:
    double price() const override { return fiyat; }
    // The first level's earnings, then as many again each level.
    double officeEarnings(bool atPurchase) const override {
        return atPurchase ? BaslangicKazanci : BaslangicKazanci * upgradekac;
    }
    void Texts() override;

private:
    void Load();
    bool bound_ = false;
};

}  // namespace qm
