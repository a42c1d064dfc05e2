#pragma once
// Direct payout list: one copy of "ofis/OfisOpened" per opened office, each paying its
// office's amount per cycle straight into cash.
#include "platform/engine/Component.h"

namespace qm {

class OfisKazancCreator : public Component {
public:
    QM_COMPONENT(OfisKazancCreator)
    bool ready = false;
    float timer = 0;

    void start() override;
    void update(float dt) override;

private:
    Routine Hazirla();
};

}  // namespace qm
