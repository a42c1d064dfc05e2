#pragma once
#include "platform/engine/Component.h"

namespace qm {

// Hides its parent, silently and without touching any flag.
class Closeparent : public Component {
public:
    QM_COMPONENT(Closeparent)
    void start() override;
    void Close();
};

}  // namespace qm
