// The animator's current state as parameters, plays and controllers change it, step by
// step: the state it reports must always be the controller's entry of that name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Animator.h"

namespace qm {
namespace {

std::shared_ptr<AnimatorController> states(std::vector<AnimState> list) {
    auto c = std::make_shared<AnimatorController>();
    c->states = std::move(list);
    return c;
}

TEST(AnimatorTest, TheCurrentStateFollowsEveryChange) {
    const auto walker = states({{"Idle", 1, true, AnimEffect::Pulse, 0.1f, ""},
                                {"Run", 0.5f, true, AnimEffect::Bounce, 0.2f, "running"},
                                {"Hit", 2, false, AnimEffect::Flash, 0.3f, ""}});
    const auto other = states({{"Spin", 1, true, AnimEffect::Spin, 0, ""}});
    Animator a;
    struct Step {
        const char* what;
        std::function<void()> act;
        const AnimatorController* controller;
        int index;  // the entry that must be current; -1: none
    } steps[] = {
        {"first default", [&] { a.setController(walker); }, walker.get(), 0},
        {"kept while stepping", [&] { a.update(0.1f); }, walker.get(), 0},
        {"parameter on",
         [&] {
             a.setBool("running", true);
             a.update(0.1f);
         },
         walker.get(), 1},
        {"parameter off",
         [&] {
             a.setBool("running", false);
             a.update(0.1f);
         },
         walker.get(), 0},
        {"played by name", [&] { a.play("Hit", 0.5f); }, walker.get(), 2},
        {"a played default is kept", [&] { a.update(0.1f); }, walker.get(), 2},
        {"parameter over a played state",
         [&] {
             a.setBool("running", true);
             a.update(0.1f);
         },
         walker.get(), 1},
        {"unknown name", [&] { a.play("Nope"); }, walker.get(), -1},
        {"back to a default",
         [&] {
             a.setBool("running", false);
             a.update(0.1f);
         },
         walker.get(), 0},
        {"another controller", [&] { a.setController(other); }, other.get(), 0},
        {"same name, other controller", [&] { a.setController(walker); }, walker.get(), 0},
        {"no controller", [&] { a.setController(nullptr); }, nullptr, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        if (s.index < 0) {
            EXPECT_EQ(a.currentState(), nullptr);
            continue;
        }
        ASSERT_NE(s.controller, nullptr);
        const AnimState* want = &s.controller->states[static_cast<size_t>(s.index)];
        EXPECT_EQ(a.currentState(), want);
        EXPECT_EQ(a.state(), want->name);
    }
}

// The state's own length and looping set the clock after a change.
TEST(AnimatorTest, TimeRunsAtTheCurrentStatesLength) {
    const auto c = states({{"Idle", 1, true, AnimEffect::None, 0, ""},
                           {"Run", 0.5f, false, AnimEffect::None, 0, "running"}});
    Animator a;
    a.setController(c);
    a.update(0.25f);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
    a.setBool("running", true);
    a.update(0.25f);  // switches to Run from 0, then half of its 0.5 s
    EXPECT_EQ(a.state(), "Run");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
    a.update(0.5f);  // does not loop
    EXPECT_FLOAT_EQ(a.normalizedTime(), 1.5f);
    a.setBool("running", false);
    a.speed = 2;
    a.update(0.75f);  // Idle from 0 at double speed: 1.5 wraps to 0.5
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
}

}  // namespace
}  // namespace qm
