/*
 * Shows the guide while the saved TapGuideM2 is 0 and stores 1 once _Exp exceeds 1; the next
 * update hides it, and later starts destroy the object.
 */
#include "ui/tapguide.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"

namespace qm {

void tapguide::start() {
    if (engine().save().getInt("TapGuideM2") == 1) engine().destroy(&gameObject());
}

void tapguide::update(float) {
    SaveStore& s = engine().save();
    if (s.getInt("TapGuideM2") != 0) {
        if (guide && guide->activeSelf()) guide->setActive(false);
        return;
    }
    if (guide && !guide->activeSelf()) guide->setActive(true);
    if (GameManager::_Exp > 1) s.setInt("TapGuideM2", 1);
}

}  // namespace qm
