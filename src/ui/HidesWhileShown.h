#pragma once
// Keeps another object hidden while this one is shown: a cover (an office's rent sign) hides
// the controls it lies over, so nothing under it is active but unreachable.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class HidesWhileShown : public Component {
public:
    QM_COMPONENT(HidesWhileShown)
    GameObject::Ref target;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
