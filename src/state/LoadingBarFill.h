#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Slider;

// Fills the start scene's bar over the length of the boot.
class LoadingBarFill : public Component {
public:
    QM_COMPONENT(LoadingBarFill)
    Slider* slider = nullptr;
    float seconds = 5.3f;
    void update(float dt) override;

private:
    float elapsed_ = 0;
};

}  // namespace qm
