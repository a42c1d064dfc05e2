#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

// A list of options; one is chosen. Changing the choice runs onValueChanged.
class Dropdown : public Component {
public:
    QM_COMPONENT(Dropdown)
    std::vector<std::string> options;
    bool interactable = true;
    bool expanded = false;
    std::function<void(int)> onValueChanged;
    int value() const { return value_; }
    void setValue(int v) {
        if (v < 0 || v >= static_cast<int>(options.size()) || v == value_) return;
        value_ = v;
        if (onValueChanged) onValueChanged(v);
    }

private:
    int value_ = 0;
};

}  // namespace qm
