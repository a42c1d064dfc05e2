#pragma once
// The company's total power: the twenty offices' power values plus the shop and pearl
// percentages.
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

class Text;

class OfisSaldiriGucuHesaplama : public Component {
public:
    QM_COMPONENT(OfisSaldiriGucuHesaplama)
    static constexpr int kOffices = 20;
    // Percentage added by shop items.
    static inline int32_t OfisShopPowerYuzde = 0;

    int32_t SaldiriHesapla = 0;
    int32_t SaldiriGucuToplam = 0;
    Text* _powerus = nullptr;
    Text* _powerdusman = nullptr;

    void CalculateTotalPower();
    void start() override;
    void update(float dt) override;

private:
    Routine Hesapla();
    int32_t shownUs_ = -1, shownTarget_ = -1;
};

}  // namespace qm
