#pragma once
// The panel that asks the player to rate the game on its store page.
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Feedbackmanager : public Component {
public:
    QM_COMPONENT(Feedbackmanager)
    // This game's store page (the "rateUrl" setting), given by the scene.
    std::string rateUrl;

    void Feedbacknow();
    void Close2();

    // Every showing, not only the first, marks a panel as open.
    void onEnable() override;
};

}  // namespace qm
