#pragma once
// Hint shown when the player taps an office before the first purchase.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class OfisGuideFirst : public Component {
public:
    QM_COMPONENT(OfisGuideFirst)
    Handle<GameObject> guidebir;
    void Clicktobuy();
};

}  // namespace qm
