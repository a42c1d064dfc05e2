#pragma once
#include "platform/engine/Component.h"

namespace qm {

// The level check of the main scene: at most one level per 0.2 s; the first run on a
// new save hands over from the start scene's first-start values.
class Experience : public Component {
public:
    QM_COMPONENT(Experience)
    bool check = false;
    bool level1check = false;

    void update(float dt) override;
    void LevelExps();

private:
    Routine Pause();
};

}  // namespace qm
