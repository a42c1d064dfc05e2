/*
 * Turns guidebir on when Clicktobuy is called; an empty handle is ignored.
 */
#include "offices/OfisGuideFirst.h"

#include "platform/engine/GameObject.h"

namespace qm {

void OfisGuideFirst::Clicktobuy() {
    if (guidebir) guidebir->setActive(true);
}

}  // namespace qm
