#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Text;

// Tells the player, on the start screen, that the save file had to be repaired.
class SaveNotice : public Component {
public:
    QM_COMPONENT(SaveNotice)
    Text* _text = nullptr;
    void start() override;
};

}  // namespace qm
