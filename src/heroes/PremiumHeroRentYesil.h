#pragma once
// The green premium hero card.
#include "heroes/PremiumHeroRent.h"

namespace qm {

class PremiumHeroRentYesil : public PremiumHeroRent {
public:
    QM_COMPONENT(PremiumHeroRentYesil)
    static constexpr HeroCardRules kRules = rules("HarcananYesilOz");
    PremiumHeroRentYesil() : PremiumHeroRent(kRules) {}
    // Rent price in green diamonds; 0 once rented.
    int32_t yesiloz = 0;

protected:
    Gem colour() const override { return Gem::Green; }
    int32_t& rentPrice() override { return yesiloz; }
};

}  // namespace qm
