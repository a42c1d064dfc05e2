#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

// A button that shows or hides a side panel.
class OpenRightPanel : public Component {
public:
    QM_COMPONENT(OpenRightPanel)
    // A panel elsewhere on the screen.
    Handle<GameObject> _panel;
    void PanelClick();
};

}  // namespace qm
