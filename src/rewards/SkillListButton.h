#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

// A skill of the skills screen: a tap hands its texts to the popup that fits it (skill
// point or diamonds) and opens it.
class SkillListButton : public Component {
public:
    QM_COMPONENT(SkillListButton)
    int32_t number = 0;  // 1-based position in the list
    std::string title, subtitle;
    std::string titleKey, subtitleKey;  // their table texts, read when the popup opens
    bool active = false;
    bool diamond = false;
    Handle<GameObject> skillPopup;
    Handle<GameObject> diamondPopup;

    void Open();
};

}  // namespace qm
