#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// Shows the chest the chest screen was opened for.
class HangiChestAciliyor : public Component {
public:
    QM_COMPONENT(HangiChestAciliyor)
    // Chest the chest screen shows: 1 basic, 2 legendary.
    static inline int32_t ChestNum = 0;
    GameObject* basicchest = nullptr;
    GameObject* legendchest = nullptr;

    void update(float dt) override;
};

}  // namespace qm
