#pragma once
// The blue premium hero card.
#include "heroes/PremiumHeroRent.h"

namespace qm {

class PremiumHeroRentMavi : public PremiumHeroRent {
public:
    QM_COMPONENT(PremiumHeroRentMavi)
    static constexpr HeroCardRules kRules = rules("HarcananMaviOz");
    PremiumHeroRentMavi() : PremiumHeroRent(kRules) {}
    // Rent price in blue diamonds; 0 once rented.
    int32_t mavioz = 0;

protected:
    Gem colour() const override { return Gem::Blue; }
    int32_t& rentPrice() override { return mavioz; }
};

}  // namespace qm
