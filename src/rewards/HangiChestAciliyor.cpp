/*
 * Polls ChestNum each frame and shows the matching chest, leaving both objects untouched while the
 * number is neither 1 nor 2.
 */
#include "rewards/HangiChestAciliyor.h"

#include "platform/engine/GameObject.h"

namespace qm {

void HangiChestAciliyor::update(float) {
    if (ChestNum != 1 && ChestNum != 2) return;
    if (basicchest && basicchest->activeSelf() != (ChestNum == 1))
        basicchest->setActive(ChestNum == 1);
    if (legendchest && legendchest->activeSelf() != (ChestNum == 2))
        legendchest->setActive(ChestNum == 2);
}

}  // namespace qm
