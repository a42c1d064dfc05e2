#pragma once

#include "platform/engine/Component.h"

namespace qm {

class Toggle;

// Switches its toggle off whenever it is hidden.
class ToogleFalse : public Component {
public:
    QM_COMPONENT(ToogleFalse)
    Toggle* _toggle = nullptr;
    void onDisable() override;
};

}  // namespace qm
