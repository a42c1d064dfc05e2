#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

// Pointer-down and pointer-up events of the object (press and hold controls).
class PointerTrigger : public Component {
public:
    QM_COMPONENT(PointerTrigger)
    std::vector<std::function<void()>> onDown;
    std::vector<std::function<void()>> onUp;
    void down() {
        auto c = onDown;
        for (auto& f : c) guarded("pointer-down listener", f);
    }
    void up() {
        auto c = onUp;
        for (auto& f : c) guarded("pointer-up listener", f);
    }
};

}  // namespace qm
