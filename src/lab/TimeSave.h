#pragma once
// Stores the time every minute, so the next start knows how long the game was closed.
#include "platform/engine/Component.h"

namespace qm {

class TimeSave : public Component {
public:
    QM_COMPONENT(TimeSave)
    static inline float timer = 0;

    void update(float dt) override;
    void SaveTimer();
};

}  // namespace qm
