#pragma once
// Drawing primitives in canvas units (1080 x 1920, y up), mapped to the output through the
// letterbox view and an affine transform (object rotation, animator effects). Shapes are
// triangle meshes with a one-pixel soft edge, so they stay smooth at phone size.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

namespace qm {

class SdlTextCache;

// 2D affine map: (x, y) -> (a x + b y + tx, c x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(float degCcw);
    // Rotation and scale about a point.
    static Affine around(Vec2 p, float degCcw, float sx, float sy);
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* r, SdlTextCache& text);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Call once before each frame: starts the shape atlas over once it has filled up.
    void beginFrame();
    size_t cachedShapeCount() const { return shapes_.size(); }

    // Letterbox: canvas units to output pixels.
    void setView(float scale, float offX, float offY);
    float viewScale() const { return scale_; }
    Vec2 toPixel(Vec2 canvas) const;

    // State applied to everything drawn next.
    void setTransform(const Affine& m) { m_ = m; }
    const Affine& transform() const { return m_; }
    void setAlpha(float a) { alpha_ = a; }
    float alpha() const { return alpha_; }
    void setBrighten(float b) { bright_ = b; }
    // Colour of the image being drawn, for sprite painters.
    void setTint(Color c) { tint_ = c; }
    Color tint() const { return tint_; }
    SDL_Renderer* sdl() const { return r_; }

    void fillRect(Rect r, Color c);
    void fillRoundedRect(Rect r, float radius, Color c);
    void fillCircle(Vec2 centre, float radius, Color c);
    void fillEllipse(Rect r, Color c);
    void line(Vec2 a, Vec2 b, float thickness, Color c);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color col);
    void gradientRect(Rect r, Color top, Color bottom);
    void gradientRoundedRect(Rect r, float radius, Color top, Color bottom);
    // Text inside a box; returns the pixel size used (bestFit may shrink it).
    int text(Rect box, const std::string& s, float size, Color c, HAlign h = HAlign::Center,
             VAlign v = VAlign::Middle, FontFace face = FontFace::Regular, bool wrap = true,
             bool bestFit = true, Color outline = Color(0, 0, 0, 0));

    // Outlines (canvas units), for shapes built by the renderer.
    static std::vector<Vec2> roundedOutline(Rect r, float radius, int segs);
    static std::vector<Vec2> ellipseOutline(Rect r, int segs);
    int cornerSegments(float radius) const;
    int ellipseSegments(Rect r) const;
    // Keeps the part of a convex polygon on the side of the line through p where
    // dot(q - p, n) >= 0.
    static std::vector<Vec2> clipHalfPlane(const std::vector<Vec2>& poly, Vec2 p, Vec2 n);
    // A convex polygon moved inwards by d along each edge, corner for corner (the inner
    // side of its edge line). A band wider than the shape allows closes it instead of
    // turning it inside out: no corner leaves the part every moved edge keeps.
    static std::vector<Vec2> insetConvex(const std::vector<Vec2>& poly, float d);

    // Fills a convex polygon with a vertical gradient over [yBottom, yTop] (canvas).
    void fillConvex(const std::vector<Vec2>& poly, Color top, Color bottom, float yBottom,
                    float yTop, bool soft = true);
    // The same for a polygon of any corners, in triangles from its first corner: a fan from
    // the middle of a shape whose corners line up with it (a diamond) makes pairs of upright
    // right triangles, which SDL's software renderer takes for rectangles and fills whole.
    void fillPolygon(const std::vector<Vec2>& poly, Color top, Color bottom, float yBottom,
                     float yTop);
    // Band between two outlines with the same number of points.
    void fillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c);

private:
    SDL_Color finish(Color c) const;
    void fill(const std::vector<Vec2>& poly, Color top, Color bottom, float yBottom, float yTop,
              bool soft, bool fromCorner);
    // Draws verts_, from a cached texture when the same mesh was drawn before.
    void submit();
    void drawDirect();

    bool makeAtlas();
    // The atlas box holding a text line texture, copied in on its second frame; null
    // when the line is drawn from its own texture.
    const SDL_Rect* lineBox(const std::string& key, SDL_Texture* tex, int w, int h);
    bool allocate(int w, int h, SDL_Rect& out);

    // A mesh drawn once into a box of one shared atlas texture; later frames copy the box:
    // two triangles in place of hundreds of thin soft-edge ones, and no texture switch
    // between shapes.
    struct Shape {
        SDL_Rect src{};
        std::vector<SDL_Vertex> mesh;  // relative to the box, to tell hash clashes apart
    };

    SDL_Renderer* r_;
    SdlTextCache& text_;
    float scale_ = 1, offX_ = 0, offY_ = 0;
    Affine m_;
    float alpha_ = 1, bright_ = 0;
    Color tint_;
    std::vector<SDL_Vertex> verts_;
    std::vector<Vec2> px_;
    std::vector<SDL_Vertex> local_;
    bool cacheShapes_ = false;
    uint64_t frame_ = 0;
    int madeThisFrame_ = 0;
    SDL_Texture* atlas_ = nullptr;
    bool atlasFull_ = false;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::unordered_map<uint64_t, Shape> shapes_;
    std::unordered_map<std::string, SDL_Rect> lines_;
    std::unordered_map<uint64_t, uint64_t> seen_;  // mesh hash -> frame first drawn
};

}  // namespace qm
