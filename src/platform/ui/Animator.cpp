#include "platform/ui/Animator.h"

namespace qm {

void Animator::setBool(std::string_view name, bool v) {
    for (auto& [k, b] : bools_)
        if (k == name) {
            if (b != v) chooseDue_ = true;
            b = v;
            return;
        }
    bools_.emplace_back(std::string(name), v);
    if (v) chooseDue_ = true;  // an unset parameter read as false
}

bool Animator::getBool(std::string_view name) const {
    for (auto& [k, b] : bools_)
        if (k == name) return b;
    return false;
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    chooseDue_ = true;
    controller_ = std::move(c);
    state_.clear();
    foundIn_ = nullptr;
    time_ = 0;
    choose();
}

const AnimState* Animator::currentState() const {
    if (!controller_) return nullptr;
    // Asked every frame: the entry found is kept while the state's name and the list it was
    // found in stay the same.
    const auto& states = controller_->states;
    if (foundIn_ != states.data() || foundCount_ != states.size()) {
        foundIn_ = states.data();
        foundCount_ = states.size();
        foundAt_ = 0;
        while (foundAt_ < states.size() && states[foundAt_].name != state_) ++foundAt_;
    }
    return foundAt_ < states.size() ? &states[foundAt_] : nullptr;
}

void Animator::play(const std::string& state, float normalizedTime) {
    // The choice looks at the state's name, not at its time.
    if (!state.empty() && state != state_) {
        state_ = state;
        foundIn_ = nullptr;
        chooseDue_ = true;
    }
    time_ = normalizedTime;
}

void Animator::choose() {
    if (!controller_ || controller_->states.empty()) return;
    const AnimState* pick = nullptr;
    for (auto& s : controller_->states)
        if (!s.whenBool.empty() && getBool(s.whenBool)) {
            pick = &s;
            break;
        }
    if (!pick) {
        // Keep a state that was played by name unless a parameter state takes over.
        const AnimState* cur = currentState();
        if (cur && cur->whenBool.empty()) return;
        for (auto& s : controller_->states)
            if (s.whenBool.empty()) {
                pick = &s;
                break;
            }
    }
    if (pick && pick->name != state_) {
        state_ = pick->name;
        foundIn_ = nullptr;
        time_ = 0;
    }
}

void Animator::update(float dt) {
    if (chooseDue_) {
        chooseDue_ = false;
        choose();
    }
    const AnimState* s = currentState();
    if (!s) return;
    float len = s->length > 0 ? s->length : 1;
    time_ += dt * speed / len;
    if (s->loop && time_ >= 1) time_ -= static_cast<float>(static_cast<int>(time_));
}

}  // namespace qm
