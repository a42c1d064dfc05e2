// The animator's parameters: a state is chosen again only when something it depends on
// changed, so each step below must still end in the state the rules give.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Animator.h"

namespace qm {
namespace {

TEST(AnimatorParams, EachChangeChoosesTheStateOnTheNextStep) {
    auto c = std::make_shared<AnimatorController>();
    // List order matters: Run stands before Tired, so it wins while both parameters are on. Idle
    // has no parameter and comes first, which makes it the state to fall back to.
    c->states = {{"Idle", 1, true, AnimEffect::None, 0, ""},
                 {"Run", 1, true, AnimEffect::Bounce, 0, "running"},
                 {"Tired", 2, true, AnimEffect::Shake, 0, "tired"},
                 {"Hit", 1, false, AnimEffect::Flash, 0, ""}};
    auto other = std::make_shared<AnimatorController>();
    // Depends on a parameter the first controller does not use, so swapping controllers must
    // change which parameters count.
    other->states = {{"Spin", 1, true, AnimEffect::Spin, 0, ""},
                     {"Fast", 0.5f, true, AnimEffect::Spin, 0, "spinning"}};
    Animator a;
    // The steps share one animator and build on each other, so moving or removing one changes what
    // later ones start from. Hit survives switching off a parameter that was never on, since
    // nothing changed, but gives way once tired goes on. Playing Run while running is off lasts
    // only until the next update, which chooses Idle.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* state;
    } steps[] = {
        {"controller set", [&] { a.setController(c); }, "Idle"},
        {"parameter on", [&] { a.setBool("running", true); }, "Run"},
        {"same value again", [&] { a.setBool("running", true); }, "Run"},
        {"a later parameter on", [&] { a.setBool("tired", true); }, "Run"},
        {"the first one off", [&] { a.setBool("running", false); }, "Tired"},
        {"every parameter off", [&] { a.setBool("tired", false); }, "Idle"},
        {"played by name", [&] { a.play("Hit", 0.5f); }, "Hit"},
        {"an unknown parameter set off", [&] { a.setBool("jumping", false); }, "Hit"},
        {"parameter over a played state", [&] { a.setBool("tired", true); }, "Tired"},
        {"off again", [&] { a.setBool("tired", false); }, "Idle"},
        {"a parameter state played while off", [&] { a.play("Run"); }, "Idle"},
        {"a new parameter set on", [&] { a.setBool("jumping", true); }, "Idle"},
        {"another controller", [&] { a.setController(other); }, "Spin"},
        {"its parameter", [&] { a.setBool("spinning", true); }, "Fast"},
        {"controller swapped back", [&] { a.setController(c); }, "Idle"},
        {"parameter kept over the swap", [&] { a.setBool("running", true); }, "Run"},
        {"the chosen state played again", [&] { a.play("Run", 0); }, "Run"},
        {"restarted by an empty name", [&] { a.play("", 0.5f); }, "Run"},
        {"another state played over it", [&] { a.play("Hit"); }, "Run"},
        {"and the parameter let go", [&] { a.setBool("running", false); }, "Idle"},
    };
    for (const Step& s : steps) {
        s.act();
        // The state is checked after an update because that is where a changed parameter or a play
        // is weighed against the rules.
        a.update(0.1f);
        EXPECT_EQ(a.state(), s.state) << s.what;
        // The entry reported is the playing controller's entry of that name.
        const auto& list = a.controller()->states;
        const AnimState* cur = a.currentState();
        ASSERT_NE(cur, nullptr) << s.what;
        // Compares addresses, not contents: a pointer left over from the controller before a swap
        // would fall outside this list even if the names matched.
        EXPECT_TRUE(cur >= list.data() && cur < list.data() + list.size()) << s.what;
        EXPECT_EQ(cur->name, s.state) << s.what;
    }
}

// Both states last 1 second, so normalized time equals the seconds spent in the state.
TEST(AnimatorParams, ChoosingKeepsTheTimeOfAStateThatStays) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", 1, true, AnimEffect::None, 0, ""},
                 {"Run", 1, true, AnimEffect::Bounce, 0, "running"}};
    Animator a;
    a.setController(c);
    a.setBool("running", true);
    a.update(0.25f);  // chosen: starts at 0, then steps
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
    a.setBool("running", true);
    // No state uses this parameter, but switching it on is a real change and makes the animator
    // choose again. Run is chosen once more and must carry on from 0.25 to 0.5; a restart would
    // show 0.25.
    a.setBool("other", true);
    a.update(0.25f);
    EXPECT_EQ(a.state(), "Run");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
    a.setBool("running", false);
    // Here the state does change, so the clock starts over: Idle shows 0.25, not the 0.75 that
    // carrying on from Run would give.
    a.update(0.25f);
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
}

TEST(AnimatorParams, ParametersReadBackAsSet) {
    Animator a;
    struct Case {
        const char* name;
        bool set;
    } cases[] = {{"Yorulma", true}, {"Toplama", false}, {"Baslangic", true}, {"Yorulma", false}};
    // Yorulma appears twice, on and later off, so the second value must replace the first.
    for (const Case& k : cases) {
        a.setBool(k.name, k.set);
        EXPECT_EQ(a.getBool(k.name), k.set) << k.name;
    }
    // A parameter nobody has set reads as off.
    EXPECT_FALSE(a.getBool("never set"));
    // Baslangic must still be on after the later change to another name, and a std::string must
    // find the same parameter as the literal that set it.
    EXPECT_TRUE(a.getBool(std::string("Baslangic")));
}

}  // namespace
}  // namespace qm
