#pragma once
// The lab's "tap here" hint, shown until the first taps have earned experience.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class tapguide : public Component {
public:
    QM_COMPONENT(tapguide)
    GameObject* guide = nullptr;

    void start() override;
    void update(float dt) override;
};

}  // namespace qm
