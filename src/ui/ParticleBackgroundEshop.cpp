/*
 * Follows the e-shop's own AktifeShop flag, so this renderer switches independently of Aktif; a
 * switch also restarts timer.
 */
#include "ui/ParticleBackgroundEshop.h"

#include "platform/ui/ParticleSystem.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void ParticleBackgroundEshop::update(float dt) {
    timer += dt;
    if (!_particle) return;
    bool want = !BackgroundAktif::AktifeShop;
    if (_particle->rendererEnabled != want) {
        _particle->rendererEnabled = want;
        timer = 0;
    }
}

}  // namespace qm
