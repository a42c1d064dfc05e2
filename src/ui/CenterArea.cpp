/*
 * Activates child 0 at start and skips a null child.
 */
#include "ui/CenterArea.h"

#include "platform/engine/GameObject.h"

namespace qm {

void CenterArea::start() {
    _areabar = gameObject().child(0);
    if (_areabar) _areabar->setActive(true);
}

}  // namespace qm
