#pragma once
// The cash rain over the lab: bills fall and sway, then the effect removes itself.
#include "platform/engine/Component.h"

namespace qm {

class CashRain : public Component {
public:
    QM_COMPONENT(CashRain)
    float age = 0;
    float life = 2.2f;
    float fallSpeed = 620;  // design units per second

    void update(float dt) override;
};

}  // namespace qm
