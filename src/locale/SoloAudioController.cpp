/*
 * Applies the effects setting to one audio source: start() finds the source and checks, and later
 * enables check again through the stored pointer.
 */
#include "locale/SoloAudioController.h"

#include "locale/MenuSettings.h"
#include "platform/engine/GameObject.h"

namespace qm {

void SoloAudioController::check() {
    if (_audio && MenuSettings::EfektOnOf == 1) _audio->setMute(true);
}

void SoloAudioController::start() {
    _audio = gameObject().getComponent<AudioSource>();
    check();
    starlandim = true;
}

void SoloAudioController::onEnable() {
    if (starlandim) check();
}

}  // namespace qm
