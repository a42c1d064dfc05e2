/*
 * Gathers the game's sound clips as members of one component, so that code playing an effect picks
 * a member instead of spelling a clip's name. The string in the braces is what AudioClip receives,
 * so it must stay as it is when a member is renamed.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

// Clip holder on the top bar; components pass these to SoundManager::RandomizeSfx.
class AudioManager : public Component {
public:
    QM_COMPONENT(AudioManager)
    AudioClip Bubm{"Bubm"};
    AudioClip SeriBumb{"SeriBumb"};
    AudioClip SatinAl{"SatinAl"};
    AudioClip PotionDrink{"PotionDrink"};
    AudioClip ElmasVer{"ElmasVer"};
    AudioClip ElmasEarn{"ElmasEarn"};
    AudioClip PearlsClick{"PearlsClick"};
    AudioClip Click{"Click"};
    AudioClip HeroAl{"HeroAl"};
    AudioClip HeroUpgradeSeri{"HeroUpgradeSeri"};
    AudioClip HeroUpgradeTekUzun{"HeroUpgradeTekUzun"};
    AudioClip KutuTikla{"KutuTikla"};
    AudioClip KutuAciliyor{"KutuAciliyor"};
    AudioClip KutuAcildi{"KutuAcildi"};
    AudioClip OfisSatinAl{"OfisSatinAl"};
    AudioClip UzayTipi{"UzayTipi"};
    AudioClip HeroYapimSonrasi{"HeroYapimSonrasi"};
};

}  // namespace qm
