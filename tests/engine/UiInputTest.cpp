/*
 * These tests feed pointer events to an engine that uses UiInput as its router and count the
 * clicks that reach the buttons. Events are queued and handled during step(): a Down is hit-tested
 * against images, the press goes to the button on the hit object or above it, and the Up clicks
 * only if that press still holds. The scroll fixture adds a viewport whose taller content turns a
 * long drag into scrolling. Several tests hide, disable or destroy the target, because a press can
 * outlast the frame it began in.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiInput.h"

namespace qm {
namespace {

// The canvas stretches over the 1080 x 1920 screen from (0, 0), so positions on it are also
// pointer coordinates.
class UiInputTest : public ::testing::Test {
protected:
    static EngineServices services(MemoryLog& l, SimulatedClock& c, FakeDevice& d,
                                   RecordingAudio& a) {
        return fakeServices(l, c, d, a);
    }
    void SetUp() override {
        e.setInputRouter(std::make_unique<UiInput>());
        canvas = e.createObject("Canvas");
        canvas->rect().stretch();
    }
    // A 200 x 100 button centred at `centre` under parent, counting its clicks.
    GameObject* button(const std::string& name, GameObject* parent, Vec2 centre, int* clicks) {
        GameObject* o = e.createObject(name, parent);
        // Anchoring to the parent's bottom-left corner makes `centre` an offset from that corner.
        // On the canvas, or a parent stretched over it, this equals the pointer position: {540,
        // 960} covers 440..640 by 910..1010.
        o->rect().anchor(0, 0);
        o->rect().sizeDelta = {200, 100};
        o->rect().anchoredPosition = centre;
        // The image is what the hit test finds; the button then receives the press.
        o->addComponent<Image>();
        // The listener keeps the raw pointer. Where the counter is a local of the test, it is gone
        // before the fixture's engine is, so the listener may run only while the test body does.
        o->addComponent<Button>()->bind(name + ".Click", [clicks] { ++*clicks; });
        return o;
    }
    // Both events go through in a single step, so a press and release within one frame must still
    // count as a full click.
    void tap(Vec2 p) {
        e.queuePointer({Engine::PointerKind::Down, p});
        e.queuePointer({Engine::PointerKind::Up, p});
        e.step(0.016f);
    }

    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    Engine e{services(log, clock, dev, audio), 42};
    GameObject* canvas = nullptr;
};

TEST_F(UiInputTest, TapClicksButtonOnce) {
    int clicks = 0;
    GameObject* b = button("SatinAl", canvas, {540, 960}, &clicks);
    EXPECT_EQ(e.hitTest({540, 960}), b);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->getComponent<Button>()->pressed);
    tap({100, 100});  // outside
    EXPECT_EQ(clicks, 1);
    e.step(0.016f);  // no events: no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, PressOnImageChildClicksParentButton) {
    int clicks = 0;
    GameObject* b = button("SatinAl", canvas, {540, 960}, &clicks);
    GameObject* icon = e.createObject("Icon", b);
    icon->rect().sizeDelta = {40, 40};
    icon->addComponent<Image>();
    // The hit lands on the icon, which has no button of its own, so the press has to climb to the
    // parent.
    EXPECT_EQ(e.hitTest({540, 960}), icon);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ReleaseOutsideTheButtonDoesNotClick) {
    int clicks = 0;
    button("SatinAl", canvas, {540, 960}, &clicks);
    e.queuePointer({Engine::PointerKind::Down, {540, 960}});
    // Well outside the 440..640 by 910..1010 button: where the finger lifts matters as well as
    // where it went down.
    e.queuePointer({Engine::PointerKind::Up, {900, 1500}});
    e.step(0.016f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, UnusableButtonsDoNotClick) {
    struct Case {
        const char* name;
        void (*spoil)(GameObject& b);
    };
    // Each row spoils a button that would otherwise click. The last one leaves the button itself
    // active and hides only its parent.
    const std::vector<Case> cases = {
        {"not interactable", [](GameObject& b) { b.getComponent<Button>()->interactable = false; }},
        {"button disabled", [](GameObject& b) { b.getComponent<Button>()->setEnabled(false); }},
        {"hidden", [](GameObject& b) { b.setActive(false); }},
        {"parent hidden", [](GameObject& b) { b.parent()->setActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        GameObject* holder = e.createObject("Holder", canvas);
        // Stretched over the canvas, so the same coordinates still hit the button one level
        // further down.
        holder->rect().stretch();
        GameObject* b = button("SatinAl", holder, {540, 960}, &clicks);
        c.spoil(*b);
        tap({540, 960});
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(UiInput::press(*b) && !b->getComponent<Button>()->interactable);
        e.destroy(holder);
        e.step(0.016f);
    }
}

TEST_F(UiInputTest, HiddenObjectIsNotHitAndCannotBePressed) {
    int under = 0, top = 0;
    button("Under", canvas, {540, 960}, &under);
    // Made later in the same place, so it would win the hit if it were active. Hidden, it must let
    // the tap through to Under.
    GameObject* t = button("Top", canvas, {540, 960}, &top);
    t->setActive(false);
    EXPECT_NE(e.hitTest({540, 960}), t);
    EXPECT_FALSE(UiInput::press(*t));
    tap({540, 960});
    EXPECT_EQ(top, 0);
    EXPECT_EQ(under, 1);
    t->setActive(true);
    // Press and release can also be called directly, without pointer events. Passing true to
    // release makes it count as a click.
    EXPECT_TRUE(UiInput::press(*t));
    UiInput::release(*t, true);
    EXPECT_EQ(top, 1);
}

TEST_F(UiInputTest, TopmostOverlappingImageGetsTheHit) {
    int a = 0, b = 0;
    GameObject* first = button("A", canvas, {540, 960}, &a);
    GameObject* second = button("B", canvas, {600, 960}, &b);
    // A covers x 440..640 and B covers 500..700. At 600 they overlap and the later sibling wins;
    // at 445 there is only A.
    EXPECT_EQ(e.hitTest({600, 960}), second);
    EXPECT_EQ(e.hitTest({445, 960}), first);
    tap({600, 960});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Drawing order follows sibling order, so moving A to the end puts it on top and the same tap
    // now reaches it.
    first->setAsLastSibling();
    tap({600, 960});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // A root canvas with a higher sorting order draws over one later in the list.
    int popupClicks = 0;
    GameObject* popup = e.createObject("Popup");
    popup->rect().stretch();
    button("Ok", popup, {600, 960}, &popupClicks);
    canvas->sortingOrder = 5;
    tap({600, 960});
    EXPECT_EQ(popupClicks, 0);
    EXPECT_EQ(a, 2);
}

TEST_F(UiInputTest, ImageWithoutRaycastLetsThePressThrough) {
    int clicks = 0;
    button("SatinAl", canvas, {540, 960}, &clicks);
    GameObject* glow = e.createObject("Glow", canvas);
    // Covers 340..740 by 760..1160, the whole button, and comes later in the list, so with raycast
    // on it would take the press.
    glow->rect().sizeDelta = {400, 400};
    glow->addComponent<Image>()->setRaycast(false);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// The pressed button is destroyed while the finger is down and a new button is made in its
// place, possibly at its very address: lifting the finger must not click the newcomer.
TEST_F(UiInputTest, AButtonMadeWhereAPressedOneWasDestroyedIsNotClickedByTheRelease) {
    int oldClicks = 0, newClicks = 0;
    GameObject* old = button("Old", canvas, {540, 960}, &oldClicks);
    // Kept only for comparison: `old` must not be followed once the object is destroyed.
    const void* address = old;
    e.queuePointer({Engine::PointerKind::Down, {540, 960}});
    e.step(0.016f);
    ASSERT_TRUE(old->getComponent<Button>()->pressed);
    e.destroy(old);
    e.step(0.016f);
    std::vector<GameObject*> made;
    // Tries up to 32 times to be given the old address, since reuse is up to the allocator. The
    // test must pass either way, so the press cannot be remembered by a bare address alone.
    for (int i = 0; i < 32; ++i) {
        made.push_back(button("New", canvas, {540, 960}, &newClicks));
        if (made.back() == address) break;
    }
    e.queuePointer({Engine::PointerKind::Up, {540, 960}});
    e.step(0.016f);
    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(newClicks, 0) << (made.back() == address ? "same address" : "other address");
    // The new buttons are stacked on one spot and share a counter, so exactly 1 also shows that
    // only the topmost was clicked.
    tap({540, 960});
    EXPECT_EQ(newClicks, 1) << "a fresh press still clicks";
}

// A listener that throws is logged with its action and object; the ones after it and the
// rest of the frame still run.
TEST_F(UiInputTest, AThrowingListenerIsLoggedAndTheNextStillRuns) {
    int clicks = 0;
    GameObject* b = button("SatinAl", canvas, {540, 960}, &clicks);
    Button* btn = b->getComponent<Button>();
    // A copy, taken before setListeners replaces the list. Binding it again afterwards puts the
    // counting listener behind the one that throws.
    auto after = btn->listeners();
    btn->setListeners({{"Shop.Buy", [] { throw std::runtime_error("no stock"); }}});
    for (auto& l : after) btn->bind(l.action, l.fn);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.contains("listener \"Shop.Buy\" of Button on Canvas/SatinAl failed: no stock"));
    // A second tap shows that the exception left neither the button nor the router stuck in a
    // pressed state.
    tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

class UiInputScrollTest : public UiInputTest {
protected:
    void SetUp() override {
        // Has to come first: it sets the router and makes the canvas that the viewport hangs from.
        UiInputTest::SetUp();
        viewport = e.createObject("icerikler", canvas);
        viewport->rect().sizeDelta = {400, 400};  // 340..740 x 760..1160
        viewport->addComponent<Image>();
        sv = viewport->addComponent<ScrollView>();
        GameObject* content = e.createObject("Content", viewport);
        // Pinned by its top-left corner to the viewport's, the content runs from y = 1160 down to
        // -40, so 800 of its 1200 units lie below the view.
        content->rect().anchor(0, 1);
        content->rect().pivot = {0, 1};
        content->rect().sizeDelta = {400, 1200};
        sv->content = content;
        // Measured from the content's bottom-left corner: y = -40 + 1150 = 1110, so the item spans
        // 1060..1160 and its top edge meets that of the view.
        item = button("Item", content, {200, 1150}, &clicks);  // near the top of the view
    }
    GameObject* viewport = nullptr;
    ScrollView* sv = nullptr;
    GameObject* item = nullptr;
    int clicks = 0;
};

TEST_F(UiInputScrollTest, DragScrollsAndDoesNotClick) {
    Vec2 start = item->worldRect().center();
    e.queuePointer({Engine::PointerKind::Down, start});
    e.step(0.016f);
    EXPECT_TRUE(item->getComponent<Button>()->pressed);
    for (int i = 1; i <= 5; ++i)
        e.queuePointer({Engine::PointerKind::Move, {start.x, start.y + 20.0f * i}});
    e.step(0.016f);
    // Once the finger has travelled far enough the scroll view takes over and the button's press
    // is cancelled, so the later Up has nothing to click.
    EXPECT_FALSE(item->getComponent<Button>()->pressed);
    e.queuePointer({Engine::PointerKind::Up, {start.x, start.y + 100}});
    e.step(0.016f);
    EXPECT_EQ(clicks, 0);
    // The offset may fall short of the 100 units the finger moved, but must not exceed them.
    EXPECT_GT(sv->offsetY(), 50.0f);
    EXPECT_LE(sv->offsetY(), 100.0f);
    // Content moved up with the finger.
    EXPECT_NEAR(item->worldRect().center().y, start.y + sv->offsetY(), 1e-3);

    // A small wobble is still a tap (on the part of the item still inside the view).
    Vec2 now{item->worldRect().center().x, item->worldRect().y + 10};
    ASSERT_LT(now.y, viewport->worldRect().y + viewport->worldRect().h);
    e.queuePointer({Engine::PointerKind::Down, now});
    // About 7 units in all, too little to count as a drag.
    e.queuePointer({Engine::PointerKind::Move, {now.x + 5, now.y + 5}});
    e.queuePointer({Engine::PointerKind::Up, {now.x + 5, now.y + 5}});
    e.step(0.016f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputScrollTest, ContentOutsideTheViewportIsClipped) {
    GameObject* below = button("Below", sv->content, {200, 100}, &clicks);
    Vec2 p = below->worldRect().center();
    ASSERT_LT(p.y, viewport->worldRect().y);
    // Its centre is at y = -40 + 100 = 60, on the screen but far below the view's lower edge at
    // 760. The canvas has no image, so nothing at all is hit.
    EXPECT_EQ(e.hitTest(p), nullptr);
    tap(p);
    EXPECT_EQ(clicks, 0);
}

// The pressed control or scroll view may be destroyed while the finger is down.
TEST_F(UiInputScrollTest, TargetDestroyedWhilePressed) {
    int downs = 0, ups = 0;
    auto* trig = item->addComponent<PointerTrigger>();
    trig->onDown.push_back([&] { ++downs; });
    trig->onUp.push_back([&] { ++ups; });
    Vec2 start = item->worldRect().center();
    e.queuePointer({Engine::PointerKind::Down, start});
    e.step(0.016f);
    EXPECT_EQ(downs, 1);
    e.destroy(item);
    e.step(0.016f);
    e.queuePointer({Engine::PointerKind::Up, start});
    e.step(0.016f);
    EXPECT_EQ(clicks, 0);
    // The trigger went with its object, so lifting the finger must not call its onUp.
    EXPECT_EQ(ups, 0);

    // With the item gone this point hits the viewport's own image, so now the scroll view is what
    // is held when it is destroyed.
    e.queuePointer({Engine::PointerKind::Down, viewport->worldRect().center()});
    e.step(0.016f);
    e.destroy(viewport);
    e.step(0.016f);
    // Both events arrive for a drag whose scroll view no longer exists; they must be dropped
    // without touching it.
    e.queuePointer({Engine::PointerKind::Move, {540, 1100}});
    e.queuePointer({Engine::PointerKind::Up, {540, 1100}});
    e.step(0.016f);
    EXPECT_EQ(e.find("icerikler"), nullptr);
}

}  // namespace
}  // namespace qm
