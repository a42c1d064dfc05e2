#pragma once
// Keeps another object shown exactly while this one is: a panel's own dim behind it comes
// and goes with the panel, whoever shows or hides it.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class ShowsWhileShown : public Component {
public:
    QM_COMPONENT(ShowsWhileShown)
    GameObject::Ref target;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
