#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class Button;
class GameManager;

// Holds the game manager, an animator and a button for the crystal refill; nothing more.
class BtctoFull : public Component {
public:
    QM_COMPONENT(BtctoFull)
    Handle<GameManager> _gm;
    Animator* _anim = nullptr;
    Button* _button = nullptr;
    void start() override;
};

}  // namespace qm
