/*
 * Hands the registry four static values of the hero classes, each with a name, its address and a
 * zero whose type matches the variable, int32_t or float.
 */
#include "state/StaticRegistry.h"

#include "heroes/CharacterChooser.h"
#include "heroes/DinlenmeStat.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/MinionsManager.h"

namespace qm {

// HeroSelectContent and YardimciCagir keep their statics in OfficeStatics.cpp.
void registerHeroStatics(StaticRegistry& r) {
    r.add("CharacterChooser.choosen", &CharacterChooser::choosen, int32_t(0));
    r.add("DinlenmeStat.TesisNum", &DinlenmeStat::TesisNum, int32_t(0));
    r.add("KahramanYaratmaEkrani.artici", &KahramanYaratmaEkrani::artici, 0.0f);
    r.add("MinionsManager.MinionsSayisi", &MinionsManager::MinionsSayisi, int32_t(0));
}

}  // namespace qm
