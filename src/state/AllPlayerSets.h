#pragma once
#include "platform/engine/Component.h"

namespace qm {

// Re-reads the level, experience, crystals and fans whenever the main scene starts.
class AllPlayerSets : public Component {
public:
    QM_COMPONENT(AllPlayerSets)
    void start() override;
};

}  // namespace qm
