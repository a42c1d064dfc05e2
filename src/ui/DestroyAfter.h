#pragma once

#include "platform/engine/Component.h"

namespace qm {

// Removes its object some seconds after it first appears, at once when shown again.
class DestroyAfter : public Component {
public:
    QM_COMPONENT(DestroyAfter)
    float seconds = 1;
    void onEnable() override;

private:
    Routine Later();
    bool enabledOnce_ = false;
};

}  // namespace qm
