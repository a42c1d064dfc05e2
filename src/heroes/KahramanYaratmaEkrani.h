#pragma once
// The hero creation screen of the lab: the creation bar that taps and minions fill, the
// hero model under creation, and the collect button once the bar is full.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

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
    // The model shown in KarakterArea; the next model or a collect may remove it.
    Handle<GameObject> _hero;
    // Parts of the lab beside this screen, not below it: held by handles, so the collect
    // routine finds them gone rather than freed.
    Handle<GameObject> KarakterArea;
    Handle<GameObject> _collectButton;
    Handle<GameObject> rightLeftButon;
    Handle<Animator> _LabsAnims;
    bool check1 = false;
    int64_t yuzdebir = 0;
    float clicktimer = 0;
    bool started = false;
    int32_t GenelYaraticilikCopy = 0;
    // Progress text under the bar ("1.250 / 2.000").
    Text* _progressText = nullptr;

    // What the collect step needs from the lab (the game manager's scene references).
    Handle<GameObject> _CollectAnim;
    std::shared_ptr<const AnimatorController> _CollectAnimController;
    Handle<Animator> _collectsanims;  // added at run time, removed by LabHeroEnabler
    Handle<GameObject> _FeedbackUi;
    Handle<GameObject> Yerisiklari;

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
