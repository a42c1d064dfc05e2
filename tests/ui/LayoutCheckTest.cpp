// The layout check finds each kind of fault planted in a small clean screen, and nothing
// in the clean screen itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace qm {
namespace {

using K = LayoutFinding::Kind;

class LayoutCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(metrics.ready()) << "the game font is missing";
        e.setInputRouter(std::make_unique<UiInput>());
        canvas = e.createObject("Canvas");
        canvas->rect().stretch();
        image(canvas, Color(0x20, 0x20, 0x30))->setRaycast(false);
        // A clean screen: a title, a row with a label and a button, a card with a button.
        title = label(canvas, "Title", "Offices", {540, 1800}, {600, 100}, 60);
        ok = button(canvas, "Buy", {800, 1400}, {300, 160});
        label(canvas, "Price", "$300", {300, 1400}, {400, 100}, 44);
        GameObject* card = place(canvas, "Card", {540, 900}, {900, 500});
        image(card, Color(0x33, 0x33, 0x55));
        card->addComponent<Button>();
        button(card, "Inner", {700, 250}, {200, 160});
        e.step(0.016f);
    }

    static Image* image(GameObject* o, Color c) {
        auto* img = o->addComponent<Image>();
        img->color = c;
        return img;
    }
    GameObject* place(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* o = e.createObject(name, parent);
        o->rect().anchor(0, 0);
        o->rect().sizeDelta = size;
        o->rect().anchoredPosition = pos;
        return o;
    }
    GameObject* label(GameObject* parent, const std::string& name, const std::string& s, Vec2 pos,
                      Vec2 size, float font) {
        GameObject* o = place(parent, name, pos, size);
        auto* t = o->addComponent<Text>();
        t->text = s;
        t->fontSize = font;
        return o;
    }
    GameObject* button(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* o = place(parent, name, pos, size);
        image(o, Color(0x2e, 0x7d, 0x4f));
        o->addComponent<Button>()->bind(name + ".Click", [this] { ++clicks; });
        return o;
    }

    std::vector<LayoutFinding> check() {
        e.step(0.016f);
        return LayoutCheck::run(e, metrics);
    }
    static std::string all(const std::vector<LayoutFinding>& f) {
        std::string s;
        for (auto& x : f) s += x.describe() + "\n";
        return s;
    }

    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    RecordingAudio audio;
    Engine e{EngineServices{&clock, &log, &device, nullptr, nullptr, &audio}};
    SdlTextLayout metrics;
    GameObject* canvas = nullptr;
    GameObject* title = nullptr;
    GameObject* ok = nullptr;
    int clicks = 0;
};

TEST_F(LayoutCheckTest, CleanScreenHasNoFindings) {
    auto found = check();
    EXPECT_TRUE(found.empty()) << all(found);
}

TEST_F(LayoutCheckTest, FindsEachPlantedFault) {
    struct Case {
        const char* what;
        K kind;
        std::function<GameObject*()> plant;  // returns the object the finding names
    };
    const Case cases[] = {
        {"a tiny text", K::SmallText,
         [&] {
             return label(canvas, "Tiny", "fine print", {540, 1200}, {600, 60}, 24);
         }},
        {"an overflowing text", K::Overflow,
         [&] {
             GameObject* o = label(canvas, "Long", "A sentence much too long for its small box",
                                   {540, 1200}, {300, 60}, 40);
             o->getComponent<Text>()->bestFit = false;
             return o;
         }},
        {"a number split across lines (a counter pill's box)", K::Broken,
         [&] {
             GameObject* o = label(canvas, "Gems", "500", {540, 1200}, {48, 64}, 38);
             o->getComponent<Text>()->bold = true;
             return o;
         }},
        {"a long word cut between letters", K::Broken,
         [&] {
             return label(canvas, "Word", "Unbreakable", {540, 1200}, {200, 200}, 40);
         }},
        {"a caption squeezed onto two lines in a one-line box", K::Broken,
         [&] {
             return label(canvas, "Squeezed", "Collect bank", {540, 1200}, {240, 120}, 80);
         }},
        {"a text cut by a list's fixed side", K::Clipped,
         [&] {
             GameObject* list = place(canvas, "List", {540, 400}, {600, 300});
             list->addComponent<ScrollView>();
             GameObject* row = label(list, "Row", "Assign", {560, 150}, {400, 100}, 44);
             row->getComponent<Text>()->align = HAlign::Right;
             return row;
         }},
        {"a small button", K::SmallTarget,
         [&] {
             return button(canvas, "Small", {200, 1600}, {100, 100});
         }},
        {"two overlapping buttons", K::Overlap,
         [&] {
             GameObject* a = button(canvas, "Left", {300, 300}, {300, 200});
             button(canvas, "Right", {520, 300}, {300, 200});
             return a;
         }},
        {"a bubble drawn over a button", K::Covered,
         [&] {
             GameObject* bubble = place(canvas, "Bubble", {800, 1400}, {260, 140});
             image(bubble, Color(0xff, 0xd0, 0x40))->setRaycast(false);
             return ok;
         }},
        {"a sign that takes a button's presses", K::Covered,
         [&] {
             GameObject* sign = place(canvas, "Sign", {800, 1400}, {320, 180});
             image(sign, Color(0, 0, 0, 0));  // invisible, but it takes the presses
             return ok;
         }},
        {"an empty bubble", K::EmptyText,
         [&] {
             GameObject* bubble = place(canvas, "Hint", {540, 1150}, {300, 150});
             image(bubble, Color(0xff, 0xff, 0xff))->setRaycast(false);
             return label(bubble, "Text", "", {150, 75}, {280, 130}, 40);
         }},
        {"grey text on grey", K::Contrast,
         [&] {
             GameObject* o = label(canvas, "Faint", "Tap the lab", {540, 1150}, {600, 80}, 40);
             o->getComponent<Text>()->color = Color(0x55, 0x55, 0x66);
             return o;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t before = canvas->childCount();
        GameObject* expected = c.plant();
        int found = 0;
        std::string list;
        for (auto& f : check()) {
            list += f.describe() + "\n";
            if (f.kind == c.kind && f.object == expected) ++found;
        }
        EXPECT_EQ(found, 1) << list;
        // Remove what was planted.
        while (canvas->childCount() > before) {
            e.destroy(canvas->child(canvas->childCount() - 1));
            e.step(0.016f);
        }
        auto clean = check();
        ASSERT_TRUE(clean.empty()) << all(clean);
    }
}

// A box tall enough for two lines may wrap its words; lines the text itself breaks are
// meant; a word that fits stays whole; a path may break anywhere.
TEST_F(LayoutCheckTest, TextsMeantForSeveralLinesMayWrap) {
    label(canvas, "Wraps", "Collect the whole bank now", {540, 1200}, {400, 200}, 40);
    label(canvas, "TwoLines", "Bank\nfull", {540, 1000}, {300, 120}, 44);
    label(canvas, "Gems", "500", {540, 800}, {100, 64}, 38);
    // A folder path has no other place to break.
    label(canvas, "Folder", "/home/player/.local/share/quillmoor/exports/save-1.json", {540, 500},
          {600, 300}, 36);
    auto found = check();
    EXPECT_TRUE(found.empty()) << all(found);
}

TEST_F(LayoutCheckTest, HitPaddingMakesASmallDrawingAFingerSizedTarget) {
    GameObject* x = button(canvas, "CloseX", {1000, 1840}, {100, 100});
    auto small = check();
    ASSERT_EQ(small.size(), 1u) << all(small);
    EXPECT_EQ(small[0].kind, K::SmallTarget);
    x->hitPadding = {24, 24};
    auto fine = check();
    EXPECT_TRUE(fine.empty()) << all(fine);
    // And a press in the padding reaches the button.
    e.queuePointer({Engine::PointerKind::Down, {1000 + 65, 1840}});
    e.step(0.016f);
    e.queuePointer({Engine::PointerKind::Up, {1000 + 65, 1840}});
    e.step(0.016f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutCheckTest, ScreensUnderAFullPanelAndRowsCutByScrollingAreNotFindings) {
    // A list whose last row is half scrolled out of view, in the scrolling direction.
    GameObject* list = place(canvas, "List", {540, 400}, {700, 300});
    list->addComponent<ScrollView>();
    button(list, "RowButton", {350, 0}, {300, 160});
    auto rows = check();
    EXPECT_TRUE(rows.empty()) << all(rows);
    // A full-screen panel over it all: what lies under it, however small, is another screen.
    button(canvas, "Tiny", {100, 100}, {50, 50});
    GameObject* panel = place(canvas, "Panel", {540, 960}, {1080, 1920});
    image(panel, Color(0x10, 0x10, 0x20));
    label(panel, "PanelTitle", "Heroes", {540, 1800}, {600, 100}, 60);
    auto under = check();
    EXPECT_TRUE(under.empty()) << all(under);
}

// A guide's layer takes every press but those on the control it points at: the controls it
// blocks are out of the step, the one it lets through is still checked. A screen-sized
// layer that lets nothing through is a fault on every control under it.
TEST_F(LayoutCheckTest, AGuideLayerLeavesOnlyItsTargetInTheStep) {
    GameObject* layer = place(canvas, "Blocker", {540, 960}, {1080, 1920});
    image(layer, Color(0, 0, 0, 0));
    int covered = 0;
    for (auto& f : check()) covered += f.kind == K::Covered;
    EXPECT_GE(covered, 2) << "the buy button and the card are blocked";

    GameObject* target = ok;
    layer->takesPress = [&target](Vec2 p) { return !target->hitRect().contains(p); };
    auto guided = check();
    EXPECT_TRUE(guided.empty()) << all(guided);

    // A small target stays a finding while the guide points at it.
    target = button(canvas, "Small", {200, 1600}, {100, 100});
    target->setSiblingIndex(0);
    int small = 0;
    for (auto& f : check()) small += f.kind == K::SmallTarget && f.object == target;
    EXPECT_EQ(small, 1);
}

// A burst fading out over a row is on its way out: while it plays it hides nothing and the
// row's text is judged on the row; a light layer that stays is a contrast fault.
TEST_F(LayoutCheckTest, AFadingBurstIsNotPartOfThePicture) {
    GameObject* burst = place(canvas, "Burst", {540, 1150}, {700, 200});
    image(burst, Color(0xff, 0xf0, 0xa0, 200))->setRaycast(false);
    GameObject* name = label(canvas, "Name", "Copper Wire", {540, 1150}, {600, 80}, 40);
    name->setSiblingIndex(burst->siblingIndex() + 1);
    int faint = 0;
    for (auto& f : check()) faint += f.kind == K::Contrast && f.object == name;
    EXPECT_EQ(faint, 1) << "cream text on a light layer";

    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(AnimState{"Burst", 0.45f, false, AnimEffect::Fade, 0, ""});
    auto* anim = burst->addComponent<Animator>();
    anim->setController(controller);
    anim->play("Burst");
    auto fading = check();
    EXPECT_TRUE(fading.empty()) << all(fading);
}

// Larger text is measured at its drawn size: 16 px grows to 20 px and passes; a label that
// fills its box at the normal size overflows at 1.25 only if it cannot shrink.
TEST_F(LayoutCheckTest, LargerTextIsMeasuredAtItsDrawnSize) {
    GameObject* small = label(canvas, "Sub", "sub line", {540, 1200}, {600, 80}, 32);
    auto normal = check();
    ASSERT_EQ(normal.size(), 1u) << all(normal);
    EXPECT_EQ(normal[0].kind, K::SmallText);
    LayoutCheckOptions larger;
    larger.textScale = 1.25f;
    auto big = LayoutCheck::run(e, metrics, larger);
    EXPECT_TRUE(big.empty()) << all(big);
    // The longest run of letters that fits the 300 x 40 px box at 20 px.
    std::string fits = "m";
    while (metrics.layout(fits + "m", 20, FontFace::Regular, false, false, 300, 40).fits)
        fits += "m";
    small->getComponent<Text>()->text = fits;
    small->getComponent<Text>()->fontSize = 40;
    small->getComponent<Text>()->bestFit = false;
    small->getComponent<Text>()->wrap = false;
    e.step(0.016f);
    auto overflows = [&](const LayoutCheckOptions& o) {
        bool found = false;
        for (auto& f : LayoutCheck::run(e, metrics, o))
            found = found || (f.kind == K::Overflow && f.object == small);
        return found;
    };
    EXPECT_FALSE(overflows(LayoutCheckOptions{}));
    EXPECT_TRUE(overflows(larger));
}

// A counter's largest number in a narrow box: the wide cut has to shrink it below 18 px,
// the condensed cut keeps it at its size; bold and regular alike.
TEST_F(LayoutCheckTest, TheCondensedCutKeepsANarrowCounterReadable) {
    GameObject* counter = label(canvas, "Counter", "999,999", {540, 1200}, {140, 60}, 36);
    Text* t = counter->getComponent<Text>();
    struct Case {
        bool bold;
        float boxW;  // design units: half as many pixels
    };
    for (Case c : {Case{false, 140}, Case{true, 156}}) {
        t->bold = c.bold;
        counter->rect().sizeDelta.x = c.boxW;
        for (bool condensed : {false, true}) {
            SCOPED_TRACE(std::string(c.bold ? "bold" : "regular") +
                         (condensed ? " condensed" : " wide"));
            t->condensed = condensed;
            bool small = false;
            for (auto& f : check())
                small = small || (f.kind == K::SmallText && f.object == counter);
            EXPECT_EQ(small, !condensed);
        }
    }
    // The cut is the narrower one at every size, not a copy of the wide one.
    for (int px : {18, 24, 40}) {
        SCOPED_TRACE(px);
        EXPECT_LT(metrics.layout("999,999", px, FontFace::Condensed, false, false, 999, 99).width,
                  metrics.layout("999,999", px, FontFace::Regular, false, false, 999, 99).width);
        EXPECT_LT(
            metrics.layout("999,999", px, FontFace::CondensedBold, false, false, 999, 99).width,
            metrics.layout("999,999", px, FontFace::Bold, false, false, 999, 99).width);
    }
}

TEST(LayoutContrast, WcagRatios) {
    EXPECT_NEAR(LayoutCheck::contrast(0, 0, 0, 255, 255, 255), 21.0, 1e-9);
    EXPECT_NEAR(LayoutCheck::contrast(119, 119, 119, 255, 255, 255), 4.48, 0.01);
    EXPECT_NEAR(LayoutCheck::contrast(10, 20, 30, 10, 20, 30), 1.0, 1e-9);
}

}  // namespace
}  // namespace qm
