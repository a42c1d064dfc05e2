/*
 * Polls the shared Aktif flag each frame but touches the image only on a change; check must flip
 * with the image, or a switch is missed.
 */
#include "ui/BackgroundAktif.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace qm {

void BackgroundAktif::start() {
    _back = gameObject().getComponent<Image>();
    if (_back) _back->setEnabled(false);
    check = true;
}

void BackgroundAktif::update(float) {
    if (!_back) return;
    if (Aktif && check) {
        _back->setEnabled(true);
        check = false;
    } else if (!Aktif && !check) {
        _back->setEnabled(false);
        check = true;
    }
}

}  // namespace qm
