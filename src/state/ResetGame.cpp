/*
 * Shows or hides the confirmation object; only ResetGameBut leaves the scene, and it does not
 * check the confirmation itself.
 */
#include "state/ResetGame.h"

#include "platform/engine/Engine.h"

namespace qm {

void ResetGame::AreYouSure() {
    if (areusure) areusure->setActive(true);
}

void ResetGame::No() {
    if (areusure) areusure->setActive(false);
}

void ResetGame::ResetGameBut() {
    engine().loadScene("ResetAllGame");
}

}  // namespace qm
