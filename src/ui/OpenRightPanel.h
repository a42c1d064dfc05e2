#pragma once

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// A button that shows or hides a side panel.
class OpenRightPanel : public Component {
public:
    QM_COMPONENT(OpenRightPanel)
    GameObject* _panel = nullptr;
    void PanelClick();
};

}  // namespace qm
