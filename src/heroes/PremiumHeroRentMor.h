#pragma once
// The purple premium hero card.
#include "heroes/PremiumHeroRent.h"

namespace qm {

class PremiumHeroRentMor : public PremiumHeroRent {
public:
    QM_COMPONENT(PremiumHeroRentMor)
    static constexpr HeroCardRules kRules = rules("HarcananMorOz");
    PremiumHeroRentMor() : PremiumHeroRent(kRules) {}
    // Rent price in purple diamonds; 0 once rented.
    int32_t moroz = 0;

protected:
    Gem colour() const override { return Gem::Purple; }
    int32_t& rentPrice() override { return moroz; }
};

}  // namespace qm
