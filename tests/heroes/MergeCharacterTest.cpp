// The drag handle follows the pointer while it is held, and stays where it was let go.
#include <gtest/gtest.h>

#include "heroes/MergeCharacter.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"

namespace qm {
namespace {

// Pointer events wait in a queue until the next step, so a Down and a Move queued together are
// both handled, in that order, by one step.
TEST(MergeCharacter, FollowsThePointerWhileHeld) {
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    EngineServices s;
    s.clock = &clock;
    s.log = &log;
    s.device = &dev;
    s.audio = &audio;
    Engine e(s, 1);
    e.setInputRouter(std::make_unique<UiInput>());
    GameObject* handle = e.createObject("Handle");
    handle->rect().sizeDelta = {100, 100};  // centred on the canvas: (540, 960)
    handle->addComponent<Image>();
    handle->addComponent<MergeCharacter>();
    e.step(1.0f / 60);

    // The press lands on the handle's centre, so no grab offset can enter the result. The move
    // goes to (300, 400), well outside the 100 by 100 box, so the handle has to follow because it
    // is held.
    e.queuePointer({Engine::PointerKind::Down, {540, 960}});
    e.queuePointer({Engine::PointerKind::Move, {300, 400}});
    e.step(1.0f / 60);
    EXPECT_FLOAT_EQ(handle->worldPosition().x, 300);
    EXPECT_FLOAT_EQ(handle->worldPosition().y, 400);

    e.queuePointer({Engine::PointerKind::Up, {300, 400}});
    // This move comes after the release within the same step and must leave the handle at (300,
    // 400).
    e.queuePointer({Engine::PointerKind::Move, {700, 700}});
    e.step(1.0f / 60);
    EXPECT_FLOAT_EQ(handle->worldPosition().x, 300);
    EXPECT_FLOAT_EQ(handle->worldPosition().y, 400);
}

}  // namespace
}  // namespace qm
