#pragma once
// A page of the tour panel: shown exactly while the tour is at its own position.
#include "platform/engine/Component.h"

namespace qm {

class SelfGuide1_9 : public Component {
public:
    QM_COMPONENT(SelfGuide1_9)
    void update(float dt) override;
};

}  // namespace qm
