#pragma once
// The hand of the guided first play: a frame around the control the current guide pointer
// points at, a "TAP" bubble beside it and the step's caption, drawn over every screen and
// kept clear of the control itself.
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class Lang;
class Text;

class GuideHand : public Component {
public:
    QM_COMPONENT(GuideHand)
    GameObject* _frame = nullptr;   // four bars: Top, Bottom, Left, Right
    GameObject* _bubble = nullptr;  // "TAP" with an arrow at the control
    Text* _bubbleText = nullptr;
    GameObject* _tip = nullptr;      // where the finger points: the control's centre
    GameObject* _caption = nullptr;  // the box with the step's text
    Text* _captionText = nullptr;

    void start() override;
    void update(float dt) override;

private:
    void hide();
    std::shared_ptr<const Lang> lang_;
    std::string shownKey_;
};

}  // namespace qm
