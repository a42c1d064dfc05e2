/*
 * Hands a tapped skill to one of two popups through their static fields, then opens it and sets
 * the shared background flag. The statics are written before setActive because the popup copies
 * them once per opening.
 */
#include "rewards/SkillListButton.h"

#include "locale/LangSay.h"
#include "platform/engine/GameObject.h"
#include "rewards/SkillOpenKristal.h"
#include "rewards/SkillOpenUi.h"
#include "rewards/SkillSystem.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void SkillListButton::Open() {
    // The text is looked up at each opening; without a key, title keeps what it holds.
    if (!titleKey.empty()) title = say(engine(), titleKey);
    if (!subtitleKey.empty()) subtitle = say(engine(), subtitleKey);
    if (diamond) {
        SkillOpenKristal::Subtitle = subtitle;
        SkillOpenKristal::sontiklananNum = number;
        if (diamondPopup) diamondPopup->setActive(true);
    } else {
        SkillOpenUi::Title = title;
        SkillOpenUi::Subtitle = subtitle;
        SkillOpenUi::sontiklananNum = number;
        SkillOpenUi::AktifPasif = active ? 1 : 0;
        // Nothing unlocks a skill yet; the open one would read as in use.
        SkillOpenUi::usingnum0or1 = SkillSystem::AcikSkillNum == number ? 2 : 0;
        if (skillPopup) skillPopup->setActive(true);
    }
    BackgroundAktif::Aktif = true;
}

}  // namespace qm
