// How the hero values load at start: the creation under way and the hero numbers.
#include "heroes/HeroNumbers.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/MinionsManager.h"
#include "platform/engine/Engine.h"
#include "state/BootLoaders.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

namespace {

void loadHeroes(Engine& e) {
    SaveStore& s = e.save();
    using G = GameManager;
    if (s.exists("TotalMinions")) MinionsManager::MinionsSayisi = loadCount(s, "TotalMinions");
    // Hero numbers name a card: 0 (none), a cash hero or an epic or premium one.
    G::sonkahramanid = loadCount(s, "sonkahramanid", 0, kLastHeroNumber);
    if (s.exists("SatinAlinanKarakter"))
        G::SatinAlinanKarakterNo = loadCount(s, "SatinAlinanKarakter", 0, kLastHeroNumber);
    if (s.exists("YaratilanKarakter"))
        G::YaratilanKarakterNo = loadCount(s, "YaratilanKarakter", 0, kLastHeroNumber);
    KahramanYaratmaEkrani::artici = s.getFloat("KahramanYaratArtici");
}

}  // namespace

void registerHeroBoot(BootLoaders& b) {
    b.add(BootStep::GameManager, loadHeroes);
}

}  // namespace qm
