/*
 * Draws shapes and text given in canvas units, with y pointing up, as pixel meshes and texture
 * copies. The shape calls build an outline, fill() or fillRing() turns it into triangles in
 * verts_, and submit() draws them directly or from a cached picture. Cached meshes and text lines
 * share one atlas texture, which is filled as things reappear in later frames and discarded whole
 * once full. beginFrame() has to run between frames, because both the reuse test and the
 * discarding depend on it.
 */
#include "platform/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/SdlTextCache.h"

namespace qm {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kCanvasH = 1920;
// Shape texture cache limits.
constexpr size_t kMinCachedVerts = 30;
constexpr float kMaxSide = 2048;
// Caps the new atlas boxes per frame, which spreads the cost when a whole new screen appears.
constexpr int kMakePerFrame = 64;
constexpr int kAtlasSide = 2048;
constexpr int kWhiteSide = 4;
constexpr float kNudge = 1.0f / 256;

Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return Color(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

SDL_FPoint fp(Vec2 v) {
    return SDL_FPoint{v.x, v.y};
}

// Soft outer edge: a band one pixel wide fading to transparent around a convex outline.
void appendFeather(const std::vector<Vec2>& p, const std::vector<SDL_Color>& col, Vec2 centre,
                   std::vector<SDL_Vertex>& out) {
    size_t n = p.size();
    std::vector<Vec2> en(n);  // outward normal of edge i -> i+1
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = p[(i + 1) % n] - p[i];
        float len = std::hypot(d.x, d.y);
        // A repeated point leaves this edge's normal at zero, and the corner then follows its
        // other edge.
        if (len < 1e-4f) continue;
        Vec2 nn{d.y / len, -d.x / len};
        Vec2 mid = (p[i] + p[(i + 1) % n]) * 0.5f;
        // Turned to point away from the centre, so outlines may run in either direction.
        if ((mid.x - centre.x) * nn.x + (mid.y - centre.y) * nn.y < 0) nn = nn * -1.0f;
        en[i] = nn;
    }
    std::vector<Vec2> q(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 v = en[(i + n - 1) % n] + en[i];
        float len = std::hypot(v.x, v.y);
        if (len < 1e-4f) v = en[i], len = std::hypot(v.x, v.y);
        if (len < 1e-4f) {
            q[i] = p[i];
            continue;
        }
        // Mitre of a one-pixel band, limited at sharp corners.
        float cosHalf = std::max(0.5f, len / 2);
        // Half the length of two summed unit normals is the cosine of half the turn. At a square
        // corner that is 0.707, so the point moves 1.414 pixels diagonally, one pixel from each
        // edge. The lower limit of 0.5 keeps a sharp corner from moving more than 2 pixels.
        q[i] = p[i] + v * (1.0f / len / cosHalf);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        SDL_Color ci = col[i], cj = col[j];
        SDL_Color ti = ci, tj = cj;
        // Only alpha drops to zero. The outer points keep their colour, so the band doesn't darken
        // as it fades.
        ti.a = 0;
        tj.a = 0;
        out.push_back({fp(p[i]), ci, {0, 0}});
        out.push_back({fp(p[j]), cj, {0, 0}});
        out.push_back({fp(q[j]), tj, {0, 0}});
        out.push_back({fp(p[i]), ci, {0, 0}});
        out.push_back({fp(q[j]), tj, {0, 0}});
        out.push_back({fp(q[i]), ti, {0, 0}});
    }
}
}  // namespace

Affine Affine::rotate(float degCcw) {
    float r = degCcw * kPi / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
}

// Applied from right to left: p moves to the origin, the shape is scaled, then turned, then moved
// back, which leaves p where it was.
Affine Affine::around(Vec2 p, float degCcw, float sx, float sy) {
    return translate(p) * rotate(degCcw) * scale(sx, sy) * translate(p * -1.0f);
}

SdlPainter::SdlPainter(SDL_Renderer* r, SdlTextCache& text) : r_(r), text_(text) {
    // The software renderer (screenshots) draws meshes as cheaply as copies; there the
    // pixels stay exactly those of the direct path.
    SDL_RendererInfo info;
    // The atlas is drawn into, so caching also needs a renderer that supports texture targets.
    // Without it no atlas is made and meshes are drawn untextured.
    if (r_ && SDL_GetRendererInfo(r_, &info) == 0)
        cacheShapes_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) && info.name &&
                       std::strcmp(info.name, "software") != 0;
}

SdlPainter::~SdlPainter() {
    if (atlas_) SDL_DestroyTexture(atlas_);
}

void SdlPainter::beginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    // The atlas is replaced only between frames, never while the current one is still drawing from
    // it. Both maps go with it, since their boxes are positions inside that texture.
    if (atlasFull_) {
        shapes_.clear();
        lines_.clear();
        atlasFull_ = false;
        if (atlas_) SDL_DestroyTexture(atlas_);
        atlas_ = nullptr;
    }
    // Bounds the memory used by things that appear once. Clearing costs little: a mesh just has to
    // be seen again before it is cached.
    if (seen_.size() > 8192) seen_.clear();
}

bool SdlPainter::makeAtlas() {
    if (atlas_) return true;
    if (!cacheShapes_) return false;
    atlas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kAtlasSide,
                               kAtlasSide);
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    // A failure also switches caching off, so the attempt isn't repeated for every later mesh.
    if (!atlas_ || SDL_SetRenderTarget(r_, atlas_) != 0) {
        if (atlas_) SDL_DestroyTexture(atlas_);
        atlas_ = nullptr;
        cacheShapes_ = false;
        return false;
    }
    // The atlas can be made in the middle of a frame, so the target, blend mode and draw colour
    // are saved here and put back below.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(r_, &mode);
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetRenderDrawColor(r_, &cr, &cg, &cb, &ca);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    // White block: meshes sample it, so they and the copies never switch texture.
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 255);
    SDL_Rect white{0, 0, kWhiteSide, kWhiteSide};
    SDL_RenderFillRect(r_, &white);
    SDL_SetRenderTarget(r_, prev);
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_SetRenderDrawColor(r_, cr, cg, cb, ca);
    SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    // Copies are meant to be one to one. Nearest sampling keeps neighbouring boxes from bleeding
    // in.
    SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);
    // The white block takes the start of the first shelf, with a pixel of spacing, so boxes begin
    // at x = 5 on a shelf already 5 high.
    shelfX_ = kWhiteSide + 1;
    shelfY_ = 0;
    shelfH_ = kWhiteSide + 1;
    return true;
}

// Finds or makes the atlas box of a text line. A null result is normal and means that the caller
// draws from tex itself: on first sight, over the frame's limit, or with no room.
const SDL_Rect* SdlPainter::lineBox(const std::string& key, SDL_Texture* tex, int w, int h) {
    if (!cacheShapes_) return nullptr;
    auto it = lines_.find(key);
    if (it != lines_.end()) return &it->second;
    // Lines and meshes share seen_, and the XOR sets the line hashes apart. A collision could only
    // change when a line is cached, since lines_ compares the whole key.
    uint64_t hk = std::hash<std::string>{}(key) ^ 0x9e3779b97f4a7c15ull;
    // Stores the frame of the first sighting and doesn't update it. A line first seen in frame 10
    // is refused for all of frame 10 and may get a box from frame 11 on.
    auto [seen, fresh] = seen_.try_emplace(hk, frame_);
    if (fresh || seen->second == frame_ || madeThisFrame_ >= kMakePerFrame || atlasFull_ ||
        !makeAtlas())
        return nullptr;
    SDL_Rect box;
    if (!allocate(w, h, box)) return nullptr;
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    if (SDL_SetRenderTarget(r_, atlas_) != 0) {
        cacheShapes_ = false;
        return nullptr;
    }
    // A plain one-to-one copy of the white line and its coverage.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    // The tint is reset so the atlas holds the plain line; text() applies its colour to the atlas
    // when copying.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopy(r_, tex, nullptr, &box);
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetRenderTarget(r_, prev);
    ++madeThisFrame_;
    return &(lines_[key] = box);
}

// Places a box on the current shelf or opens the next one below it. Single boxes are never freed.
// A box too large for any shelf is refused without marking the atlas full, so one oversized item
// doesn't throw away the rest.
bool SdlPainter::allocate(int w, int h, SDL_Rect& out) {
    // Shelves, one pixel apart.
    if (w + 1 > kAtlasSide || h + 1 > kAtlasSide) return false;
    // With shelfX_ at 2000, a box 60 wide would end at 2061, past 2048, so it starts a new shelf
    // below the tallest box of this one.
    if (shelfX_ + w + 1 > kAtlasSide) shelfX_ = 0, shelfY_ += shelfH_, shelfH_ = 0;
    if (shelfY_ + h + 1 > kAtlasSide) {
        atlasFull_ = true;
        return false;
    }
    out = SDL_Rect{shelfX_, shelfY_, w, h};
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h + 1);
    return true;
}

void SdlPainter::drawDirect() {
    if (!makeAtlas()) {
        SDL_RenderGeometry(r_, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
        return;
    }
    // Vertex colour times a white texel: the same pixels as an untextured mesh.
    constexpr float uv = kWhiteSide * 0.5f / kAtlasSide;
    // All vertices sample the middle of the white block, 2 texels in from each side, away from the
    // transparent area around it.
    for (SDL_Vertex& v : verts_) v.tex_coord = SDL_FPoint{uv, uv};
    SDL_SetTextureColorMod(atlas_, 255, 255, 255);
    SDL_SetTextureAlphaMod(atlas_, 255);
    SDL_RenderGeometry(r_, atlas_, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
}

// Draws the mesh in verts_. Small or very large meshes go straight to the screen. Others are
// looked up by their shape relative to a whole-pixel box, and copied from the atlas when found. A
// mesh that isn't there yet is drawn directly the first time and gets a box when it returns in a
// later frame. Each early exit still draws the mesh, so a failed cache step costs speed, not
// content.
void SdlPainter::submit() {
    if (verts_.empty()) return;
    if (!cacheShapes_ || verts_.size() < kMinCachedVerts) return drawDirect();
    float x0 = verts_[0].position.x, y0 = verts_[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : verts_) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Written as a negation so that an infinite or NaN extent, which fails both comparisons, also
    // takes the direct path.
    if (!(x1 - x0 < kMaxSide && y1 - y0 < kMaxSide)) return drawDirect();
    // Whole-pixel box: the mesh inside it rasterises exactly as it would on the screen.
    float ox = std::floor(x0), oy = std::floor(y0);
    // The extra pixel leaves a margin at the far side: x from 10.3 to 20.6 gives ox = 10 and w =
    // 21 - 10 + 1 = 12.
    int w = static_cast<int>(std::ceil(x1) - ox) + 1, h = static_cast<int>(std::ceil(y1) - oy) + 1;
    // Works on a copy, because the fallbacks below still need verts_ in screen positions.
    local_ = verts_;
    uint64_t key = 1469598103934665603ull ^ (static_cast<uint64_t>(w) << 32 | h);
    for (SDL_Vertex& v : local_) {
        // The fraction of a pixel stays in the position, so a shape moved by half a pixel gets
        // another key. It would rasterise differently, and a shared picture would show the wrong
        // edge.
        v.position.x -= ox, v.position.y -= oy;
        uint32_t words[3];
        std::memcpy(&words[0], &v.position.x, 4);
        std::memcpy(&words[1], &v.position.y, 4);
        std::memcpy(&words[2], &v.color, 4);
        for (uint32_t wd : words) key = (key ^ wd) * 1099511628211ull;
    }
    SDL_FRect dst{ox, oy, static_cast<float>(w), static_cast<float>(h)};
    auto it = shapes_.find(key);
    if (it != shapes_.end()) {
        Shape& s = it->second;
        // Different meshes can share a hash, so the stored vertices are compared byte by byte. On
        // a mismatch the newcomer is drawn directly and the first owner keeps the entry.
        if (s.mesh.size() != local_.size() ||
            std::memcmp(s.mesh.data(), local_.data(), local_.size() * sizeof(SDL_Vertex)) != 0)
            return drawDirect();
        SDL_SetTextureColorMod(atlas_, 255, 255, 255);
        SDL_SetTextureAlphaMod(atlas_, 255);
        SDL_RenderCopyF(r_, atlas_, &s.src, &dst);
        return;
    }
    // Only meshes that come back in a later frame are worth a box; moving ones never do.
    auto [seen, fresh] = seen_.try_emplace(key, frame_);
    if (fresh || seen->second == frame_ || madeThisFrame_ >= kMakePerFrame || atlasFull_ ||
        !makeAtlas())
        return drawDirect();
    SDL_Rect box;
    if (!allocate(w, h, box)) return drawDirect();

    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(r_, &mode);
    if (SDL_SetRenderTarget(r_, atlas_) != 0) {
        cacheShapes_ = false;
        return drawDirect();
    }
    // Unblended into a box that was never drawn on: the atlas holds the mesh's own colour
    // and coverage, which the copy blends exactly as drawing the mesh would.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    // The entry is made only after the target switch succeeded; an earlier one would leave a
    // record of a picture that was never drawn.
    Shape& s = shapes_[key];
    s.src = box;
    // Stored before the shift into the atlas, since later lookups compare positions relative to
    // the box.
    s.mesh = local_;
    // The target is rasterised upside down to the screen; one subpixel step of nudge puts
    // edges that fall on pixel centres on the same side as on the screen.
    for (SDL_Vertex& v : local_) v.position.x += box.x - kNudge, v.position.y += box.y + kNudge;
    // Drawn without a texture, because the atlas is the target here and can't be sampled at the
    // same time.
    SDL_RenderGeometry(r_, nullptr, local_.data(), static_cast<int>(local_.size()), nullptr, 0);
    SDL_SetRenderTarget(r_, prev);
    SDL_SetRenderDrawBlendMode(r_, mode);
    ++madeThisFrame_;
    SDL_SetTextureColorMod(atlas_, 255, 255, 255);
    SDL_SetTextureAlphaMod(atlas_, 255);
    SDL_RenderCopyF(r_, atlas_, &box, &dst);
}

void SdlPainter::setView(float scale, float offX, float offY) {
    scale_ = scale;
    offX_ = offX;
    offY_ = offY;
}

// Applies the current transform, then flips y. With scale 0.5 and no offset, canvas y = 1920
// becomes pixel 0 and y = 0 becomes 960.
Vec2 SdlPainter::toPixel(Vec2 canvas) const {
    Vec2 q = m_.apply(canvas);
    return {offX_ + q.x * scale_, offY_ + (kCanvasH - q.y) * scale_};
}

// Fades the colour towards white by bright_ and multiplies alpha by alpha_. At bright_ = 0.5 a
// channel of 100 becomes 178.
SDL_Color SdlPainter::finish(Color c) const {
    auto up = [this](uint8_t v) {
        return static_cast<uint8_t>(std::lround(v + (255.0f - v) * std::clamp(bright_, 0.f, 1.f)));
    };
    float a = std::clamp(c.a * alpha_, 0.0f, 255.0f);
    return SDL_Color{up(c.r), up(c.g), up(c.b), static_cast<uint8_t>(std::lround(a))};
}

// Starts at the lower right corner and runs counter-clockwise in canvas space. The number of
// points depends on segs alone, 4 or 4 * (segs + 1), so two outlines made with equal segs can be
// paired by fillRing(). A radius of zero with segs above zero repeats each corner, which fill()
// removes.
std::vector<Vec2> SdlPainter::roundedOutline(Rect r, float radius, int segs) {
    std::vector<Vec2> out;
    if (segs <= 0) {
        out = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        return out;
    }
    // Limited to half the shorter side, where the corner arcs meet; a negative size gives radius
    // 0.
    float rad = std::clamp(radius, 0.0f, std::max(0.0f, std::min(r.w, r.h) / 2));
    const Vec2 centres[4] = {{r.x + r.w - rad, r.y + rad},
                             {r.x + r.w - rad, r.y + r.h - rad},
                             {r.x + rad, r.y + r.h - rad},
                             {r.x + rad, r.y + rad}};
    out.reserve(4 * (segs + 1));
    for (int k = 0; k < 4; ++k) {
        float a0 = -kPi / 2 + k * kPi / 2;
        for (int i = 0; i <= segs; ++i) {
            float a = a0 + (kPi / 2) * i / segs;
            out.push_back({centres[k].x + rad * std::cos(a), centres[k].y + rad * std::sin(a)});
        }
    }
    return out;
}

std::vector<Vec2> SdlPainter::ellipseOutline(Rect r, int segs) {
    std::vector<Vec2> out;
    out.reserve(segs);
    Vec2 c = r.center();
    for (int i = 0; i < segs; ++i) {
        float a = 2 * kPi * i / segs;
        out.push_back({c.x + r.w / 2 * std::cos(a), c.y + r.h / 2 * std::sin(a)});
    }
    return out;
}

int SdlPainter::cornerSegments(float radius) const {
    // The root of the determinant is the transform's average scale, so the number of segments
    // follows the size on screen. A radius of 20 pixels gives 8 + 2 = 10 segments.
    float px = radius * scale_ * std::sqrt(std::fabs(m_.a * m_.d - m_.b * m_.c));
    return std::clamp(static_cast<int>(px / 2.5f) + 2, 2, 16);
}

int SdlPainter::ellipseSegments(Rect r) const {
    float px = std::max(r.w, r.h) * scale_ * std::sqrt(std::fabs(m_.a * m_.d - m_.b * m_.c)) / 2;
    return std::clamp(static_cast<int>(px * 0.6f) + 8, 12, 96);
}

// Keeps the part on the side that n points to, including points on the line itself. The result may
// have more or fewer points than the input, and is empty when everything lies outside.
std::vector<Vec2> SdlPainter::clipHalfPlane(const std::vector<Vec2>& poly, Vec2 p, Vec2 n) {
    std::vector<Vec2> out;
    size_t cnt = poly.size();
    for (size_t i = 0; i < cnt; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % cnt];
        float da = (a.x - p.x) * n.x + (a.y - p.y) * n.y;
        float db = (b.x - p.x) * n.x + (b.y - p.y) * n.y;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The fraction of the way from a to b where the line is crossed: distances 3 and -1
            // give 0.75. The two sides differ here, so the divisor isn't zero.
            float t = da / (da - db);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

namespace {

// The point of convex poly nearest to p (p itself when inside).
Vec2 nearestIn(const std::vector<Vec2>& poly, Vec2 c, Vec2 p) {
    const size_t n = poly.size();
    bool inside = true;
    float best = 1e30f;
    Vec2 near = p;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], e = poly[(i + 1) % n] - a;
        const float ee = e.x * e.x + e.y * e.y;
        // Outside this edge when p and the centre lie on opposite sides of it.
        const float sp = e.x * (p.y - a.y) - e.y * (p.x - a.x);
        // Comparing with the side that the centre is on makes the test work for both directions of
        // the outline. A point exactly on an edge counts as inside.
        const float sc = e.x * (c.y - a.y) - e.y * (c.x - a.x);
        if (sp * sc < 0) inside = false;
        // Projects p on the edge and clamps it to the two ends. An edge of no length falls back to
        // its start point.
        float t = ee > 0 ? ((p.x - a.x) * e.x + (p.y - a.y) * e.y) / ee : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const Vec2 q = a + e * t;
        const float d = std::hypot(p.x - q.x, p.y - q.y);
        if (d < best) best = d, near = q;
    }
    return inside ? p : near;
}

// The mean of the corners; poly must hold at least one.
Vec2 centreOf(const std::vector<Vec2>& poly) {
    Vec2 c{0, 0};
    for (const Vec2& v : poly) c = c + v;
    return c * (1.0f / static_cast<float>(poly.size()));
}

}  // namespace

// Moves each corner inwards by d and returns as many points as it was given, so the result pairs
// with the original in fillRing(). Fewer than three points come back unchanged.
std::vector<Vec2> SdlPainter::insetConvex(const std::vector<Vec2>& poly, float d) {
    const size_t n = poly.size();
    if (n < 3) return poly;
    const Vec2 c = centreOf(poly);
    // Inward unit normal of edge i -> i+1, whichever way the corners go round.
    std::vector<Vec2> in(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 e = poly[(i + 1) % n] - poly[i];
        float len = std::hypot(e.x, e.y);
        if (len < 1e-6f) continue;
        Vec2 m{-e.y / len, e.x / len};
        Vec2 mid = (poly[i] + poly[(i + 1) % n]) * 0.5f;
        if ((c.x - mid.x) * m.x + (c.y - mid.y) * m.y < 0) m = m * -1.0f;
        in[i] = m;
    }
    // Where every edge moved in by d still leaves room: the moved edges cut from the shape.
    std::vector<Vec2> room = poly;
    // Clipping stops once fewer than three points are left, which means that the band covers the
    // whole shape.
    for (size_t i = 0; i < n && room.size() >= 3; ++i)
        room = clipHalfPlane(room, poly[i] + in[i] * d, in[i]);
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = in[(i + n - 1) % n], b = in[i];
        // The corner where both moved edges meet: along a + b, by d / cos(half angle).
        const float dot = a.x * b.x + a.y * b.y;
        // At a square corner dot is 0 and the step is (a + b) * d, so d along each side. When the
        // edges fold back on each other, dot nears -1 and the division would blow up, so the step
        // follows one normal.
        const Vec2 step = 1 + dot > 1e-4f ? (a + b) * (d / (1 + dot)) : b * d;
        out[i] = poly[i] + step;
        // Past the room left (a band wider than the shape), the corner stops at its edge.
        if (room.size() >= 3)
            out[i] = nearestIn(room, centreOf(room), out[i]);
        else
            out[i] = c;
    }
    return out;
}

// Fans out from the centre, which needs a convex outline but spreads a gradient evenly around the
// middle.
void SdlPainter::fillConvex(const std::vector<Vec2>& poly, Color top, Color bottom, float yBottom,
                            float yTop, bool soft) {
    fill(poly, top, bottom, yBottom, yTop, soft, false);
}

// Fans out from the first point, so an outline with dents works as long as each other point can be
// reached from poly[0] in a straight line inside the shape.
void SdlPainter::fillPolygon(const std::vector<Vec2>& poly, Color top, Color bottom, float yBottom,
                             float yTop) {
    fill(poly, top, bottom, yBottom, yTop, true, true);
}

void SdlPainter::fill(const std::vector<Vec2>& poly, Color top, Color bottom, float yBottom,
                      float yTop, bool soft, bool fromCorner) {
    if (poly.size() < 3) return;
    px_.clear();
    std::vector<SDL_Color> col;
    col.reserve(poly.size());
    float span = yTop - yBottom;
    for (const Vec2& v : poly) {
        Vec2 q = toPixel(v);
        // Points closer than 0.01 pixel are merged, because an edge without length has no
        // direction for the soft band.
        if (!px_.empty() && std::fabs(q.x - px_.back().x) < 0.01f &&
            std::fabs(q.y - px_.back().y) < 0.01f)
            continue;
        px_.push_back(q);
        // The colour follows the canvas height, not the screen height, so the gradient turns with
        // the shape. Equal limits give the top colour throughout.
        float t = span > 0 ? (v.y - yBottom) / span : 1;
        col.push_back(finish(mix(bottom, top, t)));
    }
    // Also drops closing points that repeat the first one, together with their colours, so px_ and
    // col stay the same length.
    while (px_.size() > 1 && std::fabs(px_.front().x - px_.back().x) < 0.01f &&
           std::fabs(px_.front().y - px_.back().y) < 0.01f) {
        px_.pop_back();
        col.pop_back();
    }
    size_t n = px_.size();
    if (n < 3) return;
    Vec2 c{0, 0};
    float cr = 0, cg = 0, cb = 0, ca = 0;
    for (size_t i = 0; i < n; ++i) {
        c = c + px_[i];
        cr += col[i].r, cg += col[i].g, cb += col[i].b, ca += col[i].a;
    }
    float inv = 1.0f / static_cast<float>(n);
    c = c * inv;
    SDL_Color cc{static_cast<uint8_t>(cr * inv), static_cast<uint8_t>(cg * inv),
                 static_cast<uint8_t>(cb * inv), static_cast<uint8_t>(ca * inv)};
    verts_.clear();
    if (fromCorner) {
        for (size_t i = 1; i + 1 < n; ++i) {
            verts_.push_back({fp(px_[0]), col[0], {0, 0}});
            verts_.push_back({fp(px_[i]), col[i], {0, 0}});
            verts_.push_back({fp(px_[i + 1]), col[i + 1], {0, 0}});
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            verts_.push_back({fp(c), cc, {0, 0}});
            verts_.push_back({fp(px_[i]), col[i], {0, 0}});
            verts_.push_back({fp(px_[j]), col[j], {0, 0}});
        }
    }
    if (soft) appendFeather(px_, col, c, verts_);
    submit();
}

void SdlPainter::fillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c) {
    // Corners are joined by index, so outlines of unequal length can't be paired and nothing is
    // drawn.
    if (outer.size() != inner.size() || outer.size() < 3) return;
    SDL_Color sc = finish(c);
    std::vector<Vec2> po, pi;
    for (auto& v : outer) po.push_back(toPixel(v));
    for (auto& v : inner) pi.push_back(toPixel(v));
    verts_.clear();
    size_t n = po.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        verts_.push_back({fp(po[i]), sc, {0, 0}});
        verts_.push_back({fp(po[j]), sc, {0, 0}});
        verts_.push_back({fp(pi[j]), sc, {0, 0}});
        verts_.push_back({fp(po[i]), sc, {0, 0}});
        verts_.push_back({fp(pi[j]), sc, {0, 0}});
        verts_.push_back({fp(pi[i]), sc, {0, 0}});
    }
    // Soft outer edge, over the outline without repeated points.
    std::vector<Vec2> clean;
    for (auto& v : po)
        if (clean.empty() ||
            std::fabs(v.x - clean.back().x) + std::fabs(v.y - clean.back().y) > 0.01f)
            clean.push_back(v);
    if (clean.size() >= 3) {
        Vec2 ctr{0, 0};
        for (auto& v : clean) ctr = ctr + v;
        ctr = ctr * (1.0f / static_cast<float>(clean.size()));
        std::vector<SDL_Color> cols(clean.size(), sc);
        appendFeather(clean, cols, ctr, verts_);
    }
    submit();
}

void SdlPainter::fillRect(Rect r, Color c) {
    // An upright rectangle keeps hard edges, so neighbours can touch without a blurred seam; other
    // transforms get the soft band.
    fillConvex(roundedOutline(r, 0, 0), c, c, r.y, r.y + r.h, !m_.isAxisAligned());
}

void SdlPainter::fillRoundedRect(Rect r, float radius, Color c) {
    fillConvex(roundedOutline(r, radius, cornerSegments(radius)), c, c, r.y, r.y + r.h);
}

void SdlPainter::gradientRoundedRect(Rect r, float radius, Color top, Color bottom) {
    fillConvex(roundedOutline(r, radius, cornerSegments(radius)), top, bottom, r.y, r.y + r.h);
}

void SdlPainter::fillCircle(Vec2 centre, float radius, Color c) {
    fillEllipse(Rect{centre.x - radius, centre.y - radius, radius * 2, radius * 2}, c);
}

void SdlPainter::fillEllipse(Rect r, Color c) {
    fillConvex(ellipseOutline(r, ellipseSegments(r)), c, c, r.y, r.y + r.h);
}

void SdlPainter::line(Vec2 a, Vec2 b, float thickness, Color c) {
    Vec2 d = b - a;
    float len = std::hypot(d.x, d.y);
    if (len < 1e-4f) return;
    // Half the thickness at right angles to the line, added on one side and subtracted on the
    // other to form a quad.
    Vec2 n{-d.y / len * thickness / 2, d.x / len * thickness / 2};
    fillConvex({a + n, b + n, b - n, a - n}, c, c, 0, 0);
}

void SdlPainter::triangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    fillConvex({a, b, c}, col, col, 0, 0);
}

void SdlPainter::gradientRect(Rect r, Color top, Color bottom) {
    fillConvex(roundedOutline(r, 0, 0), top, bottom, r.y, r.y + r.h, !m_.isAxisAligned());
}

// Lays out and draws the text, one texture per line, and returns the pixel size used. It returns 0
// when there is nothing to draw, such as empty text or zero alpha.
int SdlPainter::text(Rect box, const std::string& s, float size, Color c, HAlign h, VAlign v,
                     FontFace face, bool wrap, bool bestFit, Color outline) {
    if (s.empty() || !text_.ready() || c.a == 0 || alpha_ <= 0) return 0;
    int px = std::max(4, static_cast<int>(std::lround(size * scale_)));
    int boxW = static_cast<int>(box.w * scale_), boxH = static_cast<int>(box.h * scale_);
    const auto& lay = text_.layout(s, px, face, wrap, bestFit, boxW, boxH);
    float inv = 1.0f / scale_;
    float height = static_cast<float>(lay.height) * inv;
    float top = box.y + box.h;
    if (v == VAlign::Middle) top = box.center().y + height / 2;
    if (v == VAlign::Bottom) top = box.y + height;
    float det = std::sqrt(std::fabs(m_.a * m_.d - m_.b * m_.c));
    // Negated because canvas angles run counter-clockwise while SDL turns clockwise.
    float angle = -std::atan2(m_.c, m_.a) * 180.0f / kPi;
    bool straight = m_.isAxisAligned() && std::fabs(det - 1) < 1e-4f;
    SDL_Color tc = finish(c);
    SDL_Color oc = finish(outline);
    // About a fourteenth of the requested size, and at least one pixel: 28 gives 2.
    int outlinePx = outline.a > 0 ? std::max(1, px / 14) : 0;
    for (size_t i = 0; i < lay.lines.size(); ++i) {
        const std::string& ln = lay.lines[i];
        if (ln.empty()) continue;
        auto body = text_.line(ln, lay.px, face);
        if (!body.tex) continue;
        float lw = static_cast<float>(body.w) * inv;
        float cx = box.center().x;
        if (h == HAlign::Left) cx = box.x + lw / 2;
        if (h == HAlign::Right) cx = box.x + box.w - lw / 2;
        float cy = top - (static_cast<float>(i) + 0.5f) * lay.lineSkip * inv;
        Vec2 pc = toPixel({cx, cy});
        auto draw = [&](const SdlTextCache::Line& l, SDL_Color col, int olPx) {
            // The line was already rendered at screen size, so only the transform's own scale is
            // applied here.
            SDL_FRect dst{pc.x - l.w * det / 2, pc.y - l.h * det / 2, l.w * det, l.h * det};
            // Whole pixels keep an unscaled copy sharp.
            if (straight) dst.x = std::round(dst.x), dst.y = std::round(dst.y);
            // Unscaled lines come from the atlas, so text and shapes share one texture.
            std::string key = ln;
            key += '\x1f';
            // Size, face and outline width are part of the key, as each gives a different picture
            // of the same words.
            key += std::to_string(lay.px) + ',' + std::to_string(static_cast<int>(face)) + ',' +
                   std::to_string(olPx);
            if (const SDL_Rect* box = straight ? lineBox(key, l.tex, l.w, l.h) : nullptr) {
                dst.w = static_cast<float>(l.w), dst.h = static_cast<float>(l.h);
                SDL_SetTextureColorMod(atlas_, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(atlas_, col.a);
                SDL_RenderCopyF(r_, atlas_, box, &dst);
                return;
            }
            SDL_SetTextureColorMod(l.tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(l.tex, col.a);
            SDL_RenderCopyExF(r_, l.tex, nullptr, &dst, straight ? 0.0 : angle, nullptr,
                              SDL_FLIP_NONE);
        };
        // The outline goes first, so the body covers its inner part.
        if (outlinePx > 0) {
            auto ol = text_.line(ln, lay.px, face, outlinePx);
            if (ol.tex) draw(ol, oc, outlinePx);
        }
        draw(body, tc, 0);
    }
    return lay.px;
}

}  // namespace qm
