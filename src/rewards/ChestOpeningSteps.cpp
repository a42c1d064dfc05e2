/*
 * Small steps for the opening sound and for settling an opening that was cut short.
 */
#include "rewards/ChestOpeningSteps.h"

#include "locale/MenuSettings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AudioSource.h"
#include "rewards/ChestReward.h"

namespace qm {

void silenceChest(AudioSource* s) {
    if (!s) return;
    s->stop();
    s->setEnabled(false);
}

void soundChest(AudioSource* s) {
    // Zero is the setting's "on" value.
    if (!s || MenuSettings::EfektOnOf != 0) return;
    s->setEnabled(true);
    s->play();
}

void finishInterruptedOpening(Engine& e, int chest) {
    auto r = pendingChestReward(e.save());
    // A pending reward of the other chest is left alone.
    if (r && r->chest == chest) grantChestReward(e.save(), *r);
}

}  // namespace qm
