#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class TopCanvasPlus : public Component {
public:
    QM_COMPONENT(TopCanvasPlus)
    // One-shot requests to flash a counter.
    static inline bool LevelPlusEffect = false;
    static inline bool RepPlusEffect = false;
    static inline bool CashPlusEffect = false;
    static inline bool CrystalPlusEffect = false;
};

}  // namespace qm
