#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class Button;

// A button that opens another scene in the background, with a click sound.
class GoLevel : public Component {
public:
    QM_COMPONENT(GoLevel)
    std::string LevelName;
    Button* _btn = nullptr;
    AudioClip _click;

    void start() override;
    void Click();
};

}  // namespace qm
