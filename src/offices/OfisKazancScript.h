#pragma once
// One entry of the direct payout list: pays office `OfisNum`'s amount per cycle into cash
// at the end of each of its cycles.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class OfisKazancScript : public Component {
public:
    QM_COMPONENT(OfisKazancScript)
    int32_t OfisNum = 0;
    float waitforsec = 0;
    float timer = 0;
    float maxtimer = 0;
    bool maxready = false;
    double TotalKazanc = 0;
    double Hesaplama = 0;
    double FirstHesaplama = 0;
    double oldTotalKazanc = 0;
    float yardimcihesapla = 0;

    void start() override;
    void update(float dt) override;

private:
    Routine Zamanlayici();
    Routine Odeme();
    std::string key(const char* base) const { return base + std::to_string(OfisNum); }
};

}  // namespace qm
