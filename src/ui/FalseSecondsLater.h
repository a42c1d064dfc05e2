#pragma once

#include "platform/engine/Component.h"

namespace qm {

// Hides its object some seconds after each time it is shown.
class FalseSecondsLater : public Component {
public:
    QM_COMPONENT(FalseSecondsLater)
    float seconds = 1;
    void onEnable() override;

private:
    Routine Later();
};

}  // namespace qm
