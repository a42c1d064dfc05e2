/*
 * Polls the opened-office count about every 0.3 seconds and resizes the row only when it has
 * changed.
 */
#include "offices/OfisRectTransform.h"

#include "platform/engine/GameObject.h"
#include "state/GameManager.h"

namespace qm {

void OfisRectTransform::Apply() {
    ofisler = GameManager::AcilanToplamOfis;
    // With 3 opened offices: 3 * 508 + 1016 = 2540.
    if (_rect) _rect->rect().sizeDelta.x = ofisler * kOfficeWidth + 2 * kOfficeWidth;
}

void OfisRectTransform::start() {
    Apply();
}

void OfisRectTransform::update(float dt) {
    _timer += dt;
    if (_timer < 0.3f) return;
    _timer = 0;
    if (GameManager::AcilanToplamOfis != ofisler) Apply();
}

}  // namespace qm
