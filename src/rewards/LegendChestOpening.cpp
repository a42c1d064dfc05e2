/*
 * Draws a legend chest's reward and shows it. All four amounts are set every time, and dortlusecim
 * then decides which one counts. roll has to come before amount or showReward, since both index
 * with dortlusecim - 1 and the field starts at 0.
 */
#include "rewards/LegendChestOpening.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace qm {

void LegendChestOpening::roll() {
    Random& rnd = engine().random();
    yesiloz = rnd.range(1, 3);
    // The upper bound is exclusive: 14 to 70 here.
    cristal = rnd.range(14, 71);
    mavioz = rnd.range(1, 3);
    moroz = 1;
    dortlusecim = rnd.range(1, 5);
}

// Picks 1 to 4: green diamonds, blue diamonds, crystals, a purple diamond.
double LegendChestOpening::amount() const {
    const int32_t amounts[4] = {yesiloz, mavioz, cristal, moroz};
    return amounts[dortlusecim - 1];
}

void LegendChestOpening::hideRewards() {
    for (GameObject* o : {yesilozobj, maviozobj, cristalobj, morozobj})
        if (o) o->setActive(false);
}

void LegendChestOpening::showReward() {
    // Both arrays must keep the order used in amount(): a dortlusecim of 3 means index 2, the
    // crystals, in each.
    GameObject* objs[4] = {yesilozobj, maviozobj, cristalobj, morozobj};
    Text* texts[4] = {yesilozkac, maviozkac, cristalkac, morozkac};
    const int i = dortlusecim - 1;
    if (objs[i]) objs[i]->setActive(true);
    if (texts[i]) texts[i]->text = std::to_string(static_cast<int32_t>(amount()));
}

}  // namespace qm
