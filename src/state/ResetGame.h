#pragma once
// The settings menu's reset: a confirmation, then the scene that starts the game over.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class ResetGame : public Component {
public:
    QM_COMPONENT(ResetGame)
    GameObject* areusure = nullptr;

    void AreYouSure();
    void No();
    void ResetGameBut();
    void Startover() { ResetGameBut(); }
};

}  // namespace qm
