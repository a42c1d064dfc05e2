#include "heroes/CharacterRentLimitter.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "state/Player.h"
#include "ui/GuideBind.h"
#include "ui/StartGuide.h"

namespace qm {

void CharacterRentLimitter::onEnable() {
    if (_herorenktiklamaEli) _herorenktiklamaEli->setActive(false);
    if (_closetiklatmaEli) _closetiklatmaEli->setActive(false);
    if (Player::GuideDone != 0 || engine().save().getInt("SatinAlinmisKarakter1") == 1) {
        if (_close) _close->setActive(true);
        gameObject().removeComponent(this);
        return;
    }
    if (_close) _close->setActive(false);
}

void CharacterRentLimitter::update(float) {
    if (StartGuide::GuideKac == 9 && _herorenktiklamaEli) _herorenktiklamaEli->setActive(true);
    if (StartGuide::GuideKac == 10) {
        if (_close) _close->setActive(true);
        // The close button copies the bottom bar's lab button when the list first opens,
        // which drops the actions bound to it before; the guide's is put back here.
        bindOnce(_close ? _close->getComponent<Button>() : nullptr, "CharacterRentLimitter.Close",
                 [ref = gameObject().ref()] {
                     GameObject* o = ref.get();
                     if (auto* self = o ? o->getComponent<CharacterRentLimitter>() : nullptr)
                         self->Close();
                 });
        if (_closetiklatmaEli) _closetiklatmaEli->setActive(true);
        if (_herorenktiklamaEli) _herorenktiklamaEli->setActive(false);
    }
}

void CharacterRentLimitter::Rentit() {
    if (StartGuide::GuideKac != 9) return;
    StartGuide::GuideKac = 10;
}

void CharacterRentLimitter::Close() {
    // Only the close the guide asks for moves it on (the same button closes the list later).
    if (StartGuide::GuideKac != 10) return;
    StartGuide::GuideKac = 11;
}

}  // namespace qm
