#pragma once
// A drag handle: while held, its object follows the pointer.
#include "platform/engine/Component.h"

namespace qm {

class MergeCharacter : public Component {
public:
    QM_COMPONENT(MergeCharacter)
    bool held = false;

    void awake() override;
    void update(float dt) override;
};

}  // namespace qm
