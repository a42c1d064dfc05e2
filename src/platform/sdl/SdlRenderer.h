#pragma once
// Draws the whole widget tree of an engine with an SDL_Renderer, letterboxed into the
// output: the 1080 x 1920 design canvas keeps its 9:16 shape, bars fill the rest.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SdlTextCache.h"

namespace qm {

class Image;

class SdlRenderer {
public:
    // Game art drawn in code, by sprite name; dst is the image's rect in canvas units.
    using Painter = std::function<void(SdlPainter&, Rect dst)>;
    static void registerSprite(std::string name, Painter p);
    static bool hasSprite(const std::string& name);

    explicit SdlRenderer(SDL_Renderer* r);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(Engine& e, int outW, int outH);
    // Window pixel -> canvas units (y up); points in the bars fall outside 0..1080 x 0..1920.
    Vec2 toCanvas(int px, int py, int outW, int outH) const;
    // Canvas units -> window pixel, the inverse of toCanvas.
    Vec2 toPixel(Vec2 canvas, int outW, int outH) const;

    bool fontsLoaded() const { return text_.ready(); }
    SdlPainter& painter() { return painter_; }

    static constexpr Color kBackground = Color(0x1c, 0x1f, 0x2e);
    static constexpr Color kBars = Color(0x08, 0x08, 0x0c);

private:
    struct Node {
        Affine m;
        float alpha = 1;
        float bright = 0;
        bool clip = false;
        SDL_Rect clipRect{};
    };
    struct View {
        float scale, offX, offY;
    };
    View view(int outW, int outH) const;
    Node nodeFor(const GameObject& o, const Node* parent, const View& v, double now) const;
    void applyClip(const Node& n);
    bool outside(const GameObject& o, const Node& n, const View& v) const;
    void drawObject(GameObject& o, const Node& n, double now);
    void drawImage(const Image& img, const GameObject& o, Rect r);
    void drawDropdownList(GameObject& o, const Node& n);

    SDL_Renderer* r_;
    SdlTextCache text_;
    SdlPainter painter_;
    std::vector<GameObject*> order_;
    std::unordered_map<const GameObject*, Node> nodes_;
    SDL_Rect canvasClip_{};
    bool haveClip_ = false;
    SDL_Rect lastClip_{};
    DisplayPrefs prefs_;
};

}  // namespace qm
