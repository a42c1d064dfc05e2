#pragma once
// The office bank: every office pays into it, the player collects it into cash and buys
// higher limits. One component on the bank panel; the amounts are shared statics.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class AudioManager;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Text;

class OfisBank : public Component {
public:
    QM_COMPONENT(OfisBank)
    static inline double CollectedMoney = 0;
    static inline double MaxCollectMoney = 0;
    static inline double UpgradeCash = 0;

    int32_t upgkac = 0;
    float timer = 0;
    float parayagmatimer = 0;
    double oldcollectmoney = 0;
    float artanslider = 0;
    float speedslider = 2;  // scene value

    Text* _Collectedcashgoster = nullptr;
    Text* _UpgradeCashgoster = nullptr;
    Text* upgkactext = nullptr;
    Slider* _collectecashslider = nullptr;
    Image* sliderfill = nullptr;
    Button* _upgbtn = nullptr;
    Button* _collectbtn = nullptr;
    ParticleSystem* Collecteff2 = nullptr;
    GameObject* Upgradeeff = nullptr;
    GameObject* Parayagma = nullptr;
    GameObject* kepenk = nullptr;
    GameObject* upgarea = nullptr;
    Animator* _cashyigin = nullptr;
    Handle<AudioManager> _sesmanager;

    void CollectCashToplu();
    void Upgrade();
    void KepenkKaldir();

    void start() override;
    void onEnable() override;
    void update(float dt) override;

private:
    Routine CollectEnd();
    void RefreshTexts();
    void PlaySatinAl();
    // Fill of the real bar: the slider's fraction, mirrored on its fill image.
    float RealFill() const;
};

}  // namespace qm
