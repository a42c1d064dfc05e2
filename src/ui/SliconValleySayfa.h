#pragma once

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// The valley choice page, shown until a valley was chosen.
class SliconValleySayfa : public Component {
public:
    QM_COMPONENT(SliconValleySayfa)
    GameObject* ValleySelect = nullptr;
    void start() override;
    void Closeit();
};

}  // namespace qm
