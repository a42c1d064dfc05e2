#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

// What a state does to its object while it plays; the front-end draws it.
enum class AnimEffect { None, Pulse, Flash, Fade, FadeIn, MoveUp, Shake, Spin, Bounce };

struct AnimState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = true;
    AnimEffect effect = AnimEffect::None;
    float amount = 0.1f;   // strength of the effect
    std::string whenBool;  // state is chosen while this parameter is true ("" = default)
};

// A set of states; the first state whose parameter is true plays, else the first default.
struct AnimatorController {
    std::string name;
    std::vector<AnimState> states;
};

// Boolean parameters, a current state with its normalised time, a speed and a controller.
class Animator : public Component {
public:
    QM_COMPONENT(Animator)
    float speed = 1;

    std::shared_ptr<const AnimatorController> controller() const { return controller_; }
    void setController(std::shared_ptr<const AnimatorController> c);
    void setBool(std::string_view name, bool v);
    bool getBool(std::string_view name) const;
    // Plays a state from the given normalised time ("" restarts the current state).
    void play(const std::string& state, float normalizedTime = 0);
    const std::string& state() const { return state_; }
    // Time in the current state as a fraction of its length (grows past 1 when not looping).
    float normalizedTime() const { return time_; }
    const AnimState* currentState() const;

    void update(float dt) override;

private:
    void choose();
    std::shared_ptr<const AnimatorController> controller_;
    // A few parameters each, set every frame by their owners: a flat list.
    std::vector<std::pair<std::string, bool>> bools_;
    // A parameter, the played state or the controller changed since the state was chosen
    // (the choice depends on nothing else).
    bool chooseDue_ = true;
    // Where state_ was last looked up: the list, its length and the entry's index.
    mutable const AnimState* foundIn_ = nullptr;
    mutable size_t foundCount_ = 0;
    mutable size_t foundAt_ = 0;
    std::string state_;
    float time_ = 0;
};

}  // namespace qm
