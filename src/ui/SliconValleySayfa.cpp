/*
 * Shows the valley page at start if the saved FirstValley is 0; Closeit hides it without changing
 * the save.
 */
#include "ui/SliconValleySayfa.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void SliconValleySayfa::start() {
    if (ValleySelect) ValleySelect->setActive(engine().save().getInt("FirstValley") == 0);
}

void SliconValleySayfa::Closeit() {
    if (ValleySelect) ValleySelect->setActive(false);
}

}  // namespace qm
