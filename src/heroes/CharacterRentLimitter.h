#pragma once
// The guided first play on the hero list: hint hands on the rent and close controls, and
// the close button held back until the first hero is rented.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class CharacterRentLimitter : public Component {
public:
    QM_COMPONENT(CharacterRentLimitter)
    GameObject* _herorenktiklamaEli = nullptr;
    GameObject* _closetiklatmaEli = nullptr;
    Handle<GameObject> _close;

    void Rentit();
    void Close();

    void onEnable() override;
    void update(float dt) override;
};

}  // namespace qm
