#pragma once
// The tour's "Next" button: it rests 0.3 s after each press, so a quick double tap turns
// one page, not two.
#include "platform/engine/Component.h"

namespace qm {

class Button;

class GuideNextButton : public Component {
public:
    QM_COMPONENT(GuideNextButton)
    Button* _btn = nullptr;

    void start() override;
    void onEnable() override;
    void Click2();

private:
    Routine Rest();
};

}  // namespace qm
