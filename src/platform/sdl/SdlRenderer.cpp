/*
 * Draws one frame of an object tree through SDL: it clears the output, walks the objects in draw
 * order and turns their components into shapes and text with the painter. Each object gets a node
 * holding transform, alpha, brightness and clip, started from its parent's node, so rotation,
 * fades and clipping pass down the tree; this relies on parents coming before their children in
 * the draw order. Open dropdown lists are held back and drawn from their stored nodes at the end.
 * Object rects are in canvas units with y up, while clip boxes are output pixels with y down.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace qm {

namespace {
constexpr float kW = 1080, kH = 1920;
constexpr float kPi = 3.14159265358979f;

// A function-local static is built on first use, so sprites can be registered from static
// initialisers in other source files, whatever order those run in.
std::map<std::string, SdlRenderer::Painter>& sprites() {
    static std::map<std::string, SdlRenderer::Painter> m;
    return m;
}

// Clamps before the cast, because converting an out-of-range float to uint8_t is undefined: 250 *
// 1.15 = 287.5 becomes 255. Alpha is left alone.
Color scaled(Color c, float f) {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return Color(s(c.r), s(c.g), s(c.b), c.a);
}

// Moves each channel three quarters of the way to the luma g and halves alpha. Opaque red has g =
// 76.5 and becomes (121, 57, 57, 127). The weights add up to 1, so no clamp is needed.
Color greyed(Color c) {
    float g = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    auto m = [g](uint8_t v) { return static_cast<uint8_t>(v + (g - v) * 0.75f); };
    return Color(m(c.r), m(c.g), m(c.b), static_cast<uint8_t>(c.a / 2));
}

// A negative d grows the rect, which the dropdown list uses for its shadow.
Rect inset(Rect r, float d) {
    return Rect{r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d};
}

// Boxes that do not overlap give a zero-size rect, which applyClip turns into an off-screen box.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{0, 0, 0, 0};
    return out;
}

const Color kFieldBox(0xf4, 0xf5, 0xfa);
const Color kFieldBorder(0x8a, 0x8f, 0xa8);
const Color kFieldText(0x22, 0x24, 0x33);
const Color kPlaceholder(0x98, 0x9c, 0xae);
const Color kAccent(0x4c, 0xaf, 0x6e);
}  // namespace

// Registering a name again replaces its earlier painter.
void SdlRenderer::registerSprite(std::string name, Painter p) {
    sprites()[std::move(name)] = std::move(p);
}

bool SdlRenderer::hasSprite(const std::string& name) {
    return sprites().count(name) > 0;
}

// painter_ keeps a reference to text_, so the cache must outlive it. The declaration order of the
// members decides that, not the order written here.
SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r), text_(r), painter_(r, text_) {}

SdlRenderer::~SdlRenderer() = default;

// The smaller ratio keeps the whole canvas visible and the spare space is split into two equal
// bars. For a 1080 x 2400 output the scale is min(1, 1.25) = 1 and offY is 240. A zero-sized
// output falls back to scale 1, so toCanvas never divides by zero.
SdlRenderer::View SdlRenderer::view(int outW, int outH) const {
    float s = std::min(outW / kW, outH / kH);
    if (s <= 0) s = 1;
    return View{s, (outW - kW * s) / 2, (outH - kH * s) / 2};
}

// Maps the centre of the pixel, hence the 0.5, and flips y. With a 1080 x 2400 output, pixel (0,
// 240) gives canvas (0.5, 1919.5), just inside the top left corner.
Vec2 SdlRenderer::toCanvas(int px, int py, int outW, int outH) const {
    View v = view(outW, outH);
    return {(px + 0.5f - v.offX) / v.scale, kH - (py + 0.5f - v.offY) / v.scale};
}

Vec2 SdlRenderer::toPixel(Vec2 c, int outW, int outH) const {
    View v = view(outW, outH);
    return {v.offX + c.x * v.scale, v.offY + (kH - c.y) * v.scale};
}

// Builds on a copy of the parent's node. Matrices are multiplied on the right, so the object's own
// effects act on a point first, then its rotation, then what the parent passed down. MoveUp on a
// rotated object therefore moves along its tilted up axis.
SdlRenderer::Node SdlRenderer::nodeFor(const GameObject& o, const Node* parent, const View& v,
                                       double /*now*/) const {
    Node n;
    if (parent)
        n = *parent;
    else
        n.clip = true, n.clipRect = canvasClip_;
    Rect r = o.worldRect();
    if (const GameObject* p = o.parent(); p && p->clipChildren && parent) {
        // The parent's rect under the parent's own transform, as a pixel box.
        Rect pr = p->worldRect();
        // SDL clip rects cannot rotate, so a rotated parent clips to the upright box around its
        // four transformed corners.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 c : {Vec2{pr.x, pr.y}, Vec2{pr.x + pr.w, pr.y}, Vec2{pr.x, pr.y + pr.h},
                       Vec2{pr.x + pr.w, pr.y + pr.h}}) {
            Vec2 q = parent->m.apply(c);
            float px = v.offX + q.x * v.scale, py = v.offY + (kH - q.y) * v.scale;
            x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px),
            y1 = std::max(y1, py);
        }
        // Rounds outwards so partly covered pixels stay visible: a span from 10.4 to 20.2 becomes
        // x = 10 with width 11.
        SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                     static_cast<int>(std::ceil(x1) - std::floor(x0)),
                     static_cast<int>(std::ceil(y1) - std::floor(y0))};
        // Intersecting with the inherited clip means nested clipping can only shrink the visible
        // area.
        n.clipRect = intersect(n.clipRect, box);
    }
    float rot = o.rect().rotation;
    if (rot != 0) n.m = n.m * Affine::around(o.worldPosition(), rot, 1, 1);

    const Animator* an = o.getComponent<Animator>();
    const AnimState* st = an && an->isActiveAndEnabled() ? an->currentState() : nullptr;
    // Reduced motion keeps fades (they show and hide things) and drops the movement.
    if (st && prefs_.reduceMotion && st->effect != AnimEffect::Fade &&
        st->effect != AnimEffect::FadeIn)
        st = nullptr;
    if (st) {
        float t = an->normalizedTime();
        // A looping state keeps the fraction, so 2.25 plays as 0.25. Others hold their end pose: a
        // finished Fade stays at alpha 0.
        t = st->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
        Vec2 c = r.center();
        float amt = st->amount;
        switch (st->effect) {
            case AnimEffect::None:
                break;
            case AnimEffect::Pulse: {
                // With amount 0.1 the scale goes 1, 1.1, 1, 0.9 and back to 1 over one cycle.
                float s = 1 + amt * std::sin(2 * kPi * t);
                n.m = n.m * Affine::around(c, 0, s, s);
                break;
            }
            case AnimEffect::Flash:
                // Brightness peaks halfway through; amount 0.1 gives a peak of 0.4. Taking the
                // maximum keeps a flash from dimming a brighter inherited value.
                n.bright = std::max(n.bright, std::clamp(amt * 4, 0.3f, 0.8f) * std::sin(kPi * t));
                break;
            case AnimEffect::Fade:
                n.alpha *= 1 - t;
                break;
            case AnimEffect::FadeIn:
                n.alpha *= t;
                break;
            case AnimEffect::MoveUp:
                n.m = n.m * Affine::translate({0, amt * 100 * t});
                break;
            case AnimEffect::Shake:
                // Four swings per cycle, each reaching amount * 60 degrees either way, so 0.1
                // rocks by 6 degrees.
                n.m = n.m * Affine::around(c, amt * 60 * std::sin(2 * kPi * 4 * t), 1, 1);
                break;
            case AnimEffect::Spin:
                // Angles are counter-clockwise, so the minus sign spins clockwise.
                n.m = n.m * Affine::around(c, -360 * t, 1, 1);
                break;
            case AnimEffect::Bounce:
                n.m = n.m * Affine::translate({0, amt * 100 * std::fabs(std::sin(kPi * t))});
                break;
        }
    }
    return n;
}

// Compares the pixel box around the transformed corners with the node's clip. It says nothing
// about children, which may lie beyond their parent's rect and are tested on their own.
bool SdlRenderer::outside(const GameObject& o, const Node& n, const View& v) const {
    // Particles fly outside their rect; only plain boxes are culled.
    if (o.getComponent<ParticleSystem>()) return false;
    Rect r = o.worldRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 c :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        Vec2 q = n.m.apply(c);
        float px = v.offX + q.x * v.scale, py = v.offY + (kH - q.y) * v.scale;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    const SDL_Rect& c = n.clipRect;
    // Two pixels of slack for the soft edges.
    return x1 < c.x - 2 || y1 < c.y - 2 || x0 > c.x + c.w + 2 || y0 > c.y + c.h + 2;
}

// Skips the SDL call when the wanted rect is already set, so code that changes the clip directly
// must also clear haveClip_.
void SdlRenderer::applyClip(const Node& n) {
    SDL_Rect want = n.clip ? n.clipRect : canvasClip_;
    if (haveClip_ && SDL_RectEquals(&want, &lastClip_)) return;
    // An empty clip rect means "no clipping" to SDL; keep a 1-pixel box off-screen instead.
    SDL_Rect set = want;
    if (set.w <= 0 || set.h <= 0) set = SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(r_, &set);
    lastClip_ = want;
    haveClip_ = true;
}

void SdlRenderer::render(Engine& e, int outW, int outH) {
    prefs_ = e.display();
    View v = view(outW, outH);
    painter_.setView(v.scale, v.offX, v.offY);
    painter_.beginFrame();
    SDL_RenderSetClipRect(r_, nullptr);
    // The clip was just removed without applyClip. Were the old rect still remembered, a first
    // object asking for the same one would be drawn unclipped.
    haveClip_ = false;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, kBars.r, kBars.g, kBars.b, 255);
    SDL_RenderClear(r_);
    // Must be set before the object loop: nodeFor gives it to objects without a parent node as
    // their starting clip.
    canvasClip_ = SDL_Rect{
        static_cast<int>(std::lround(v.offX)), static_cast<int>(std::lround(v.offY)),
        static_cast<int>(std::lround(kW * v.scale)), static_cast<int>(std::lround(kH * v.scale))};
    SDL_SetRenderDrawColor(r_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderFillRect(r_, &canvasClip_);

    double now = e.time();
    e.drawOrder(order_);
    nodes_.clear();
    std::vector<GameObject*> openLists;
    for (GameObject* o : order_) {
        const Node* parent = nullptr;
        if (o->parent()) {
            auto it = nodes_.find(o->parent());
            if (it != nodes_.end()) parent = &it->second;
        }
        Node n = nodeFor(*o, parent, v, now);
        // Stored before either skip below, because children look it up: an invisible parent has to
        // pass on its alpha, and a culled one may have children that are on screen.
        auto& stored = nodes_[o] = n;
        if (stored.alpha <= 0.001f) continue;
        // Queued before the culling test, so an open list is still drawn when its closed box is
        // clipped away.
        if (auto* d = o->getComponent<Dropdown>(); d && d->enabled() && d->expanded)
            openLists.push_back(o);
        if (outside(*o, stored, v)) continue;
        applyClip(stored);
        drawObject(*o, stored, now);
    }
    // Open lists lie over everything else.
    for (GameObject* o : openLists) {
        Node n = nodes_[o];
        // The list may reach past clipping parents, so only the canvas bounds it. n is a copy, and
        // the stored node keeps its own clip.
        n.clipRect = canvasClip_;
        applyClip(n);
        drawDropdownList(*o, n);
    }
    SDL_RenderSetClipRect(r_, nullptr);
    painter_.setTransform(Affine{});
    painter_.setAlpha(1);
    painter_.setBrighten(0);
}

// Settles the colours for the button state, then either hands over to a sprite painter or builds
// an outline, cuts it to the fill amount, fills the pieces and adds the border. The painter's
// transform, alpha and brightness must already be set, as drawObject does.
void SdlRenderer::drawImage(const Image& img, const GameObject& o, Rect r) {
    Color top = img.color;
    // A fully transparent gradientTo means no gradient.
    Color bottom = img.gradientTo.a > 0 ? img.gradientTo : img.color;
    Color border = img.border;
    if (const Button* b = o.getComponent<Button>(); b && b->enabled()) {
        if (!b->interactable) {
            top = greyed(top), bottom = greyed(bottom), border = greyed(border);
        } else if (b->pressed) {
            // Pressing darkens the fill but leaves the border as it is.
            top = scaled(top, 0.78f), bottom = scaled(bottom, 0.78f);
        }
    }
    if (top.a == 0 && bottom.a == 0 && (border.a == 0 || img.borderWidth <= 0)) return;

    // A sprite painter receives the adjusted colour as its tint, and gradient, fill amount and
    // border are not applied here. An unregistered name falls through and is drawn as a rounded
    // rect.
    if (img.shape == Image::Shape::Sprite) {
        auto it = sprites().find(img.sprite);
        if (it != sprites().end()) {
            painter_.setTint(top);
            it->second(painter_, r);
            return;
        }
    }
    bool rotated = !painter_.transform().isAxisAligned();
    std::vector<Vec2> poly;
    int segs = 0;
    float radius = 0;
    bool soft = true;
    switch (img.shape) {
        case Image::Shape::Rect:
            poly = SdlPainter::roundedOutline(r, 0, 0);
            // Upright edges stay clean without the soft rim; slanted ones would look jagged.
            soft = rotated;
            break;
        case Image::Shape::Circle:
            segs = painter_.ellipseSegments(r);
            poly = SdlPainter::ellipseOutline(r, segs);
            break;
        case Image::Shape::Rounded:
        case Image::Shape::Sprite:
            radius = img.radius;
            segs = painter_.cornerSegments(radius);
            poly = SdlPainter::roundedOutline(r, radius, segs);
            break;
        case Image::Shape::Polygon:
            // Points are fractions of the rect with y up, so (0.5, 1) is the middle of the top
            // edge.
            for (Vec2 f : img.points) poly.push_back({r.x + f.x * r.w, r.y + f.y * r.h});
            if (poly.size() < 3) return;
            break;
    }

    float amt = std::clamp(img.fillAmount, 0.0f, 1.0f);
    std::vector<std::vector<Vec2>> pieces;
    // An amount of 0 leaves pieces empty: nothing is filled, but the border is still drawn around
    // the full shape.
    if (img.fill == Image::Fill::None || amt >= 1) {
        pieces.push_back(poly);
    } else if (amt > 0) {
        switch (img.fill) {
            case Image::Fill::None:
                break;
            case Image::Fill::Horizontal:
                // The normal points left, so the part up to the cut stays. With x = 100, width 400
                // and amount 0.25, that is x <= 200.
                pieces.push_back(SdlPainter::clipHalfPlane(poly, {r.x + r.w * amt, 0}, {-1, 0}));
                break;
            case Image::Fill::Vertical:
                pieces.push_back(SdlPainter::clipHalfPlane(poly, {0, r.y + r.h * amt}, {0, -1}));
                break;
            case Image::Fill::Radial: {
                // Clockwise from the top, in sectors of at most a quarter turn.
                Vec2 c = r.center();
                float sweep = amt * 2 * kPi;
                // Two half-planes can only cut out a wedge narrower than a half turn, hence the
                // quarter steps: amount 0.6 sweeps 216 degrees as 90 + 90 + 36. The small margin
                // stops rounding from adding an empty last sector.
                for (float s0 = 0; s0 < sweep - 1e-5f; s0 += kPi / 2) {
                    float s1 = std::min(sweep, s0 + kPi / 2);
                    float a0 = kPi / 2 - s0, a1 = kPi / 2 - s1;
                    Vec2 u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
                    // The first cut keeps what lies clockwise of u0, the second what lies
                    // counter-clockwise of u1. In the first quarter u0 is up and u1 is right,
                    // which leaves the top right part.
                    auto part = SdlPainter::clipHalfPlane(poly, c, {u0.y, -u0.x});
                    part = SdlPainter::clipHalfPlane(part, c, {-u1.y, u1.x});
                    pieces.push_back(std::move(part));
                }
                break;
            }
        }
    }
    // The gradient spans the whole rect rather than each piece, so colours stay in place as the
    // fill amount changes.
    if (top.a > 0 || bottom.a > 0) {
        for (auto& p : pieces) {
            if (img.shape == Image::Shape::Polygon)
                painter_.fillPolygon(p, top, bottom, r.y, r.y + r.h);
            else
                painter_.fillConvex(p, top, bottom, r.y, r.y + r.h, soft);
        }
    }

    if (border.a > 0 && img.borderWidth > 0) {
        // Capped at half the short side so the inner rect never turns negative: a border of 15 on
        // a height of 20 becomes 10.
        float bw = std::min(img.borderWidth, std::min(r.w, r.h) / 2);
        Rect in = inset(r, bw);
        // fillRing pairs points by index, so the inner outline reuses segs, or the polygon's own
        // corners, to match the outer count. Reducing the radius by the border width keeps the
        // band even round the corners: radius 24 with border 4 gives 20.
        std::vector<Vec2> inner;
        if (img.shape == Image::Shape::Circle)
            inner = SdlPainter::ellipseOutline(in, segs);
        else if (img.shape == Image::Shape::Polygon)
            inner = SdlPainter::insetConvex(poly, bw);
        else
            inner = SdlPainter::roundedOutline(in, std::max(0.0f, radius - bw), segs);
        painter_.fillRing(poly, inner, border);
    }
}

// Loads the node into the painter, then draws the components in a fixed order, so text lands over
// images and widget frames, and particles over both. An empty rect suppresses everything but
// particles, which need only its centre.
void SdlRenderer::drawObject(GameObject& o, const Node& n, double now) {
    painter_.setTransform(n.m);
    painter_.setAlpha(n.alpha);
    painter_.setBrighten(n.bright);
    Rect r = o.worldRect();
    bool sized = r.w > 0 && r.h > 0;
    // The absolute value keeps the font size positive on objects flipped by a negative scale.
    float fontScale = std::fabs(o.worldScale().y) * prefs_.textScale;

    const Image* img = o.getComponent<Image>();
    if (img && img->enabled() && sized) drawImage(*img, o, r);

    if (auto* s = o.getComponent<Slider>(); s && s->enabled() && sized) {
        float rad = r.h / 2;
        int segs = painter_.cornerSegments(rad);
        painter_.fillConvex(SdlPainter::roundedOutline(r, rad, segs), s->background, s->background,
                            r.y, r.y + r.h);
        float f = std::clamp(s->normalized(), 0.0f, 1.0f);
        if (f > 0) {
            // The gap is 12% of the height up to 6 units: 4.8 for a height of 40, 6 for 100.
            Rect fr = inset(r, std::min(r.h * 0.12f, 6.0f));
            auto pill = SdlPainter::roundedOutline(fr, fr.h / 2, segs);
            Color hi = scaled(s->fillColor, 1.15f);
            // Cuts a full-length pill instead of drawing a shorter one, so the left end keeps its
            // shape at low values.
            painter_.fillConvex(SdlPainter::clipHalfPlane(pill, {fr.x + fr.w * f, 0}, {-1, 0}), hi,
                                s->fillColor, fr.y, fr.y + fr.h);
        }
        if (s->showHandle)
            painter_.fillCircle({r.x + r.w * f, r.center().y}, r.h * 0.75f, Color(250, 250, 255));
    }

    if (auto* t = o.getComponent<Toggle>(); t && t->enabled() && sized) {
        float side = std::min(r.w, r.h) * 0.8f;
        // The box takes 80% of the short side and sits at the left with an even margin: in a 300 x
        // 50 rect it is 40 wide, with 5 units to its left, above and below.
        Rect box{r.x + (std::min(r.w, r.h) - side) / 2, r.center().y - side / 2, side, side};
        Color fill = t->isOn() ? kAccent : kFieldBox;
        if (!t->interactable) fill = greyed(fill);
        painter_.fillRoundedRect(box, side * 0.18f, kFieldBorder);
        // Covers all but a rim of the larger box beneath, and that rim is the visible border.
        painter_.fillRoundedRect(inset(box, std::max(2.0f, side * 0.06f)), side * 0.14f, fill);
        if (t->isOn()) {
            float th = side * 0.13f;
            Vec2 a{box.x + side * 0.22f, box.y + side * 0.52f};
            Vec2 b{box.x + side * 0.42f, box.y + side * 0.3f};
            Vec2 c{box.x + side * 0.78f, box.y + side * 0.72f};
            painter_.line(a, b, th, Color(255, 255, 255));
            painter_.line(b, c, th, Color(255, 255, 255));
            // Rounds off the joint where the two strokes of the tick meet.
            painter_.fillCircle(b, th / 2, Color(255, 255, 255));
        }
    }

    if (auto* f = o.getComponent<InputField>(); f && f->enabled() && sized) {
        if (!img) {
            painter_.fillRoundedRect(r, std::min(r.h * 0.25f, 20.0f), kFieldBorder);
            painter_.fillRoundedRect(inset(r, 3), std::min(r.h * 0.25f, 20.0f) - 3, kFieldBox);
        }
        // The clamp comes before the scaling, so a larger text setting can still go past 64. A
        // height of 100 gives 45 before scaling.
        float fs = std::clamp(r.h * 0.45f, 16.0f, 64.0f) * fontScale;
        Rect tr = inset(r, std::min(18.0f, r.h * 0.2f));
        // The caret shows during the first half of each second of engine time.
        bool caret = f->focused && !f->readOnly && std::fmod(now, 1.0) < 0.5;
        if (!f->text().empty() || f->focused) {
            // The caret is part of the string, so it sits at the end of the text. A focused empty
            // field shows it in place of the placeholder. Best fit is off here, so the text does
            // not shrink as it grows.
            std::string s = f->text() + (caret ? "|" : "");
            painter_.text(tr, s, fs, kFieldText, HAlign::Left, VAlign::Middle, FontFace::Regular,
                          false, false);
        } else {
            painter_.text(tr, f->placeholder, fs, kPlaceholder, HAlign::Left, VAlign::Middle,
                          FontFace::Regular, false, true);
        }
    }

    if (auto* d = o.getComponent<Dropdown>(); d && d->enabled() && sized) {
        float rad = std::min(r.h * 0.25f, 20.0f);
        if (!img) {
            painter_.fillRoundedRect(r, rad, kFieldBorder);
            painter_.fillRoundedRect(inset(r, 3), rad - 3, kFieldBox);
        }
        float aw = r.h * 0.32f;
        Vec2 ac{r.x + r.w - r.h * 0.5f, r.center().y};
        Color ink = d->interactable ? kFieldText : kPlaceholder;
        // The arrow points up while the list is open and down while it is closed; both triangles
        // list their corners counter-clockwise.
        if (d->expanded)
            painter_.triangle({ac.x - aw / 2, ac.y - aw / 4}, {ac.x + aw / 2, ac.y - aw / 4},
                              {ac.x, ac.y + aw / 4}, ink);
        else
            painter_.triangle({ac.x - aw / 2, ac.y + aw / 4}, {ac.x, ac.y - aw / 4},
                              {ac.x + aw / 2, ac.y + aw / 4}, ink);
        int v = d->value();
        // A value outside the options, such as -1, leaves the box without a label.
        if (v >= 0 && v < static_cast<int>(d->options.size())) {
            // Leaves 20 units on the left and a square as wide as the box is high on the right,
            // where the arrow sits.
            Rect tr{r.x + 20, r.y, r.w - r.h - 20, r.h};
            painter_.text(tr, d->options[static_cast<size_t>(v)],
                          std::clamp(r.h * 0.42f, 16.0f, 60.0f) * fontScale, ink, HAlign::Left,
                          VAlign::Middle, FontFace::Regular, false, true);
        }
    }

    if (auto* t = o.getComponent<Text>(); t && t->enabled() && sized) {
        Color ink = t->color, outline = t->outline;
        if (prefs_.highContrast) {
            // Light text goes white with a dark outline, dark text goes black.
            float lum = 0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b;
            // The weights add up to 1, so lum runs from 0 to 255. Yellow scores about 237 and
            // turns white, pure red about 54 and turns black. Dark text keeps its own outline.
            bool light = lum >= 128;
            ink = light ? Color(255, 255, 255, ink.a) : Color(0, 0, 0, ink.a);
            if (light) outline = Color(0, 0, 0, 255);
        }
        painter_.text(r, t->text, t->fontSize * fontScale, ink, t->align, t->valign,
                      fontFace(t->bold, t->condensed), t->wrap, t->bestFit, outline);
    }

    if (auto* p = o.getComponent<ParticleSystem>();
        p && p->enabled() && p->rendererEnabled && !prefs_.reduceMotion) {
        Vec2 c = r.center();
        for (const auto& q : p->particles()) {
            // life is the share of the lifetime used up. At 0.05 the alpha factor is 0.4 * 0.95 =
            // 0.38, at 0.5 it is 0.5. A particle without a lifetime counts as finished and is
            // skipped.
            float life = q.maxLife > 0 ? std::clamp(q.life / q.maxLife, 0.0f, 1.0f) : 1;
            // Fade in quickly, out slowly.
            float a = std::min(1.0f, life * 8) * (1 - life);
            Color col = p->color.withAlpha(static_cast<uint8_t>(p->color.a * a));
            if (col.a == 0) continue;
            painter_.fillCircle(c + q.pos, q.size / 2, col);
        }
    }
}

// Needs an object that has a Dropdown, since the pointer is used unchecked; render queues only
// such objects. Transform and alpha come from the closed box's node, so the list turns and fades
// with it.
void SdlRenderer::drawDropdownList(GameObject& o, const Node& n) {
    auto* d = o.getComponent<Dropdown>();
    painter_.setTransform(n.m);
    painter_.setAlpha(n.alpha);
    painter_.setBrighten(0);
    Rect r = o.worldRect();
    float rowH = r.h;
    Rect list = d->listRect();
    painter_.fillRoundedRect(inset(list, -4), 16, Color(0, 0, 0, 90));
    painter_.fillRoundedRect(list, 14, kFieldBox);
    for (size_t i = 0; i < d->options.size(); ++i) {
        // With y up, rows are counted down from the top edge: for a list at y = 100 with height
        // 240 and rows of 80, row 0 starts at 260 and row 2 at 100.
        Rect row{list.x, list.y + list.h - rowH * static_cast<float>(i + 1), list.w, rowH};
        if (static_cast<int>(i) == d->value())
            painter_.fillRoundedRect(inset(row, 4), 10, Color(0xd6, 0xe9, 0xdc));
        painter_.text(Rect{row.x + 20, row.y, row.w - 40, row.h}, d->options[i],
                      std::clamp(rowH * 0.42f, 16.0f, 60.0f), kFieldText, HAlign::Left,
                      VAlign::Middle, FontFace::Regular, false, true);
    }
}

}  // namespace qm
