/*
 * Switches two list areas with one flag: Show() sets both areas and both tab objects from it, one
 * pair on and the other off. start() calls it directly, so no click is heard.
 */
#include "heroes/RentHeroTabs.h"

#include "heroes/HeroSound.h"
#include "platform/engine/Engine.h"

namespace qm {

void RentHeroTabs::Show(bool legend) {
    if (_legendArea) _legendArea->setActive(legend);
    if (_legendtab) _legendtab->setActive(legend);
    if (_epicArea) _epicArea->setActive(!legend);
    if (_epictab) _epictab->setActive(!legend);
}

void RentHeroTabs::start() {
    Show(true);
}

void RentHeroTabs::LegendOpen() {
    Show(true);
    playHeroClip(engine(), &AudioManager::Click);
}

void RentHeroTabs::EpicOpen() {
    Show(false);
    playHeroClip(engine(), &AudioManager::Click);
}

}  // namespace qm
