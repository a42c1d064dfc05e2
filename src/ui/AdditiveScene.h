#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Button;

// A developer loader: adds the game's scenes beside each other, then makes "Sahne" active.
class AdditiveScene : public Component {
public:
    QM_COMPONENT(AdditiveScene)
    Button* _loadButton = nullptr;
    Button* _activeButton = nullptr;
    bool m_SceneLoaded = false;

    void awake() override;
    void LoadScenes();
    void SetActive();
};

}  // namespace qm
