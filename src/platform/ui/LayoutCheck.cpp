/*
 * Walks the objects of one frame in draw order and reports texts that are hard to read and
 * controls that are hard to press. Each call makes its own Checker: collect fills one node per
 * object with its clips, painted area and text layout, then markLayers flags what later
 * screen-sized objects hide or block. The text and control checks, and the listing of shown texts,
 * read the nodes only after both steps. Positions are in canvas units with y pointing up, and the
 * factor k_ links them to the frame pixels in which the limits are given.
 */
#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"

namespace qm {

namespace {

constexpr float kCanvasW = 1080, kCanvasH = 1920;
const Rect kCanvas{0, 0, kCanvasW, kCanvasH};
// The colour under everything (the renderer clears the canvas with it).
const Color kBase(0x1c, 0x1f, 0x2e);
// A drawing this large that lies over an object makes it part of another screen.
constexpr float kLayerShare = 0.25f;

// Rects that do not meet give a size of zero, never a negative one, so area() and none() can take
// the result as it is.
Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
// An empty rect adds nothing, so a union can be built up from an empty start without being
// stretched to the origin.
Rect unite(Rect a, Rect b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}
// A sliver of half a unit or less in either direction counts as nothing, which keeps rounding at
// shared edges from causing findings.
bool none(Rect r) {
    return r.w <= 0.5f || r.h <= 0.5f;
}
float area(Rect r) {
    return std::max(0.0f, r.w) * std::max(0.0f, r.h);
}
// eps is the slack on every side: with 0.5, a rect that sticks out by 0.4 still counts as inside.
bool inside(Rect outer, Rect in, float eps = 0.5f) {
    return in.x >= outer.x - eps && in.y >= outer.y - eps &&
           in.x + in.w <= outer.x + outer.w + eps && in.y + in.h <= outer.y + outer.h + eps;
}
// Strict: an object is not its own ancestor, so callers that must also accept the object itself
// test for that separately.
bool isAncestor(const GameObject* a, const GameObject* of) {
    for (const GameObject* p = of->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

// A null image is not drawn. A border needs both alpha and width to count, so a transparent image
// with only a border width set paints nothing.
bool imageDrawn(const Image* img) {
    return img && img->enabled() &&
           (img->color.a > 0 || img->gradientTo.a > 0 ||
            (img->border.a > 0 && img->borderWidth > 0));
}

// Relative luminance from channels of 0 to 255, giving 0 for black and 1 for white. The channels
// are doubles so that blended colours need no rounding first.
double luminance(double r, double g, double b) {
    auto lin = [](double v) {
        double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

struct Rgb {
    double r, g, b;
};
// Ordinary alpha blending on an opaque ground: white at alpha 128 over black gives 128 in each
// channel.
Rgb over(Rgb under, Color c) {
    double a = c.a / 255.0;
    return Rgb{under.r + (c.r - under.r) * a, under.g + (c.g - under.g) * a,
               under.b + (c.b - under.b) * a};
}
double ratio(Rgb x, Rgb y) {
    double lx = luminance(x.r, x.g, x.b), ly = luminance(y.r, y.g, y.b);
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}
// As the renderer draws a button that cannot be used.
Color greyed(Color c) {
    // Each channel moves three quarters of the way to the grey of the same brightness, and alpha
    // is halved. Opaque red (255, 0, 0) has grey 76.5 and becomes (121, 57, 57) at alpha 127.
    float g = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    auto m = [g](uint8_t v) { return static_cast<uint8_t>(v + (g - v) * 0.75f); };
    return Color(m(c.r), m(c.g), m(c.b), static_cast<uint8_t>(c.a / 2));
}
// t = 0 gives a and t = 1 gives b. The subtraction is done in int, so a falling channel works as
// well as a rising one.
Color mix(Color a, Color b, float t) {
    auto m = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * t));
    };
    return Color(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

std::string px(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}

// What the checks know of one object. Its place in nodes_ is its place in the draw order, so a
// higher index means drawn later, that is, on top. The node does not own the layout that lay
// points to.
struct Node {
    GameObject* o = nullptr;
    size_t index = 0;
    Rect rect;     // world rect
    Rect clip;     // what the clipping ancestors and the canvas leave of the canvas
    Rect lenient;  // the same, without cutting along a scroll view's scrolling axis
    // Handed down to the children. An object's own clipChildren narrows only these two, not its
    // own clip.
    Rect childClip, childLenient;
    Rect vis;  // rect inside clip
    bool drawn = false;
    Rect drawRect;  // what is painted (text: the ink), inside clip
    bool layer = false;
    bool hidden = false;
    bool blocked = false;  // under a guide's press layer that keeps it out of this step
    bool sprite = false;
    bool fading = false;  // playing a one-shot fade-out: on its way out of the picture
    // Text.
    const TextMetrics::Layout* lay = nullptr;
    Rect ink;
};

// Good for a single run() or shown(), since collect appends to raycast_ and markLayers to layers_
// without clearing them. k_ turns canvas units into frame pixels: a 540 wide frame gives 540 /
// 1080 = 0.5.
class Checker {
public:
    Checker(Engine& e, TextMetrics& m, const LayoutCheckOptions& o)
        : e_(e), m_(m), o_(o), k_(static_cast<float>(o.frameW) / kCanvasW) {}

    std::vector<LayoutFinding> run() {
        collect();
        markLayers();
        texts();
        controls();
        return std::move(out_);
    }

    // Skips hidden objects but keeps blocked ones, whose words can still be read although they
    // take no presses.
    std::vector<ShownText> shown() {
        collect();
        markLayers();
        std::vector<ShownText> all;
        for (Node& n : nodes_) {
            if (n.hidden) continue;
            // lay stays null for blank or fully transparent text and for an empty rect, so such
            // labels are left out.
            if (auto* t = n.o->getComponent<Text>(); t && t->enabled() && n.lay)
                all.push_back(ShownText{n.o, t->text, false});
            if (auto* f = n.o->getComponent<InputField>(); f && f->enabled()) {
                if (!blank(f->text()))
                    all.push_back(ShownText{n.o, f->text(), true});
                else if (!blank(f->placeholder))
                    all.push_back(ShownText{n.o, f->placeholder, false});
            }
            // A closed list shows just the chosen option; with no options nothing is added.
            if (auto* d = n.o->getComponent<Dropdown>(); d && d->enabled()) {
                for (int i = 0; i < static_cast<int>(d->options.size()); ++i)
                    if (d->expanded || i == d->value())
                        all.push_back(ShownText{n.o, d->options[static_cast<size_t>(i)], false});
            }
        }
        return all;
    }

private:
    void add(LayoutFinding::Kind kind, GameObject* o, std::string detail,
             GameObject* other = nullptr) {
        out_.push_back(LayoutFinding{kind, o, other, std::move(detail)});
    }

    void collect() {
        std::vector<GameObject*> order;
        e_.drawOrder(order);
        // Sized once before the loop, so references to nodes stay valid while it runs.
        nodes_.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            Node& n = nodes_[i];
            n.o = order[i];
            n.index = i;
            at_[n.o] = i;
            n.rect = n.o->worldRect();
            n.clip = n.lenient = kCanvas;
            if (GameObject* p = n.o->parent()) {
                // The parent's clips are ready only if it came earlier in the order. A parent that
                // is not in the map leaves the whole canvas as the clip.
                auto it = at_.find(p);
                if (it != at_.end()) {
                    n.clip = nodes_[it->second].childClip;
                    n.lenient = nodes_[it->second].childLenient;
                }
            }
            n.childClip = n.clip;
            n.childLenient = n.lenient;
            if (n.o->clipChildren) {
                n.childClip = intersect(n.clip, n.rect);
                // Along a scrolling axis nothing is cut for good (not even by the frame
                // edge the view reaches): the player scrolls it into view.
                Rect cut = n.rect, base = n.lenient;
                if (auto* sv = n.o->getComponent<ScrollView>()) {
                    // Opening both the view's rect and the inherited one leaves the scrolling axis
                    // unbounded after the intersection, while the other axis is still cut.
                    if (sv->horizontal) cut.x = base.x = -1e6f, cut.w = base.w = 2e6f;
                    if (sv->vertical) cut.y = base.y = -1e6f, cut.h = base.h = 2e6f;
                }
                n.childLenient = intersect(base, cut);
            }
            n.vis = intersect(n.rect, n.clip);
            const Image* img = n.o->getComponent<Image>();
            if (imageDrawn(img)) {
                n.drawn = true;
                n.sprite = img->shape == Image::Shape::Sprite;
            }
            if (auto* a = n.o->getComponent<Animator>(); a && a->isActiveAndEnabled()) {
                const AnimState* st = a->currentState();
                // Looping fades and finished ones do not count as fading and are treated like any
                // other drawing.
                n.fading =
                    st && !st->loop && st->effect == AnimEffect::Fade && a->normalizedTime() < 1;
            }
            // These widgets count as drawn over their visible rect even when they have no Image.
            for (bool w :
                 {comp<Slider>(n.o), comp<Toggle>(n.o), comp<InputField>(n.o), comp<Dropdown>(n.o)})
                n.drawn = n.drawn || w;
            if (n.drawn) n.drawRect = n.vis;
            // For a text, only the ink counts as painted and not its box, so an empty part of a
            // large label covers nothing. With an image or widget on the same object, both areas
            // are joined.
            if (auto* t = n.o->getComponent<Text>();
                t && t->enabled() && !blank(t->text) && t->color.a > 0 && !none(n.rect)) {
                layoutText(n, *t);
                Rect ink = intersect(n.ink, n.clip);
                n.drawRect = n.drawn ? unite(n.drawRect, ink) : ink;
                n.drawn = true;
            }
            // Filled in draw order, which hitAt relies on to find the topmost object by walking
            // backwards.
            if (n.o->raycastTarget) raycast_.push_back(i);
        }
    }

    template <class T>
    static bool comp(const GameObject* o) {
        auto* c = o->getComponent<T>();
        return c && c->enabled();
    }
    static bool blank(const std::string& s) {
        return s.find_first_not_of(" \t\n\r") == std::string::npos;
    }

    // Lays the text out in frame pixels, as it would be drawn, then turns the result back into a
    // canvas rect. A font size of 40 at world scale 1, text scale 1 and k_ 0.5 is laid out at 20
    // px.
    void layoutText(Node& n, const Text& t) {
        float fontScale = std::fabs(n.o->worldScale().y);
        int size =
            std::max(4, static_cast<int>(std::lround(t.fontSize * fontScale * o_.textScale * k_)));
        int boxW = static_cast<int>(n.rect.w * k_), boxH = static_cast<int>(n.rect.h * k_);
        n.lay =
            &m_.layout(t.text, size, fontFace(t.bold, t.condensed), t.wrap, t.bestFit, boxW, boxH);
        float inv = 1 / k_;
        float height = static_cast<float>(n.lay->height) * inv;
        float width = static_cast<float>(n.lay->width) * inv;
        float top = n.rect.y + n.rect.h;
        // The ink hangs down from top. In a box from y = 100 to 300, ink 40 high set in the middle
        // gets top = 200 + 20 = 220 and so spans 180 to 220.
        if (t.valign == VAlign::Middle) top = n.rect.center().y + height / 2;
        if (t.valign == VAlign::Bottom) top = n.rect.y + height;
        float x0 = n.rect.center().x - width / 2;
        if (t.align == HAlign::Left) x0 = n.rect.x;
        if (t.align == HAlign::Right) x0 = n.rect.x + n.rect.w - width;
        n.ink = Rect{x0, top - height, width, height};
    }

    // Needs the nodes from collect. The threshold is a quarter of the canvas, 1080 * 1920 * 0.25 =
    // 518400 square units. Objects with a Text never become hiding layers, nor do images whose
    // stronger alpha is under 128.
    void markLayers() {
        float min = kCanvasW * kCanvasH * kLayerShare;
        for (Node& n : nodes_) {
            if (!n.drawn || n.o->getComponent<Text>()) continue;
            const Image* img = n.o->getComponent<Image>();
            bool opaque = img && std::max(img->color.a, img->gradientTo.a) >= 128;
            if (opaque && area(n.drawRect) >= min) layers_.push_back(n.index);
        }
        // A screen-sized layer that takes presses but lets some through (a guide's
        // blocker) leaves only what it lets through pressable on purpose.
        std::vector<size_t> pressLayers;
        for (size_t ri : raycast_) {
            const Node& n = nodes_[ri];
            if (n.o->takesPress && area(n.vis) >= min) pressLayers.push_back(ri);
        }
        for (Node& n : nodes_) {
            for (size_t li : pressLayers) {
                const Node& l = nodes_[li];
                // Only a press layer drawn later that spans the whole visible part can block. One
                // that is a descendant of the object belongs to it and does not count.
                if (li <= n.index || isAncestor(n.o, l.o) || !inside(l.vis, n.vis)) continue;
                // Judged at one point, the centre of the visible part: if the layer takes a press
                // there, the object is out of this step.
                if (l.o->takesPress(n.vis.center())) n.blocked = true;
            }
            if (none(n.vis)) {
                n.hidden = true;
                continue;
            }
            for (size_t li : layers_) {
                const Node& l = nodes_[li];
                if (li <= n.index || isAncestor(n.o, l.o)) continue;
                // One layer must cover the whole visible part by itself; two that cover half each
                // do not hide the object. The ancestor test above keeps a panel from being hidden
                // by its own background child.
                if (inside(l.drawRect, n.vis)) {
                    n.hidden = true;
                    break;
                }
            }
        }
    }

    // Builds the colour at p from the base upwards, blending in each image drawn before the text.
    // A sprite there has no single colour to blend, so known turns false and checkText leaves out
    // the contrast test.
    Rgb colourUnder(const Node& text, Vec2 p, bool& known) {
        Rgb c{static_cast<double>(kBase.r), static_cast<double>(kBase.g),
              static_cast<double>(kBase.b)};
        known = true;
        for (size_t i = 0; i < text.index; ++i) {
            const Node& n = nodes_[i];
            const Image* img = n.o->getComponent<Image>();
            if (!imageDrawn(img) || n.fading || !n.vis.contains(p)) continue;
            if (n.sprite) {
                known = false;
                continue;
            }
            Color top = img->color;
            Color bottom = img->gradientTo.a > 0 ? img->gradientTo : img->color;
            // A button that cannot be used is drawn greyed, so the text must be judged against the
            // greyed colours.
            if (auto* b = n.o->getComponent<Button>(); b && b->enabled() && !b->interactable)
                top = greyed(top), bottom = greyed(bottom);
            // Height within the rect, 0 at the bottom and 1 at the top. With y = 100, h = 200 and
            // p.y = 150, t is 0.25: a quarter top colour and three quarters bottom colour.
            float t = n.rect.h > 0 ? std::clamp((p.y - n.rect.y) / n.rect.h, 0.0f, 1.0f) : 1;
            c = over(c, mix(bottom, top, t));
        }
        return c;
    }

    void texts() {
        for (Node& n : nodes_) {
            if (n.hidden) continue;
            auto* t = n.o->getComponent<Text>();
            if (t && t->enabled()) {
                // Text that has words but no layout, such as a fully transparent one, is neither
                // measured nor reported as empty.
                if (n.lay)
                    checkText(n, *t);
                else if (blank(t->text))
                    checkEmpty(n);
            }
            // A field's type size follows its height within limits. A field 60 high gets 27 units,
            // which is 13.5 px at k_ 0.5 and is reported against a limit of 18.
            if (auto* f = n.o->getComponent<InputField>(); f && f->enabled())
                fieldSize(n, std::clamp(n.rect.h * 0.45f, 16.0f, 64.0f));
            if (auto* d = n.o->getComponent<Dropdown>(); d && d->enabled())
                fieldSize(n, std::clamp(n.rect.h * 0.42f, 16.0f, 60.0f));
        }
    }

    void fieldSize(const Node& n, float size) {
        float drawn = size * std::fabs(n.o->worldScale().y) * o_.textScale * k_;
        // Compares the rounded size, so 17.5 px passes a limit of 18.
        if (std::lround(drawn) < o_.minTextPx)
            add(LayoutFinding::Kind::SmallText, n.o, px(drawn) + " px (field)");
    }

    // The fit problems form one chain, so a text gets at most one of overflow, broken and clipped,
    // the first that applies. Small size and contrast are judged on their own and can be added to
    // it.
    void checkText(const Node& n, const Text& t) {
        using K = LayoutFinding::Kind;
        const auto& lay = *n.lay;
        if (static_cast<float>(lay.px) < o_.minTextPx)
            add(K::SmallText, n.o, std::to_string(lay.px) + " px \"" + shortText(t.text) + "\"");
        if (!lay.fits) {
            add(K::Overflow, n.o,
                "\"" + shortText(t.text) + "\" needs " + std::to_string(lay.width) + "x" +
                    std::to_string(lay.height) + " px in " + px(n.rect.w * k_) + "x" +
                    px(n.rect.h * k_));
        } else if (lay.brokeWord) {
            add(K::Broken, n.o, "\"" + shortText(t.text) + "\" is split inside a word");
        } else if (lay.lines.size() > 1 && t.text.find('\n') == std::string::npos &&
                   oneLineBox(n, t, lay)) {
            add(K::Broken, n.o,
                "\"" + shortText(t.text) + "\" takes " + std::to_string(lay.lines.size()) +
                    " lines in a box for one");
        } else if (!inside(n.lenient, n.ink, 1)) {
            add(K::Clipped, n.o, "\"" + shortText(t.text) + "\" is cut by " + clipper(n));
        }
        bool known = true;
        // Judged where the words show; words wholly cut away have no background to judge.
        const Rect shown = intersect(n.ink, n.clip);
        if (none(shown)) return;
        // The background is sampled at this one point, the centre of the visible ink.
        Vec2 p = shown.center();
        Rgb bg = colourUnder(n, p, known);
        if (!known) return;
        Rgb fg = over(bg, t.color);
        double r = ratio(fg, bg);
        // An outline can rescue a text that is close to its background, so the better of the two
        // ratios counts.
        if (t.outline.a > 0) r = std::max(r, ratio(fg, over(bg, t.outline)));
        // Sizes are frame pixels after fitting: at 20 px a bold text needs 3:1 and a regular one
        // 4.5:1.
        bool large = lay.px >= 24 || (t.bold && lay.px >= 19);
        double need = large ? 3.0 : 4.5;
        if (r < need) {
            std::ostringstream s;
            s.precision(2);
            s << std::fixed << r << ":1 \"" << shortText(t.text) << "\" (needs " << need << ")";
            add(K::Contrast, n.o, s.str());
        }
    }

    // A box whose height holds less than a line and a half at the text's own size was
    // meant for one line: best fit squeezing the text onto more lines is a layout fault.
    bool oneLineBox(const Node& n, const Text& t, const TextMetrics::Layout& lay) const {
        // Guards the division by lay.px below.
        if (lay.px <= 0) return false;
        float own = t.fontSize * std::fabs(n.o->worldScale().y) * o_.textScale * k_;
        // Scales the fitted line spacing back to the unfitted size. If a 20 px text was squeezed
        // to 10 px with a spacing of 12, its own spacing is 24, and a box under 36 px high was
        // meant for one line.
        float ownSkip = static_cast<float>(lay.lineSkip) * own / static_cast<float>(lay.px);
        return n.rect.h * k_ < 1.5f * ownSkip;
    }

    // Names the nearest clipping ancestor that does not hold the ink. It serves the message only;
    // whether the text is cut was decided from n.lenient.
    std::string clipper(const Node& n) {
        for (GameObject* p = n.o->parent(); p; p = p->parent())
            if (p->clipChildren && !inside(p->worldRect(), n.ink, 1)) return p->path();
        return "the frame edge";
    }

    // Takes the first line only and at most 40 bytes, the dots included, to keep a finding on one
    // line.
    static std::string shortText(const std::string& s) {
        std::string one = s.substr(0, s.find('\n'));
        return one.size() > 40 ? one.substr(0, 37) + "..." : one;
    }

    // A shape whose only content is a text with no words.
    void checkEmpty(const Node& n) {
        // The shape is the object's own image or else its parent. Hosts of a quarter of the canvas
        // or more are taken as panels, not badges, and skipped.
        GameObject* host = n.o->getComponent<Image>() ? n.o : n.o->parent();
        if (!host) return;
        auto it = at_.find(host);
        if (it == at_.end()) return;
        const Node& h = nodes_[it->second];
        const Image* img = host->getComponent<Image>();
        if (!imageDrawn(img) || h.hidden || area(h.drawRect) >= kCanvasW * kCanvasH * kLayerShare)
            return;
        // Relies on the descendants following their host directly in draw order, so the first
        // object outside the host ends the search. Any other drawn descendant means the shape has
        // content.
        for (size_t i = h.index + 1; i < nodes_.size() && isAncestor(host, nodes_[i].o); ++i)
            if (i != n.index && nodes_[i].drawn) return;
        add(LayoutFinding::Kind::EmptyText, n.o, "shown with no text");
    }

    struct Control {
        size_t node;
        Rect hit;      // inside the clips
        Rect lenient;  // inside the clips, not cut along a scrolling axis
    };

    // Finds the topmost object that would get a press at p, or null. An object whose takesPress
    // refuses the point lets it through to those below.
    GameObject* hitAt(Vec2 p) const {
        for (auto it = raycast_.rbegin(); it != raycast_.rend(); ++it) {
            const Node& n = nodes_[*it];
            if (n.o->takesPress && !n.o->takesPress(p)) continue;
            if (n.o->hitRect().contains(p) && n.clip.contains(p)) return n.o;
        }
        return nullptr;
    }

    void controls() {
        using K = LayoutFinding::Kind;
        // Maps a control to its place in list. Several raycast objects can lead to the same
        // control, and their hit areas are then joined into one.
        std::unordered_map<GameObject*, size_t> index;
        std::vector<Control> list;
        for (size_t ri : raycast_) {
            const Node& n = nodes_[ri];
            GameObject* c = UiInput::controlOf(n.o);
            if (!c) continue;
            auto at = at_.find(c);
            if (at == at_.end() || nodes_[at->second].hidden || nodes_[at->second].blocked ||
                !enabledControl(*c))
                continue;
            Rect h = n.o->hitRect();
            auto [it, fresh] = index.try_emplace(c, list.size());
            if (fresh) list.push_back(Control{at->second, {}, {}});
            Control& ctl = list[it->second];
            ctl.hit = unite(ctl.hit, intersect(h, n.clip));
            ctl.lenient = unite(ctl.lenient, intersect(h, n.lenient));
        }
        // The limit in canvas units: 72 px at k_ 0.5 is 144.
        float min = o_.minTargetPx / k_;
        for (const Control& c : list) {
            const Node& n = nodes_[c.node];
            if (none(c.hit)) continue;
            // Measured on the lenient area, so a button half scrolled out of its view is not
            // called small.
            if (c.lenient.w < min - 0.5f || c.lenient.h < min - 0.5f)
                add(K::SmallTarget, n.o, px(c.lenient.w * k_) + "x" + px(c.lenient.h * k_) + " px");
            covered(c);
        }
        for (size_t a = 0; a < list.size(); ++a)
            for (size_t b = a + 1; b < list.size(); ++b) {
                const Node& na = nodes_[list[a].node];
                const Node& nb = nodes_[list[b].node];
                if (isAncestor(na.o, nb.o) || isAncestor(nb.o, na.o)) continue;
                Rect both = intersect(list[a].hit, list[b].hit);
                if (none(both)) continue;
                // A control wholly inside one drawn under it (a button on a card) is fine.
                const Control& first = na.index < nb.index ? list[a] : list[b];
                const Control& second = na.index < nb.index ? list[b] : list[a];
                // Only this way round is fine. A small control drawn under a larger one is
                // reported, as the larger one would take its presses.
                if (inside(first.hit, second.hit)) continue;
                add(K::Overlap, na.o, px(both.w * k_) + "x" + px(both.h * k_) + " px shared", nb.o);
            }
    }

    // Only a Button's enabled flag is asked for. A greyed one that is still enabled counts as a
    // control.
    static bool enabledControl(const GameObject& o) {
        if (auto* b = o.getComponent<Button>()) return b->enabled();
        return true;
    }

    // Adds at most one finding, and a blocked press comes before a hidden sight.
    void covered(const Control& c) {
        const Node& n = nodes_[c.node];
        // Presses: the centre and the middles of the four quarters.
        int blocked = 0;
        GameObject* by = nullptr;
        for (Vec2 f : {Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f}, Vec2{0.25f, 0.75f},
                       Vec2{0.75f, 0.75f}}) {
            Vec2 p{c.hit.x + c.hit.w * f.x, c.hit.y + c.hit.h * f.y};
            GameObject* hit = hitAt(p);
            // A press that reaches nothing, the control itself or one of its descendants is not
            // blocked.
            if (!hit || hit == n.o || isAncestor(n.o, hit)) continue;
            ++blocked;
            if (!by) by = hit;
        }
        // Three of the five points must go to other objects. Losing just the two upper quarter
        // points passes; losing the centre as well does not. The first object found is the one
        // named.
        if (blocked >= 3) {
            add(LayoutFinding::Kind::Covered, n.o, "presses reach " + by->path(), by);
            return;
        }
        // Sight: a drawing over a third of it.
        Rect own = n.vis;
        if (none(own)) return;
        for (size_t i = n.index + 1; i < nodes_.size(); ++i) {
            const Node& d = nodes_[i];
            if (!d.drawn || d.hidden || d.fading || isAncestor(n.o, d.o)) continue;
            // One drawing must cover the third alone; shares are not added up. For a control of
            // 300 x 90, an overlap of 100 x 90 is just enough.
            if (area(intersect(d.drawRect, own)) >= area(own) / 3) {
                add(LayoutFinding::Kind::Covered, n.o, "drawn over by " + d.o->path(), d.o);
                return;
            }
        }
    }

    Engine& e_;
    TextMetrics& m_;
    LayoutCheckOptions o_;
    float k_;
    std::vector<Node> nodes_;
    std::unordered_map<const GameObject*, size_t> at_;
    std::vector<size_t> layers_;
    std::vector<size_t> raycast_;
    std::vector<LayoutFinding> out_;
};

}  // namespace

const char* LayoutCheck::name(LayoutFinding::Kind k) {
    using K = LayoutFinding::Kind;
    switch (k) {
        case K::SmallText:
            return "small-text";
        case K::Overflow:
            return "overflow";
        case K::Broken:
            return "broken";
        case K::Clipped:
            return "clipped";
        case K::SmallTarget:
            return "small-target";
        case K::Overlap:
            return "overlap";
        case K::Covered:
            return "covered";
        case K::EmptyText:
            return "empty-text";
        case K::Contrast:
            return "contrast";
    }
    // Reached only for a value outside the enum.
    return "?";
}

std::string LayoutFinding::describe() const {
    std::string s = std::string(LayoutCheck::name(kind)) + " " + (object ? object->path() : "?");
    if (!detail.empty()) s += ": " + detail;
    // Only an overlap needs the second path added here, since a covered finding already names the
    // other object in its detail.
    if (other && kind == Kind::Overlap) s += " with " + other->path();
    return s;
}

double LayoutCheck::contrast(uint8_t r1, uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2,
                             uint8_t b2) {
    return ratio(Rgb{double(r1), double(g1), double(b1)}, Rgb{double(r2), double(g2), double(b2)});
}

std::vector<ShownText> LayoutCheck::shownTexts(Engine& e, TextMetrics& metrics,
                                               const LayoutCheckOptions& o) {
    if (!metrics.ready()) return {};
    return Checker(e, metrics, o).shown();
}

std::vector<LayoutFinding> LayoutCheck::run(Engine& e, TextMetrics& metrics,
                                            const LayoutCheckOptions& o) {
    // Without a ready font nothing can be measured. The empty list then looks the same as one with
    // no findings, so callers that need to know must ask ready() themselves.
    if (!metrics.ready()) return {};
    return Checker(e, metrics, o).run();
}

}  // namespace qm
