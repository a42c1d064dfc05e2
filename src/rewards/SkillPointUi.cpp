/*
 * Checks the skill points each frame, but writes the text only when it differs.
 */
#include "rewards/SkillPointUi.h"

#include <string>

#include "platform/ui/Text.h"
#include "rewards/SkillSystem.h"

namespace qm {

void SkillPointUi::update(float) {
    if (!_text) return;
    std::string s = std::to_string(SkillSystem::SkillPoint);
    if (_text->text != s) _text->text = s;
}

}  // namespace qm
