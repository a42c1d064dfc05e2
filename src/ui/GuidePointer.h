#pragma once
// One pointer of the guided first play: while its object shows, the guide's hand points at
// its target and the blocking layer lets presses through to that control alone. The target
// is found again each frame (by reference, name or bound action), so the hand follows the
// screens however they are laid out.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class GuidePointer : public Component {
public:
    QM_COMPONENT(GuidePointer)
    // Finds the control to point at; nullptr while there is none.
    std::function<GameObject*(Engine&)> find;
    // Table key of the caption shown beside the hand, and the table keys of the texts that
    // fill its "{0}", "{1}", ... (the names the player sees on the buttons).
    std::string caption;
    std::vector<std::string> captionArgs;

    // The shown control this pointer points at, or nullptr.
    GameObject* target();

    // The pointer shown most recently whose target is on screen, or nullptr.
    static GuidePointer* current(Engine& e);

    // Resolvers.
    static std::function<GameObject*(Engine&)> object(GameObject* o);
    // First button in tree order bound to that action and shown.
    static std::function<GameObject*(Engine&)> action(std::string name);
    // The first shown button bound to that action below the object.
    static std::function<GameObject*(Engine&)> actionBelow(GameObject* root, std::string name);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    GameObject::Ref cached_;
    static inline std::vector<GuidePointer*> shown_;
};

}  // namespace qm
