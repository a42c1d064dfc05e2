#pragma once
// Drives the lab animator: the design animation follows the creation bar while a hero is
// made; otherwise an idle variation is drawn every few seconds.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class Slider;
struct AnimatorController;

class LabAnimationsController : public Component {
public:
    QM_COMPONENT(LabAnimationsController)
    Animator* _anims = nullptr;
    float timer = 0;
    int32_t idlerandoms = 0;
    std::shared_ptr<const AnimatorController> _LabAnims;
    Handle<Slider> _slider;
    Handle<Slider> _slidersilah;
    bool checkyaratildimi = false;
    bool started = false;

    Routine AnimCheck();

    void onEnable() override;
    void update(float dt) override;

    // The lab animator's states and flags.
    static std::shared_ptr<const AnimatorController> labController();

private:
    void playDesign(float scale);
};

}  // namespace qm
