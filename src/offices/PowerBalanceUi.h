#pragma once
// The info button of the power display: opens the panel that explains the balance.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class GameObject;

class PowerBalanceUi : public Component {
public:
    QM_COMPONENT(PowerBalanceUi)
    Animator* _anim = nullptr;
    Handle<GameObject> _info;
    void ButtonClick();
};

}  // namespace qm
