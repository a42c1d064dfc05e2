/*
 * Declares the component behind a gift button, with the widgets it redraws and the panels it
 * opens.
 */
#pragma once
#include "locale/LangOnce.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class RewardUiController;
class Text;

// The gift button on the main screen: minutes until the next gift, or ready.
class GiftBox : public Component {
public:
    QM_COMPONENT(GiftBox)
    Button* dailyRewardBtn = nullptr;
    Text* dailyRewardBtnText = nullptr;
    // Follows canRewardNow() on each refresh, and is switched off at once by a successful grab.
    GameObject* _ready = nullptr;
    Handle<GameObject> rewardUI;
    Handle<GameObject> rewardtimer;
    Animator* dailyRewardAnimator = nullptr;
    AudioClip _take{"KutuTikla"};
    AudioClip _Bekle{"Click"};

    void start() override;
    void update(float dt) override;
    void GrabDailyReward();
    void HideRewardUI();
    // A coroutine that waits before hiding rewardtimer, so it is launched through startRoutine, as
    // GrabDailyReward does.
    Routine kapattimer();

private:
    void refresh();
    LangOnce texts_;
};

}  // namespace qm
