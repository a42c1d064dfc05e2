#include "heroes/CharacterRentLimitter.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/Player.h"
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
        if (_closetiklatmaEli) _closetiklatmaEli->setActive(true);
        if (_herorenktiklamaEli) _herorenktiklamaEli->setActive(false);
    }
}

void CharacterRentLimitter::Rentit() {
    StartGuide::GuideKac = 10;
}

void CharacterRentLimitter::Close() {
    StartGuide::GuideKac = 11;
}

}  // namespace qm
