#pragma once
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// Asks before the game ends: the back key on the lab with nothing open opens it.
class QuitPrompt : public Component {
public:
    QM_COMPONENT(QuitPrompt)
    GameObject* _panel = nullptr;

    void Open();
    void Stay();
    void Quit();
};

}  // namespace qm
