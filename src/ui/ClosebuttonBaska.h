#pragma once
#include "platform/engine/Component.h"

namespace qm {

// Closes its parent panel with the top bar's click, clears both modal flags and moves
// the early guide steps on.
class ClosebuttonBaska : public Component {
public:
    QM_COMPONENT(ClosebuttonBaska)
    void start() override;
    void Close();
};

}  // namespace qm
