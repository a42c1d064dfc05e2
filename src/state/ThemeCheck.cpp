/*
 * Switches between two theme objects by the stored number: 0 shows the basic one, 1 the Halloween
 * one; another number or a missing object changes nothing.
 */
#include "state/ThemeCheck.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void ThemeCheck::start() {
    int theme = engine().save().getInt("GameTheme");
    if (!BasicTheme || !HallowenTheme) return;
    if (theme == 0) {
        BasicTheme->setActive(true);
        HallowenTheme->setActive(false);
    } else if (theme == 1) {
        BasicTheme->setActive(false);
        HallowenTheme->setActive(true);
    }
}

}  // namespace qm
