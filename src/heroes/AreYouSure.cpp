#include "heroes/AreYouSure.h"

#include "heroes/Gems.h"
#include "heroes/HeroSound.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Stored.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void AreYouSure::KarakterKovOpenSure() {
    if (AreUsure) AreUsure->setActive(true);
    BackgroundAktif::Aktif = true;
}

void AreYouSure::KarakterKovOpenSureFalse() {
    if (AreUsure) AreUsure->setActive(false);
    BackgroundAktif::Aktif = false;
    playHeroClip(engine(), &AudioManager::Click);
}

void AreYouSure::KarakterKov() {
    using G = GameManager;
    // Nothing under creation and no active hero: nothing to dismiss, nothing to pay back.
    if (G::SatinAlinanKarakterNo == 0 && !G::KahramanYaratiliyor) {
        KarakterKovOpenSureFalse();
        return;
    }
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    // Only a creation was paid for here; an active premium hero was rented with diamonds
    // and stays owned, so its dismissal pays nothing back.
    const bool creating = G::KahramanYaratiliyor;
    s.setInt("SatinAlinanKarakter", 0);
    G::SatinAlinanKarakterNo = 0;
    G::KarakterAktifGuc = 0;
    G::KarakterAktifHiz = 0;
    G::KarakterAktifidleX = 0;
    s.setInt("KarakterAktifGuc", 0);
    s.setInt("KarakterAktifHiz", 0);
    s.setFloat("KarakterAktifidleX", 0);
    G::_SecondlyHeroCash = 0;
    G::YaratilanKarakterNo = s.getInt("YaratilanKarakter");
    if (creating) G::_Para += G::SonYaratilanKarakterFiyati;
    // An epic hero was paid in diamonds: those go back, not a cash amount.
    if (creating && s.getInt("SonYaratilanKarakterElmasi") > 0) {
        const Gem g = static_cast<Gem>(s.getInt("SonYaratilanKarakterElmasRengi"));
        gemBalance(g) += s.getInt("SonYaratilanKarakterElmasi");
        s.setInt(gemKey(g), gemBalance(g));
    }
    s.setInt("SonYaratilanKarakterElmasi", 0);
    storeDouble(s, "YeniPara", G::_Para);
    s.setString("SonYaratilanKarakterFiyati", "0");
    G::SonYaratilanKarakterFiyati = 0;
    storeDouble(s, "_SecondlyHeroCash", G::_SecondlyHeroCash);
    if (AreUsure) AreUsure->setActive(false);
    BackgroundAktif::Aktif = false;
    KahramanYaratmaEkrani::artici = 0;
    s.setFloat("KahramanYaratArtici", 0);
    s.setInt("KarakterYaratiliyor", 0);
    G::KahramanYaratiliyor = false;
    if (auto* lab = engine().findComponent<KahramanYaratmaEkrani>()) lab->CreationCancelled();
    playHeroClip(engine(), &AudioManager::HeroAl);
}

}  // namespace qm
