#pragma once
// The two tabs of the hero list: normal heroes and epic heroes.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class RentHeroTabs : public Component {
public:
    QM_COMPONENT(RentHeroTabs)
    GameObject* _legendArea = nullptr;
    GameObject* _legendtab = nullptr;
    GameObject* _epicArea = nullptr;
    GameObject* _epictab = nullptr;

    void LegendOpen();
    void EpicOpen();

    void start() override;

private:
    void Show(bool legend);
};

}  // namespace qm
