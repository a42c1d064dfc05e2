#pragma once
// Routes pointer and keyboard events to widgets, as a phone's touch would:
// a press goes to the topmost visible target and bubbles up to the first control;
// a release over the same control clicks it; a drag that moves far enough scrolls the
// nearest scroll view instead and cancels the click.
#include "platform/engine/Engine.h"

namespace qm {

class UiInput : public Engine::InputRouter {
public:
    void deliver(Engine& e, const Engine::PointerEvent& ev) override;
    void text(Engine& e, const std::string& text, const std::vector<int>& keys) override;

    // Direct press and release of an object, as the runner's tap does. Returns false
    // (and does nothing) when the object is hidden or its control is not interactable.
    static bool press(GameObject& target);
    static void release(GameObject& target, bool click);
    // The control an event on this object reaches (itself or its nearest ancestor).
    static GameObject* controlOf(GameObject* hit);
    static bool usable(GameObject& target);

private:
    // Held from pointer-down to pointer-up, across frames in which they may be destroyed.
    Handle<GameObject> pressed_;
    Handle<GameObject> scroll_;
    Vec2 downPos_{}, lastPos_{};
    bool dragging_ = false;
    bool down_ = false;
};

}  // namespace qm
