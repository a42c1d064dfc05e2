#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace qm {

// Puts its canvas on top once its scene is the active one.
class CanvasSetter : public Component {
public:
    QM_COMPONENT(CanvasSetter)
    std::string _name;
    void update(float dt) override;
};

}  // namespace qm
