#pragma once
// The lab's minion figures: one per minion bought, up to three.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class MinionsManager : public Component {
public:
    QM_COMPONENT(MinionsManager)
    static inline int32_t MinionsSayisi = 0;

    GameObject* minion1 = nullptr;
    GameObject* minion2 = nullptr;
    GameObject* minion3 = nullptr;

    void onEnable() override;
    // A minion bought while the lab is on screen shows at once.
    void update(float dt) override;

private:
    void Show();
    int32_t shown_ = -1;
};

}  // namespace qm
