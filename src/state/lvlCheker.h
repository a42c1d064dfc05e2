#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;

// Level gate on a button: locked below `level`. Checked when created and when started.
class lvlCheker : public Component {
public:
    QM_COMPONENT(lvlCheker)
    int level = 1;
    Button* _hang = nullptr;
    GameObject* _leveltext = nullptr;

    void awake() override { Check(); }
    void start() override { Check(); }
    void Check();
};

}  // namespace qm
