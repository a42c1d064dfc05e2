#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Text;

// The multiplier label, read once from the store.
class GunXText : public Component {
public:
    QM_COMPONENT(GunXText)
    Text* gunx = nullptr;
    void start() override;
};

}  // namespace qm
