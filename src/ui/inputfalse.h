#pragma once

#include "platform/engine/Component.h"

namespace qm {

class InputField;

// Clears its input field whenever it is hidden.
class inputfalse : public Component {
public:
    QM_COMPONENT(inputfalse)
    InputField* _input = nullptr;
    void onDisable() override;
};

}  // namespace qm
