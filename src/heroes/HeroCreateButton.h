#pragma once
// The lab's "new hero" button: off with a sparkle while a hero is being created.
#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;

class HeroCreateButton : public Component {
public:
    QM_COMPONENT(HeroCreateButton)
    Button* _button = nullptr;
    GameObject* _particle = nullptr;

    // Opens the hero list through the bottom bar's hero button.
    void Open();

    void update(float dt) override;
};

}  // namespace qm
