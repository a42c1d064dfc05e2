#pragma once
// The pearl reset scene: shows the exchange (already stored as one commit by the
// confirmation), drops the old top bar and restarts the game through the boot.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class PearlBonusReset : public Component {
public:
    QM_COMPONENT(PearlBonusReset)
    GameObject* _toparea = nullptr;

    void start() override;

private:
    Routine ResetNow();
};

}  // namespace qm
