#pragma once

#include "platform/engine/Component.h"

namespace qm {

// A moving test figure that walks right and jumps on request.
class testtest : public Component {
public:
    QM_COMPONENT(testtest)
    bool jumping = false;
    bool falling = false;
    void update(float dt) override;
    void Ziplat();
};

}  // namespace qm
