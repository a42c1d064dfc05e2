#pragma once
// The lab's enabling step for hero creation: each time the lab is shown again, the
// creation screen comes back and the collect animation of the last collect is cleared.
#include "platform/engine/Component.h"

namespace qm {

class KahramanYaratmaEkrani;

class LabHeroEnabler : public Component {
public:
    QM_COMPONENT(LabHeroEnabler)
    KahramanYaratmaEkrani* _slider = nullptr;
    bool started = false;

    void onEnable() override;
};

}  // namespace qm
