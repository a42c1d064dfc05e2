#pragma once
// One row of the idle item shop: an item that raises the lab's income per second and
// the craft power. Bought once, then upgraded any number of times (press and hold
// repeats the upgrade).
#include <cstdint>

#include "lab/LabItemShop.h"

namespace qm {

class idleitemShop : public LabItemShop {
public:
    QM_COMPONENT(idleitemShop)
    idleitemShop();
    static const LabItemRules kRules;

    Text*& _coinsANDcraft = _totals;
    double& Yaraticilik = gained;               // craft power this item added
    int64_t& starterYaraticilik = starterGain;  // craft power of each step
};

}  // namespace qm
