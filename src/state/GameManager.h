#pragma once
// Shared game state: the process-wide values every screen reads and writes.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class GameObject;

class GameManager : public Component {
public:
    QM_COMPONENT(GameManager)

    // The lab's tap: pays cash and experience and shows a coin at the tap point.
    void TouchScreen();
    void CreateTouchEffect();
    // The coin in its hero-lab form, up and to the left of the tap point.
    void CreateTouchEffectKahraman();
    // Cash rain over the lab.
    void CreateEffect();

    // Start-up step: screen awake, player id and name panel for a nameless player.
    void start() override;
    // Tap-counter decay.
    void update(float dt) override;

    // Tap loop.
    float ClickDusmeDeger = 0;
    float clicktimer = 0;
    bool idleClick = false;
    bool started = false;
    int32_t Uniqueid = 0;
    // Scene references.
    Handle<GameObject> _SetNameUi;
    Animator* _LabAnims = nullptr;
    GameObject* EffectsParent = nullptr;
    GameObject* touchposition = nullptr;
    // The cash rain made last; it ends on its own.
    Handle<GameObject> Effect;

    // Collects the hero whose creation finished (defined with the heroes, GameManagerHero.cpp).
    void HeroAndGunCollect();

    static inline double _Para = 0;
    static inline int32_t _Crystal = 0;
    static inline int64_t _Pearl = 0;
    static inline double _SecondlyCash = 0;
    static inline double _SecondlyHeroCash = 0;
    static inline double ClickerEarnings = 0;
    static inline double ClickEarningTek = 0;
    static inline int32_t _ClickCount = 0;
    static inline int64_t _ClickExp = 0;
    static inline int64_t _Reputation = 0;
    static inline int32_t _Level = 0;
    static inline int32_t _Exp = 0;
    static inline int32_t _MaxExp = 0;
    static inline int32_t feedlendi = 0;
    static inline int32_t Fan = 0;
    static inline int32_t YapilanToplamUpgrade = 0;
    static inline bool KahramanYaratiliyor = false;
    static inline bool SilahYaratiliyor = false;
    static inline int32_t YaratilanToplamKahraman = 0;
    static inline double SonYaratilanKarakterFiyati = 0;
    static inline int32_t AcilanToplamOfis = 0;
    static inline int32_t idleShopNum = 0;
    static inline int32_t clickerShopNum = 0;
    static inline int32_t blueprintShopNum = 0;
    static inline int32_t kacResetPearl = 0;
    static inline int32_t YapilanToplamidleUpgrade = 0;
    static inline int32_t YapilanToplamClickerUpgrade = 0;
    static inline double SonrakiHeroFiyati = 0;
    static inline bool OyunailkGirismi = false;
    static inline int32_t SatinAlinanKarakterNo = 0;
    static inline int32_t YaratilanKarakterNo = 0;
    static inline int32_t KarakterAktifHiz = 0;
    static inline int32_t KarakterAktifGuc = 0;
    static inline float KarakterAktifidleX = 0;
    static inline int32_t ClickShopKazancYuzdesi = 0;
    static inline double idleKayitliSonPara = 0;
    static inline double clickerKayitliSonPara = 0;
    // Kept in the save but drive nothing.
    static inline int32_t sonkahramanid = 0;
    static inline int32_t YapilanToplamCombat = 0;
    static inline int32_t YaratilanToplamSilah = 0;
};

}  // namespace qm
