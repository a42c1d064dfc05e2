#pragma once
// Hint shown when the player taps an office before the first purchase.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class OfisGuideFirst : public Component {
public:
    QM_COMPONENT(OfisGuideFirst)
    GameObject* guidebir = nullptr;
    void Clicktobuy();
};

}  // namespace qm
