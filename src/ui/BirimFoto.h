#pragma once

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class Image;

// Keeps a marker picture at the end of its bar's fill.
class BirimFoto : public Component {
public:
    QM_COMPONENT(BirimFoto)
    GameObject* birimfotosu = nullptr;
    Image* _fill = nullptr;
    void update(float dt) override;
};

}  // namespace qm
