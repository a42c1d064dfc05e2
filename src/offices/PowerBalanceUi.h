#pragma once
// The info button of the power display: opens the panel that explains the balance.
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class GameObject;

class PowerBalanceUi : public Component {
public:
    QM_COMPONENT(PowerBalanceUi)
    Animator* _anim = nullptr;
    GameObject* _info = nullptr;
    void ButtonClick();
};

}  // namespace qm
