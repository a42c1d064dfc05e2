/*
 * Shows this page when the tour's position equals its sibling index plus one, so index 0 is
 * position 1.
 */
#include "ui/SelfGuide1_9.h"

#include "platform/engine/GameObject.h"
#include "ui/GuidesScript.h"

namespace qm {

void SelfGuide1_9::update(float) {
    bool mine = GuidesScript::bulunannokta == gameObject().siblingIndex() + 1;
    if (gameObject().activeSelf() != mine) gameObject().setActive(mine);
}

}  // namespace qm
