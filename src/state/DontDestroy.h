#pragma once
#include "platform/engine/Component.h"

namespace qm {

// Keeps one object alive across scene loads; later copies destroy themselves.
class DontDestroy : public Component {
public:
    QM_COMPONENT(DontDestroy)
    static inline DontDestroy* instance = nullptr;
    void awake() override;
    void onDestroy() override;
};

}  // namespace qm
