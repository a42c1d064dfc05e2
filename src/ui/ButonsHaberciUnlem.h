#pragma once
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// "!" badges on the idle shop, tap shop and hero buttons once the player can afford more.
class ButonsHaberciUnlem : public Component {
public:
    QM_COMPONENT(ButonsHaberciUnlem)
    GameObject* _unlemidle = nullptr;
    GameObject* _unlemclicker = nullptr;
    GameObject* _unlemhero = nullptr;
    float timer = 0;

    void update(float dt) override;
};

}  // namespace qm
