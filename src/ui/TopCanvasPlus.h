#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;

// Short flashes of the level, cash, reputation and crystal counters, one per request.
class TopCanvasPlus : public Component {
public:
    QM_COMPONENT(TopCanvasPlus)
    Animator* _level = nullptr;
    Animator* _Reputation = nullptr;
    Animator* _Cash = nullptr;
    Animator* _Crystal = nullptr;

    // One-shot requests to flash a counter.
    static inline bool LevelPlusEffect = false;
    static inline bool RepPlusEffect = false;
    static inline bool CashPlusEffect = false;
    static inline bool CrystalPlusEffect = false;

    void update(float dt) override;

    Routine LevelEmit();
    Routine CashEmit();
    Routine RepEmit();
    Routine CrystalEmit();
};

}  // namespace qm
