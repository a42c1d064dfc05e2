#pragma once
// Step actions of the guided first play are added to the game's own buttons; a button
// whose listeners are copied over later (a bottom-bar copy) gets them back this way.
#include <functional>
#include <string>

#include "platform/ui/Button.h"

namespace qm {

inline bool hasListener(const Button& b, const std::string& action) {
    for (auto& l : b.listeners())
        if (l.action == action) return true;
    return false;
}

// Adds fn under action unless the button already has a listener of that name.
inline void bindOnce(Button* b, const std::string& action, std::function<void()> fn) {
    if (b && !hasListener(*b, action)) b->bind(action, std::move(fn));
}

// Removes every listener whose action starts with prefix.
inline void unbindPrefix(Button* b, const std::string& prefix) {
    if (!b) return;
    std::vector<Button::Listener> keep;
    for (auto& l : b->listeners())
        if (l.action.rfind(prefix, 0) != 0) keep.push_back(l);
    b->setListeners(std::move(keep));
}

}  // namespace qm
