/*
 * Answers a press by freezing the button's animation at normal size, showing the panel and raising
 * the shared background flag.
 */
#include "offices/PowerBalanceUi.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void PowerBalanceUi::ButtonClick() {
    if (_anim) {
        _anim->setEnabled(false);
        _anim->gameObject().rect().localScale = {1, 1};
    }
    if (_info) _info->setActive(true);
    BackgroundAktif::Aktif = true;
}

}  // namespace qm
