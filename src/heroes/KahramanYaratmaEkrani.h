#pragma once
// The hero creation screen of the lab: the creation bar that taps and minions fill, the
// hero model under creation, and the collect button once the bar is full.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Slider;
class Text;
class GameObject;
struct AnimatorController;

class KahramanYaratmaEkrani : public Component {
public:
    QM_COMPONENT(KahramanYaratmaEkrani)
    // Creation progress of the hero under creation.
    static inline float artici = 0;

    Slider* _karakterslider = nullptr;
    float timer = 0;
    float starttimer = 0;
    GameObject* _hero = nullptr;
    GameObject* KarakterArea = nullptr;
    GameObject* _collectButton = nullptr;
    GameObject* rightLeftButon = nullptr;
    Animator* _LabsAnims = nullptr;
    bool check1 = false;
    int64_t yuzdebir = 0;
    float clicktimer = 0;
    bool started = false;
    int32_t GenelYaraticilikCopy = 0;
    // Progress text under the bar ("1.250 / 2.000").
    Text* _progressText = nullptr;

    // What the collect step needs from the lab (the game manager's scene references).
    GameObject* _CollectAnim = nullptr;
    std::shared_ptr<const AnimatorController> _CollectAnimController;
    Animator* _collectsanims = nullptr;
    GameObject* _FeedbackUi = nullptr;
    GameObject* Yerisiklari = nullptr;

    // Tap on the lab.
    void ClickYarat();
    // Current creation target (the bar's maximum).
    float target() const;
    // A cancelled creation leaves no full-bar state behind: no collect button, the lab's
    // navigation back, the next full bar noticed again.
    void CreationCancelled();

    void onEnable() override;
    void update(float dt) override;

private:
    void ShowHero();
};

}  // namespace qm
