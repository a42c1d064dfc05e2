#pragma once
#include "platform/engine/Component.h"

namespace qm {

class ParticleSystem;

// The main scene's particle layer, hidden while a modal panel is open.
class ParticleBackground : public Component {
public:
    QM_COMPONENT(ParticleBackground)
    ParticleSystem* _particle = nullptr;
    float timer = 0;
    void update(float dt) override;
};

}  // namespace qm
