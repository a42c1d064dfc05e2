#pragma once
// The lab's animation events: a tapping streak earns a show. Halfway up the tap counter
// the hero-lab coin pops up; the counter's cap starts the cash rain. Both are re-armed
// when the counter has fallen back to 0.
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

class GameManager;

class LabAnimationEvents : public Component {
public:
    QM_COMPONENT(LabAnimationEvents)
    GameManager* _game = nullptr;
    int32_t heroCoinAt = 9;
    int32_t rainAt = 18;
    bool heroCoinShown = false;
    bool rainShown = false;

    void update(float dt) override;
};

}  // namespace qm
