/*
 * Fills the diamond popup once per opening: update copies the static text, picks a picture and
 * sets cekildi, which makes later frames return early until CekildiFalse clears it.
 */
#include "rewards/SkillOpenKristal.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {
void pictures(GameObject* g, GameObject* b, GameObject* p, int which) {
    if (g) g->setActive(which == 0);
    if (b) b->setActive(which == 1);
    if (p) p->setActive(which == 2);
}
}  // namespace

void SkillOpenKristal::update(float) {
    if (cekildi) return;
    if (_subtitle) _subtitle->text = Subtitle;
    cekildi = true;
    // Numbers other than 3, 8 and 13 leave the pictures as they were.
    if (sontiklananNum == 3) pictures(_yesil, _mavi, _mor, 0);
    if (sontiklananNum == 8) pictures(_yesil, _mavi, _mor, 1);
    if (sontiklananNum == 13) pictures(_yesil, _mavi, _mor, 2);
}

void SkillOpenKristal::CekildiFalse() {
    cekildi = false;
    gameObject().setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
