#pragma once
// The pearl reset scene: shows the exchange (already stored as one commit by the
// confirmation), drops the old top bar and restarts the game through the boot.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class PearlBonusReset : public Component {
public:
    QM_COMPONENT(PearlBonusReset)
    Handle<GameObject> _toparea;

    void start() override;

private:
    Routine ResetNow();
};

}  // namespace qm
