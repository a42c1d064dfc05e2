/*
 * Supplies the basic chest's rewards to the shared opening sequence. One roll fixes all three
 * amounts and the pick, and the stored record, the payment and the reward line all read that roll,
 * so they agree until the next one.
 */
#include "rewards/BasicChestOpening.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"

namespace qm {

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void BasicChestOpening::roll() {
    yesiloz = 1;
    // The factor is single precision, as the chest always computed it.
    para = GameManager::_Para * static_cast<double>(0.3f) + GameManager::_Level * 10000.0;
    cristal = engine().random().range(9, 21);
    // The upper bound is excluded, so picks run from 1 to 4: two of the four pay the diamond. The
    // crystals above likewise run from 9 to 20.
    uclusecim = engine().random().range(1, 5);
}

// Picks 3 and 4 pay the diamond, 2 the cash, 1 the crystals.
double BasicChestOpening::amount() const {
    return uclusecim >= 3 ? yesiloz : uclusecim == 2 ? para : cristal;
}

void BasicChestOpening::hideRewards() {
    show(yesilozobj, false);
    show(paraobj, false);
    show(cristalobj, false);
}

void BasicChestOpening::showReward() {
    if (uclusecim >= 3) {
        show(yesilozobj, true);
        if (yesilozkac) yesilozkac->text = std::to_string(yesiloz);
    } else if (uclusecim == 2) {
        show(paraobj, true);
        HesaplaParaText();
    } else {
        show(cristalobj, true);
        if (cristalkac) cristalkac->text = std::to_string(cristal);
    }
}

void BasicChestOpening::HesaplaParaText() {
    if (parakac) parakac->text = ShortScaleString::parseDouble(para, 3, 1000000);
}

}  // namespace qm
