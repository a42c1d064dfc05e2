#pragma once
// One row of the tap item shop: an item that raises the cash and experience of every
// tap. Bought once, then upgraded any number of times (press and hold repeats).
#include <cstdint>
#include <string>

#include "lab/LabItemShop.h"

namespace qm {

class ClickeritemShop : public LabItemShop {
public:
    QM_COMPONENT(ClickeritemShop)
    ClickeritemShop();
    static const LabItemRules kRules;

    Text*& _coinsANDcombat = _totals;
    double& Exp = gained;               // experience this item added
    int64_t& starterExp = starterGain;  // experience of each step
    Text* _isim = nullptr;
    std::string isim;
    // The name's key in the text tables (empty: the name as given).
    std::string isimKey;

protected:
    void refreshName(const Lang& lang) override;
};

}  // namespace qm
