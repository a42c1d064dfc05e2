#pragma once
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// Shows the basic or the Halloween look by the stored theme.
class ThemeCheck : public Component {
public:
    QM_COMPONENT(ThemeCheck)
    GameObject* BasicTheme = nullptr;
    GameObject* HallowenTheme = nullptr;
    void start() override;
};

}  // namespace qm
