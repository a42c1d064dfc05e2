#pragma once
// One card of the hero list: buys its hero for cash (the creation then runs in the lab),
// upgrades it once created (tap or hold), and stays locked until the previous hero exists.
// Holding, the lock chain and the viewport rule are the card base's, switched on by kRules.
#include <cstdint>

#include "heroes/HeroCard.h"
#include "platform/engine/Handle.h"

namespace qm {

class HeroRent : public HeroCard {
public:
    QM_COMPONENT(HeroRent)
    static const HeroCardRules kRules;
    HeroRent() : HeroCard(kRules) {}
    double fiyat = 0;
    GameObject* SatinAlPanel = nullptr;
    GameObject* WaitingPanel = nullptr;
    Text* _upgradeText = nullptr;
    Text* _hizText = nullptr;
    Button* satinAlbtn = nullptr;
    Handle<HeroRent> sonrakiHero;

    void SatinAlThis() { Buy(); }
    void UpgradeThis() { Upgrade(); }

    // Office earnings in percent of a hero at a level (hero 1 gives 1 % a step, hero n 4n %).
    static double activeEarnings(int32_t heroNo, int32_t level);
    // Cost of the next upgrade at a level.
    static double upgradeCost(double price, int32_t level);

    void awake() override;
    void start() override;
    void onEnable() override;
    void update(float dt) override;

protected:
    double price() const override { return fiyat; }
    double officeEarnings(bool) const override { return activeEarnings(KarakterNo, upgradekac); }
    void bought(SaveStore& s) override;
    void Texts() override;
    void ShowPrice() override;

private:
    Routine StartLoad();
    Routine Refresh();
    void LoadState();
    void PriceText();
    double shownPrice_ = -1;
};

}  // namespace qm
