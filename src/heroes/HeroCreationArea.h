#pragma once
// Shows the creation bar only while a hero is being created.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class HeroCreationArea : public Component {
public:
    QM_COMPONENT(HeroCreationArea)
    GameObject* _areabar = nullptr;
    GameObject* _slider = nullptr;

    void onEnable() override;
    void update(float dt) override;

private:
    void show(bool on);
};

}  // namespace qm
