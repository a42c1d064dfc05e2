#pragma once
// The guide's dimming layer: it darkens the whole screen except the control the current
// guide pointer points at, so the eye goes there first.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class GuideDim : public Component {
public:
    QM_COMPONENT(GuideDim)
    // Four darkened pieces around the hole.
    GameObject* _top = nullptr;
    Handle<GameObject> _bottom;
    GameObject* _left = nullptr;
    GameObject* _right = nullptr;

    void update(float dt) override;
};

}  // namespace qm
