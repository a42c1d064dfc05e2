/*
 * Binds Close to its own button at start; each press then plays the click, hides the parent and
 * updates the shared modal and guide state.
 */
#include "ui/ClosebuttonBaska.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "ui/BackgroundAktif.h"
#include "ui/StartGuide.h"

namespace qm {

void ClosebuttonBaska::start() {
    if (auto* b = gameObject().getComponent<Button>())
        b->bind("ClosebuttonBaska.Close", [this] { Close(); });
}

void ClosebuttonBaska::Close() {
    if (AudioManager* clips = SoundManager::clips(engine()))
        SoundManager::play(engine(), clips->Click);
    if (GameObject* p = gameObject().parent()) p->setActive(false);
    BackgroundAktif::Aktif = false;
    BackgroundAktif::AktifeShop = false;
    // The step stops at 5 here: 4 becomes 5, and later closes leave it.
    if (StartGuide::GuideKac < 5) ++StartGuide::GuideKac;
}

}  // namespace qm
