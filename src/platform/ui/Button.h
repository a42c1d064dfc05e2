#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

// A pressable control. A click runs its listeners in the order added; each listener
// may carry an action name ("OfisKiralaUpgrade.SatinAl") by which the runner finds it.
class Button : public Component {
public:
    QM_COMPONENT(Button)
    struct Listener {
        std::string action;
        std::function<void()> fn;
    };
    bool interactable = true;
    bool pressed = false;  // visual state while the pointer holds it

    void bind(std::string action, std::function<void()> fn) {
        listeners_.push_back({std::move(action), std::move(fn)});
    }
    void removeAllListeners() { listeners_.clear(); }
    const std::vector<Listener>& listeners() const { return listeners_; }
    void setListeners(std::vector<Listener> l) { listeners_ = std::move(l); }
    // First bound action name, "" when none.
    std::string action() const { return listeners_.empty() ? "" : listeners_.front().action; }
    // Runs the listeners when the button is usable; false when it was not.
    bool click();

private:
    std::vector<Listener> listeners_;
};

}  // namespace qm
