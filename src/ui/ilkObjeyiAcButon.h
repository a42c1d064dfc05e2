#pragma once

#include "platform/engine/Component.h"

namespace qm {

class Button;

// A button that shows its own first child.
class ilkObjeyiAcButon : public Component {
public:
    QM_COMPONENT(ilkObjeyiAcButon)
    Button* _button = nullptr;
    void start() override;
    void Ac();
};

}  // namespace qm
