#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class GameObject;
class Slider;
class Text;

// The gift panel: taps fill the bar; a full bar shakes, grows and bursts the gift open and
// pays a drawn value times the level in cash.
class RewardUiController : public Component {
public:
    QM_COMPONENT(RewardUiController)
    Slider* _lama = nullptr;
    float lamaclickpoint = 0;
    float clickscale = 1;
    float _ref = 2;
    bool isRewarding = false;
    bool lamacheck = false;
    GameObject* animatedGiftBox = nullptr;
    GameObject* congratsText = nullptr;
    GameObject* sunburst = nullptr;
    GameObject* reward = nullptr;
    GameObject* _effects = nullptr;
    Text* rewardText = nullptr;
    // The burst made last; it ends on its own.
    Handle<GameObject> _CashEff;
    AudioClip _win{"KutuAcildi"};

    void awake() override;
    void onEnable() override;
    void update(float dt) override;
    void lamaclicker();
    void Close();
    Routine CRPlayRewardAnim(int32_t rewardValue);
    void Casher();

private:
    Routine ScaleBack();
};

}  // namespace qm
