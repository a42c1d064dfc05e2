#pragma once

#include "platform/engine/Component.h"

namespace qm {

class Text;

// Cash and crystals on the investment packages page.
class investPackages : public Component {
public:
    QM_COMPONENT(investPackages)
    Text* Cash = nullptr;
    Text* Bitcoin = nullptr;
    void update(float dt) override;
};

}  // namespace qm
