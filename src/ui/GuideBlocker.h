#pragma once
// The guide's blocking layer: a screen-sized layer that takes every press except one that
// would reach the control the current guide pointer points at.
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace qm {

class GameObject;

class GuideBlocker : public Component {
public:
    QM_COMPONENT(GuideBlocker)
    void awake() override;
    void onDestroy() override;

    // Whether a press at p (canvas units) goes through to the pointed-at control.
    bool letsThrough(Vec2 p);

private:
    bool probing_ = false;
};

}  // namespace qm
