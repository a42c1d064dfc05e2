#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class BottomButtons;

// Closes its parent panel with the bottom bar's click and clears the modal flag.
class CloseButton : public Component {
public:
    QM_COMPONENT(CloseButton)
    Handle<BottomButtons> _bottom;
    void start() override;
    void Close();
};

}  // namespace qm
