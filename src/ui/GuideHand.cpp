#include "ui/GuideHand.h"

#include <algorithm>
#include <vector>

#include "locale/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/GuideLayout.h"
#include "ui/GuidePointer.h"

namespace qm {

namespace {

using guide::kCanvasH;
using guide::kCanvasW;
using guide::placeWorld;
constexpr float kGap = 12, kBar = 10, kBubbleW = 240, kBubbleH = 130, kCaptionW = 960,
                kCaptionH = 210;

void show(GameObject* o, bool on) {
    guide::setShown(o, on);
}

bool inside(Rect r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= kCanvasW && r.y + r.h <= kCanvasH;
}

Rect crossing(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A control scrolled out of its view is brought into it, so the hand never points at
// something the player cannot see.
void scrollIntoView(GameObject* t) {
    for (GameObject* a = t->parent(); a; a = a->parent()) {
        auto* sv = a->getComponent<ScrollView>();
        if (!sv) continue;
        Rect view = a->worldRect(), r = t->worldRect();
        Vec2 sc = a->worldScale();
        float sx = sc.x != 0 ? sc.x : 1, sy = sc.y != 0 ? sc.y : 1;
        float dx = 0, dy = 0;
        if (sv->horizontal) {
            if (r.x < view.x) dx = (r.x - view.x - kGap) / sx;
            if (r.x + r.w > view.x + view.w) dx = (r.x + r.w - view.x - view.w + kGap) / sx;
        }
        if (sv->vertical) {
            if (r.y + r.h > view.y + view.h) dy = -(r.y + r.h - view.y - view.h + kGap) / sy;
            if (r.y < view.y) dy = (view.y - r.y + kGap) / sy;
        }
        if (dx != 0 || dy != 0) sv->scrollBy(dx, dy);
        return;
    }
}

}  // namespace

void GuideHand::start() {
    lang_ = Lang::Get(engine());
    hide();
}

void GuideHand::hide() {
    show(_frame, false);
    show(_bubble, false);
    show(_tip, false);
    show(_caption, false);
}

void GuideHand::update(float) {
    GuidePointer* p = GuidePointer::current(engine());
    GameObject* t = p ? p->target() : nullptr;
    if (!t) {
        hide();
        return;
    }
    scrollIntoView(t);
    const Rect r = t->hitRect();

    // The frame sits just outside the control.
    if (_frame) {
        show(_frame, true);
        const float o = kGap + kBar;
        Rect outer{r.x - o, r.y - o, r.w + 2 * o, r.h + 2 * o};
        placeWorld(_frame, outer);
        placeWorld(_frame->findChild("Top"), {outer.x, r.y + r.h + kGap, outer.w, kBar});
        placeWorld(_frame->findChild("Bottom"), {outer.x, outer.y, outer.w, kBar});
        placeWorld(_frame->findChild("Left"), {outer.x, outer.y, kBar, outer.h});
        placeWorld(_frame->findChild("Right"), {r.x + r.w + kGap, outer.y, kBar, outer.h});
    }
    if (_tip) {
        show(_tip, true);
        placeWorld(_tip, {r.center().x - 5, r.center().y - 5, 10, 10});
    }

    // The bubble beside the control, with an arrow at it.
    const float o = kGap + kBar + kGap;
    const Vec2 c = r.center();
    struct Side {
        Rect at;
        const char* arrow;
        bool before;
    };
    // Below or above first: beside the control it would hide the words next to it.
    const Side sides[] = {
        {{c.x - kBubbleW / 2, r.y - o - kBubbleH, kBubbleW, kBubbleH}, "\u25B2 ", true},
        {{c.x - kBubbleW / 2, r.y + r.h + o, kBubbleW, kBubbleH}, "\u25BC ", true},
        {{r.x - o - kBubbleW, c.y - kBubbleH / 2, kBubbleW, kBubbleH}, " \u25B6", false},
        {{r.x + r.w + o, c.y - kBubbleH / 2, kBubbleW, kBubbleH}, "\u25C0 ", true},
    };
    // A control as big as the screen: the bubble sits inside it, near its centre.
    Side side{{c.x - kBubbleW / 2, c.y - kBubbleH / 2, kBubbleW, kBubbleH}, "", true};
    // So is one over a third of the screen (the lab room): a bubble outside it would sit on
    // the bars and seem to point at their buttons.
    const bool huge = r.w * r.h > kCanvasW * kCanvasH / 3;
    for (const Side& sd : sides)
        if (!huge && inside(sd.at)) {
            side = sd;
            break;
        }
    const Rect bubble = side.at;
    show(_bubble, true);
    placeWorld(_bubble, bubble);
    if (_bubbleText && lang_) {
        std::string word = lang_->text("guide.tap");
        std::string t = side.before ? side.arrow + word : word + side.arrow;
        if (_bubbleText->text != t) _bubbleText->text = t;
    }

    if (!_caption) return;
    const std::string key = p->caption;
    if (key.empty()) {
        show(_caption, false);
        return;
    }
    if (key != shownKey_ && _captionText && lang_) {
        std::vector<std::string> args;
        for (const std::string& a : p->captionArgs) args.push_back(lang_->text(a));
        _captionText->text = lang_->format(key, args);
        shownKey_ = key;
    }
    // The caption in the other half of the screen, clear of the control and the bubble.
    const bool targetHigh = c.y > kCanvasH / 2;
    Rect box{(kCanvasW - kCaptionW) / 2, (targetHigh ? 0.3f : 0.66f) * kCanvasH - kCaptionH / 2,
             kCaptionW, kCaptionH};
    Rect near{std::min(r.x, bubble.x), std::min(r.y, bubble.y), 0, 0};
    near.w = std::max(r.x + r.w, bubble.x + bubble.w) - near.x;
    near.h = std::max(r.y + r.h, bubble.y + bubble.h) - near.y;
    if (r.w * r.h < kCanvasW * kCanvasH / 3) {
        Rect hit = crossing(box, near);
        if (hit.w * hit.h > 0)
            box.y = targetHigh ? near.y - kGap - kCaptionH : near.y + near.h + kGap;
    }
    box.y = std::clamp(box.y, 10.0f, kCanvasH - 10 - kCaptionH);
    show(_caption, true);
    placeWorld(_caption, box);
}

}  // namespace qm
