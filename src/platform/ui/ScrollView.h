#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

// A viewport (its own object, which clips) showing part of a larger content object.
// Dragging or the wheel moves the content; the offset is kept inside the content size.
class ScrollView : public Component {
public:
    QM_COMPONENT(ScrollView)
    GameObject* content = nullptr;  // child whose top-left is aligned with the viewport's
    bool horizontal = false;
    bool vertical = true;

    void awake() override { gameObject().clipChildren = true; }
    // The whole viewport takes the finger, so a drag that starts between a row's controls
    // (on its words or its gaps) scrolls too.
    void onEnable() override { gameObject().raycastTarget = true; }
    void onDisable() override { gameObject().raycastTarget = false; }
    // Moves the view by (dx, dy) design units: positive dx reveals content further right,
    // positive dy content further down.
    void scrollBy(float dx, float dy);
    // Offsets currently applied, from 0 to the content's overflow.
    float offsetX() const;
    float offsetY() const;
    float maxOffsetX() const;
    float maxOffsetY() const;
};

}  // namespace qm
