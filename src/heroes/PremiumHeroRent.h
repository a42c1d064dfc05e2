#pragma once
// What the three premium hero cards share: rented once with diamonds of the card's colour
// (no creation), the rented hero becomes the active hero and adds a share of the lab's
// income per second; re-renting an owned hero is free. The colour classes derive from it.
#include <cstdint>
#include <string>

#include "heroes/Gems.h"
#include "heroes/HeroCard.h"

namespace qm {

class PremiumHeroRent : public HeroCard {
public:
    // The rules of one colour: its diamonds and where their spending is counted.
    static constexpr HeroCardRules rules(const char* spentKey) {
        return {
            .keys = "Pre",
            .cash = false,
            .rented = true,
            .waitsForLoad = false,
            .upgradeCost = [](double, int32_t level) { return static_cast<double>(level); },
            .costKept = HeroCardRules::Kept::Count,
            .buyReputation = nullptr,
            .upgradeReputation = nullptr,
            .storedOnRelease = false,
            .chained = false,
            .clearsOffice = false,
            .spentKey = spentKey,
            .upgradeClip = &AudioManager::HeroUpgradeSeri,
        };
    }
    explicit PremiumHeroRent(const HeroCardRules& r) : HeroCard(r) {}
    GameObject* RentPanel = nullptr;
    Text* _cashUpgrade = nullptr;
    Text* _hiz = nullptr;
    Text* _guc = nullptr;
    Text* _upgradeText = nullptr;
    Button* kiralabtn = nullptr;
    GameObject* _blackperde = nullptr;

    void RentThis() { Buy(colour()); }
    void UpgradeThis() { Upgrade(colour()); }

    // "+ $12.345 /s", shortened above a million.
    static std::string shareText(int64_t perSecond);
    // The same without " /s", for the table's per-second text.
    static std::string shareAmount(int64_t perSecond);

    void start() override;
    void update(float dt) override;

protected:
    virtual Gem colour() const = 0;
    virtual int32_t& rentPrice() = 0;
    const int32_t& rentPrice() const { return const_cast<PremiumHeroRent*>(this)->rentPrice(); }
    double price() const override { return rentPrice(); }
    void priceWaived() override { rentPrice() = 0; }
    void Texts() override;
};

}  // namespace qm
