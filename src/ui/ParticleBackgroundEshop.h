#pragma once
#include "platform/engine/Component.h"

namespace qm {

class ParticleSystem;

// The e-shop's particle layer, hidden while a panel is open over the e-shop.
class ParticleBackgroundEshop : public Component {
public:
    QM_COMPONENT(ParticleBackgroundEshop)
    ParticleSystem* _particle = nullptr;
    float timer = 0;
    void update(float dt) override;
};

}  // namespace qm
