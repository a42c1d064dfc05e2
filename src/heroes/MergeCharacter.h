#pragma once
// A drag handle: while held, its object follows the pointer.
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace qm {

class MergeCharacter : public Component {
public:
    QM_COMPONENT(MergeCharacter)
    bool held = false;
    // Where the pointer is, in canvas units (the input layer keeps it up to date).
    static inline Vec2 pointer{};

    void awake() override;
    void update(float dt) override;
};

}  // namespace qm
