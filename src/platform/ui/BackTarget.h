#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

class Engine;
class GameObject;

// A screen or popup that the back key (Escape on the desktop) closes. The key goes to the
// topmost shown one in drawing order: a popup before the screen under it, a screen before
// the main view. Closing presses its close button, so the panel's own closing rules run.
class BackTarget : public Component {
public:
    QM_COMPONENT(BackTarget)
    enum class Kind { Screen, Popup };
    Kind kind = Kind::Popup;
    GameObject* closeButton = nullptr;
    std::function<void()> onBack;  // instead of a close button

    void back();
    // Sends the back key to the topmost shown target; false when there is none.
    static bool pressBack(Engine& e);
    // Shown targets of a kind, in drawing order.
    static std::vector<BackTarget*> shown(const Engine& e, Kind kind);
};

}  // namespace qm
