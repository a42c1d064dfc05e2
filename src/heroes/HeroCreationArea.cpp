/*
 * On enabling, the bar follows the stored flag; after that update can only switch it on, when a
 * creation starts, and collecting the hero hides it.
 */
#include "heroes/HeroCreationArea.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"

namespace qm {

void HeroCreationArea::show(bool on) {
    if (_areabar) _areabar->setActive(on);
    if (_slider) _slider->setActive(on);
}

void HeroCreationArea::onEnable() {
    show(engine().save().getInt("KarakterYaratiliyor") == 1);
}

void HeroCreationArea::update(float) {
    if (GameManager::KahramanYaratiliyor && _areabar && !_areabar->activeSelf()) show(true);
}

}  // namespace qm
