/*
 * Fills the skill popup from statics on the first update after an opening, then sets cekildi so
 * that later frames return at once. CekildiFalse clears the flag while closing, which is what
 * makes the next opening read the statics again.
 */
#include "rewards/SkillOpenUi.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {
void setText(Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void SkillOpenUi::update(float) {
    if (cekildi) return;
    setText(_title, Title);
    setText(_subtitle, Subtitle);
    // From here on, a change to the statics does not show until the popup has been closed and
    // reopened.
    cekildi = true;
    switch (usingnum0or1) {
        case 0:
            setText(_buttontext, texts_.text(engine(), "skill.unlock"));
            setText(_skillpointarea, texts_.text(engine(), "skill.pointRequired"));
            break;
        case 1:
            setText(_buttontext, texts_.text(engine(), "skill.useNow"));
            setText(_skillpointarea, texts_.text(engine(), "skill.activate"));
            break;
        case 2:
            setText(_buttontext, texts_.text(engine(), "skill.using"));
            setText(_skillpointarea, texts_.text(engine(), "skill.currentlyUsing"));
            break;
        // An unknown state keeps the button's earlier texts.
        default:
            break;
    }
    if (AktifPasif == 0)
        setText(_bottomtextText, texts_.text(engine(), "skill.passive"));
    else if (AktifPasif == 1)
        setText(_bottomtextText, texts_.text(engine(), "skill.active"));
}

void SkillOpenUi::CekildiFalse() {
    cekildi = false;
    gameObject().setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
