#pragma once

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// Shows its first child when it starts.
class CenterArea : public Component {
public:
    QM_COMPONENT(CenterArea)
    GameObject* _areabar = nullptr;
    void start() override;
};

}  // namespace qm
