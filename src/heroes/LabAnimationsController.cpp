/*
 * Keeps the lab animator in step with what the lab is making. onEnable starts AnimCheck, which
 * attaches the controller and clears old idle flags after a short wait. update then places the
 * design animation at the creation bar's position, or draws an idle variation when nothing is
 * being created and no clicks are counted. The finished pose is set once per opening, remembered
 * in checkyaratildimi.
 */
#include "heroes/LabAnimationsController.h"

#include "heroes/MinionsManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"

namespace qm {

// Built at the first call and shared by all later ones. AnimCheck and update address these states
// and flags by their text, so a name changed here must be changed there too.
std::shared_ptr<const AnimatorController> LabAnimationsController::labController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->name = "LabAnims";
        a->states = {
            {"LabCharacterDone", 0.6f, true, AnimEffect::Bounce, 0.06f, "KarakterYaratildi"},
            {"LabAnimationCharacterDesign", 1.0f, false, AnimEffect::Pulse, 0.04f,
             "KarakterYaratiliyor"},
            {"LabAnimationSilahYarat", 1.0f, false, AnimEffect::Pulse, 0.04f, "SilahYaratiliyor"},
            {"idle2", 1.2f, true, AnimEffect::Bounce, 0.03f, "idle2"},
            {"idle3minions", 1.5f, true, AnimEffect::Shake, 0.02f, "idle3minions"},
            {"idle4minions", 2.0f, true, AnimEffect::Spin, 0.01f, "idle4minions"},
            {"idleClickEarning", 0.3f, false, AnimEffect::Flash, 0.2f, "idleClickEarning"},
            {"LabIdle", 2.0f, true, AnimEffect::None, 0, ""},
        };
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

void LabAnimationsController::onEnable() {
    if (!started) {
        _anims = gameObject().getComponent<Animator>();
        // Held still until AnimCheck has attached the controller.
        if (_anims) _anims->setEnabled(false);
        startRoutine(AnimCheck());
        started = true;
    } else {
        startRoutine(AnimCheck());
        // Lets update set the finished pose again if the hero is still uncollected at this
        // opening.
        checkyaratildimi = false;
    }
}

Routine LabAnimationsController::AnimCheck() {
    co_await wait(0.01);
    if (!_anims) co_return;
    _anims->setController(_LabAnims);
    // An idle flag may still be set from the last time the lab was open.
    for (const char* f : {"idle2", "idle3minions", "idle4minions"}) _anims->setBool(f, false);
    _anims->setEnabled(true);
    if (GameManager::KahramanYaratiliyor) {
        co_await wait(0.01);
        _anims->setBool("KarakterYaratiliyor", true);
        co_await wait(0.5);
    } else {
        co_await wait(0.5);
    }
    _anims->setEnabled(true);
}

// Turns bar progress into a place in the animation: a bar at 0.5 with a scale of 1 plays from 0.5.
void LabAnimationsController::playDesign(float scale) {
    if (_anims && _slider)
        _anims->play("LabAnimationCharacterDesign", _slider->normalized() * scale);
}

void LabAnimationsController::update(float dt) {
    if (!_anims) return;
    using G = GameManager;
    // Catches a creation that begins after AnimCheck has already looked.
    if (G::KahramanYaratiliyor && !_anims->getBool("KarakterYaratiliyor"))
        _anims->setBool("KarakterYaratiliyor", true);
    timer += dt;
    if (G::KahramanYaratiliyor) {
        // Once the hero is done the design animation no longer follows the bar.
        if (!_anims->getBool("KarakterYaratildi")) playDesign(1);
    } else if (timer > 3 && G::_ClickCount == 0) {
        // At most one idle flag ends up set. A draw outside 2 to 4 clears all three, and so does a
        // 3 with fewer than two minions.
        idlerandoms = engine().random().range(0, 5);
        const bool two = idlerandoms == 2;
        const bool three = idlerandoms == 3 && MinionsManager::MinionsSayisi >= 2;
        const bool four = idlerandoms == 4;
        _anims->setBool("idle2", two);
        _anims->setBool("idle3minions", three);
        _anims->setBool("idle4minions", four);
        timer = 0;
    }
    if (_anims->getBool("KarakterYaratildi") && !checkyaratildimi) {
        playDesign(1);
        checkyaratildimi = true;
    }
    // Scaled so that a full bar stops at 0.9 of the animation, short of its end.
    if (G::SilahYaratiliyor && _slidersilah)
        _anims->play("LabAnimationSilahYarat", _slidersilah->normalized() * 0.9f);
}

}  // namespace qm
