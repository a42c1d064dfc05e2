/*
 * Holds one on/off state and calls its single listener only when setIsOn really changes it.
 */
#pragma once
#include <functional>

#include "platform/engine/Component.h"

namespace qm {

// A check box. Changing the tick runs onValueChanged.
class Toggle : public Component {
public:
    QM_COMPONENT(Toggle)
    bool interactable = true;
    std::function<void(bool)> onValueChanged;
    bool isOn() const { return on_; }
    void setIsOn(bool on) {
        if (on == on_) return;
        // Stored before the listener runs, so isOn() called inside it already gives the new state.
        on_ = on;
        if (onValueChanged) guarded("value listener", [this] { onValueChanged(on_); });
    }
    void setIsOnWithoutNotify(bool on) { on_ = on; }

private:
    bool on_ = false;
};

}  // namespace qm
