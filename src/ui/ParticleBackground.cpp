/*
 * Hides the particle renderer while the shared Aktif flag is set, and restarts timer whenever the
 * renderer is switched.
 */
#include "ui/ParticleBackground.h"

#include "platform/ui/ParticleSystem.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void ParticleBackground::update(float dt) {
    timer += dt;
    if (!_particle) return;
    bool want = !BackgroundAktif::Aktif;
    if (_particle->rendererEnabled != want) {
        _particle->rendererEnabled = want;
        timer = 0;
    }
}

}  // namespace qm
