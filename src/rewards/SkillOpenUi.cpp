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
    cekildi = true;
    switch (usingnum0or1) {
        case 0:
            setText(_buttontext, "UNLOCK");
            setText(_skillpointarea, "1 Skill Point Required.");
            break;
        case 1:
            setText(_buttontext, "USE NOW");
            setText(_skillpointarea, "Activate it.");
            break;
        case 2:
            setText(_buttontext, "USING");
            setText(_skillpointarea, "Currently Using now.");
            break;
        default:
            break;
    }
    if (AktifPasif == 0)
        setText(_bottomtextText, "This is a passive skill. Automatically runs after turning on.");
    else if (AktifPasif == 1)
        setText(_bottomtextText, "This is a active skill. You can choose only one skill.");
}

void SkillOpenUi::CekildiFalse() {
    cekildi = false;
    gameObject().setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
