#include "state/StaticRegistry.h"

#include "heroes/CharacterChooser.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/MinionsManager.h"

namespace qm {

void registerHeroStatics(StaticRegistry& r) {
    r.add("CharacterChooser.choosen", &CharacterChooser::choosen, int32_t(0));
    r.add("KahramanYaratmaEkrani.artici", &KahramanYaratmaEkrani::artici, 0.0f);
    r.add("MinionsManager.MinionsSayisi", &MinionsManager::MinionsSayisi, int32_t(0));
}

}  // namespace qm
