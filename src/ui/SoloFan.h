#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Text;

// A small fan and cash panel.
class SoloFan : public Component {
public:
    QM_COMPONENT(SoloFan)
    Text* _fan = nullptr;
    Text* _para = nullptr;
    std::string param;

    void update(float dt) override;
};

}  // namespace qm
