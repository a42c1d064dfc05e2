#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace qm {
namespace {

struct PngImage {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    Color at(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
        return Color(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
};

bool readPng(const std::string& path, PngImage& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGB;
    out.w = static_cast<int>(img.width);
    out.h = static_cast<int>(img.height);
    out.rgb.resize(PNG_IMAGE_SIZE(img));
    bool ok = png_image_finish_read(&img, nullptr, out.rgb.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

// Canvas point -> pixel of a 540 x 960 shot (exactly half the canvas, no bars).
std::pair<int, int> shotPixel(Vec2 c) {
    return {static_cast<int>(c.x / 2), static_cast<int>((1920 - c.y) / 2)};
}

class SdlScreenshot : public ::testing::Test {
protected:
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    RecordingAudio audio;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        EngineServices s;
        s.clock = &clock;
        s.log = &log;
        s.device = &device;
        s.audio = &audio;
        engine = std::make_unique<Engine>(s);
    }
    GameObject* make(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = engine->createObject(name, parent);
        o->rect().anchoredPosition = pos;
        o->rect().sizeDelta = size;
        return o;
    }
    // One name per process: other checkouts run these tests at the same time.
    std::string shotPath(const char* name) {
        return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name))
            .string();
    }
};

TEST_F(SdlScreenshot, DrawsTheTreeIntoAPng) {
    GameObject* panel = make("Panel", {-200, 500}, {400, 300});
    auto* img = panel->addComponent<Image>();
    img->color = Color(220, 60, 40);
    img->shape = Image::Shape::Rect;

    GameObject* label = make("Label", {0, 150}, {900, 160});
    auto* t = label->addComponent<Text>();
    t->text = "Hello Ğüşİ Привет";
    t->fontSize = 72;
    t->bold = true;
    t->outline = Color(0, 0, 0, 200);

    GameObject* btn = make("Buy", {0, -200}, {500, 160});
    auto* bimg = btn->addComponent<Image>();
    bimg->color = Color(60, 140, 230);
    bimg->gradientTo = Color(30, 80, 170);
    bimg->border = Color(255, 255, 255);
    bimg->borderWidth = 6;
    int clicks = 0;
    btn->addComponent<Button>()->bind("Test.Buy", [&] { ++clicks; });
    GameObject* btext = make("BuyText", {0, 0}, {460, 140}, btn);
    btext->addComponent<Text>()->text = "Buy 1,2K";

    GameObject* bar = make("Bar", {0, -500}, {800, 60});
    auto* slider = bar->addComponent<Slider>();
    slider->setValue(0.5f);

    std::string path = shotPath("qm_sdl_screenshot.png");
    std::remove(path.c_str());
    std::string err;
    ASSERT_TRUE(saveScreenshot(*engine, path, 540, 960, &err)) << err;
    ASSERT_TRUE(std::filesystem::exists(path));

    PngImage png;
    ASSERT_TRUE(readPng(path, png));
    EXPECT_EQ(png.w, 540);
    EXPECT_EQ(png.h, 960);

    auto [ix, iy] = shotPixel(panel->worldRect().center());
    EXPECT_EQ(png.at(ix, iy), img->color);
    Color bg = png.at(10, 10);
    EXPECT_EQ(bg, SdlRenderer::kBackground);
    EXPECT_NE(bg, img->color);

    // Slider at one half: filled on the left part, background on the right part.
    Rect br = bar->worldRect();
    auto [lx, ly] = shotPixel({br.x + br.w * 0.25f, br.center().y});
    auto [rx, ry] = shotPixel({br.x + br.w * 0.75f, br.center().y});
    Color left = png.at(lx, ly), right = png.at(rx, ry);
    EXPECT_GT(left.g, left.r + 40) << "fill colour is green";
    EXPECT_EQ(right, slider->background);

    // The text left glyph pixels in its rect: some bright pixels along its middle row.
    Rect lr = label->worldRect();
    int bright = 0;
    for (float x = lr.x; x < lr.x + lr.w; x += 2) {
        auto [px, py] = shotPixel({x, lr.center().y});
        Color c = png.at(px, py);
        if (c.r > 200 && c.g > 200 && c.b > 200) ++bright;
    }
    EXPECT_GT(bright, 5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlScreenshot, ButtonStatesAndClipping) {
    // Same button drawn idle, pressed and disabled: pressed is darker, disabled greyer.
    const Color base(60, 160, 230);
    Button* b[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* o = make("B", {-300.0f + 300 * i, 0}, {200, 200});
        auto* im = o->addComponent<Image>();
        im->color = base;
        im->shape = Image::Shape::Rect;
        b[i] = o->addComponent<Button>();
    }
    b[1]->pressed = true;
    b[2]->interactable = false;

    // A clipping parent hides the part of its child outside it.
    GameObject* view = make("View", {0, 600}, {200, 200});
    view->clipChildren = true;
    GameObject* inner = make("Inner", {150, 0}, {400, 100}, view);
    auto* ii = inner->addComponent<Image>();
    ii->color = Color(250, 250, 0);
    ii->shape = Image::Shape::Rect;

    std::string path = shotPath("qm_sdl_states.png");
    ASSERT_TRUE(saveScreenshot(*engine, path));
    PngImage png;
    ASSERT_TRUE(readPng(path, png));
    auto px = [&](GameObject* o, float dx = 0) {
        auto [x, y] = shotPixel(o->worldRect().center() + Vec2{dx, 0});
        return png.at(x, y);
    };
    Color idle = px(&b[0]->gameObject()), pressed = px(&b[1]->gameObject()),
          off = px(&b[2]->gameObject());
    EXPECT_EQ(idle, base);
    EXPECT_LT(pressed.b, idle.b);
    EXPECT_LT(pressed.g, idle.g);
    // Disabled: colour channels closer together than the idle ones.
    EXPECT_LT(std::abs(off.b - off.r), std::abs(idle.b - idle.r));

    // Inside the viewport the child shows; right of it (still inside the child) it does not.
    EXPECT_EQ(px(inner, -150), ii->color);
    EXPECT_EQ(px(inner, 150), SdlRenderer::kBackground);
}

// Comfort: reduced motion draws no particles; high contrast turns a grey label white.
TEST_F(SdlScreenshot, ComfortSettingsChangeOnlyTheDrawing) {
    GameObject* rain = make("Rain", {0, 0}, {1080, 1920});
    auto* ps = rain->addComponent<ParticleSystem>();
    ps->color = Color(255, 0, 255, 255);
    ps->size = 40;
    ps->rateOverTime = 0;
    ps->burst(60);
    GameObject* label = make("Label", {0, 700}, {900, 200});
    auto* t = label->addComponent<Text>();
    t->text = "MMMMMM";
    t->fontSize = 120;
    t->color = Color(150, 150, 150);
    engine->step(0.05f);
    auto count = [&](const char* name, auto pred) {
        std::string path = shotPath(name);
        std::string err;
        EXPECT_TRUE(saveScreenshot(*engine, path, 540, 960, &err)) << err;
        PngImage img;
        EXPECT_TRUE(readPng(path, img));
        int n = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) n += pred(img.at(x, y)) ? 1 : 0;
        std::remove(path.c_str());
        return n;
    };
    auto magenta = [](Color c) { return c.r > 200 && c.g < 60 && c.b > 200; };
    auto white = [](Color c) { return c.r > 245 && c.g > 245 && c.b > 245; };
    EXPECT_GT(count("qm-comfort-off.png", magenta), 50);
    EXPECT_EQ(count("qm-comfort-off2.png", white), 0);
    engine->display().reduceMotion = true;
    engine->display().highContrast = true;
    EXPECT_EQ(count("qm-comfort-on.png", magenta), 0);
    EXPECT_GT(count("qm-comfort-on2.png", white), 500);
    // The game's particles still run: only the drawing left them out.
    EXPECT_FALSE(ps->particles().empty());
}

// The window draws a condensed label in the narrow cut: its ink is narrower than the same
// label in the wide cut, by about what the font's widths say.
TEST_F(SdlScreenshot, CondensedLabelsAreDrawnInTheNarrowCut) {
    GameObject* label = make("Label", {0, 0}, {1000, 200});
    auto* t = label->addComponent<Text>();
    t->text = "999,999 MMMM";
    t->fontSize = 100;
    t->bestFit = false;
    t->color = Color(255, 255, 255);
    auto inkWidth = [&](const char* name) {
        engine->step(0.016f);
        std::string path = shotPath(name);
        std::string err;
        EXPECT_TRUE(saveScreenshot(*engine, path, 540, 960, &err)) << err;
        PngImage img;
        EXPECT_TRUE(readPng(path, img));
        std::remove(path.c_str());
        int lo = img.w, hi = -1;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                if (img.at(x, y).r > 128) lo = std::min(lo, x), hi = std::max(hi, x);
        return hi - lo;
    };
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        t->bold = bold;
        t->condensed = false;
        const int wide = inkWidth("qm-face-wide.png");
        t->condensed = true;
        const int narrow = inkWidth("qm-face-condensed.png");
        EXPECT_GT(wide, 200);
        EXPECT_LT(narrow, wide * 0.95);
        EXPECT_GT(narrow, wide * 0.8);
    }
}

// A polygon fills only inside its corners, listed either way round; its edge line runs
// inside its edges; fewer than three corners draw nothing.
TEST_F(SdlScreenshot, PolygonsFillInsideTheirCornersWithTheirEdgeInside) {
    auto polygon = [&](const char* name, Vec2 pos, std::vector<Vec2> points, Color c) {
        GameObject* o = make(name, pos, {400, 400});
        auto* img = o->addComponent<Image>();
        img->shape = Image::Shape::Polygon;
        img->points = std::move(points);
        img->color = c;
        return o;
    };
    const Color red(220, 40, 40), green(40, 200, 60), blue(40, 80, 220), white(255, 255, 255);
    GameObject* ccw = polygon("Ccw", {-270, 500}, {{0, 0}, {1, 0}, {0, 1}}, red);
    GameObject* cw = polygon("Cw", {270, 500}, {{0, 0}, {0, 1}, {1, 0}}, green);
    GameObject* diamond =
        polygon("Diamond", {0, -100}, {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}, blue);
    diamond->getComponent<Image>()->border = white;
    diamond->getComponent<Image>()->borderWidth = 30;
    GameObject* two = polygon("Two", {300, -650}, {{0, 0}, {1, 1}}, red);
    // Corners in line with the middle: drawn as the diamond, not as two squares.
    GameObject* plain =
        polygon("Plain", {-300, -650}, {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}, blue);

    std::string path = shotPath("qm_sdl_polygons.png");
    std::string err;
    ASSERT_TRUE(saveScreenshot(*engine, path, 540, 960, &err)) << err;
    PngImage png;
    ASSERT_TRUE(readPng(path, png));
    // A point of o's rect by fractions of its size, moved by (dx, dy) units.
    auto at = [&](GameObject* o, float fx, float fy, float dx = 0, float dy = 0) {
        Rect r = o->worldRect();
        auto [x, y] = shotPixel({r.x + r.w * fx + dx, r.y + r.h * fy + dy});
        return png.at(x, y);
    };
    const Color bg = SdlRenderer::kBackground;
    struct Case {
        GameObject* o;
        float fx, fy, dx, dy;
        Color expected;
        const char* where;
    };
    const float in = 0.7071f;  // along the diamond's inward normal
    const Case cases[] = {
        {ccw, 0.25f, 0.25f, 0, 0, red, "inside the triangle"},
        {ccw, 0.75f, 0.75f, 0, 0, bg, "past its long side"},
        {cw, 0.25f, 0.25f, 0, 0, green, "inside the clockwise triangle"},
        {cw, 0.75f, 0.75f, 0, 0, bg, "past the clockwise long side"},
        {diamond, 0.5f, 0.5f, 0, 0, blue, "the diamond's middle"},
        {diamond, 0.75f, 0.25f, -12 * in, 12 * in, white, "just inside an edge"},
        {diamond, 0.75f, 0.25f, -60 * in, 60 * in, blue, "past the edge line"},
        {diamond, 0.75f, 0.25f, 20 * in, -20 * in, bg, "just outside an edge"},
        {diamond, 0.06f, 0.06f, 0, 0, bg, "the rect's corner, outside the diamond"},
        {two, 0.5f, 0.5f, 0, 0, bg, "two corners draw nothing"},
        {plain, 0.5f, 0.4f, 0, 0, blue, "the plain diamond's middle"},
        {plain, 0.3f, 0.6f, 0, 0, blue, "the plain diamond's upper left"},
        {plain, 0.1f, 0.1f, 0, 0, bg, "outside the plain diamond, lower left"},
        {plain, 0.9f, 0.9f, 0, 0, bg, "outside the plain diamond, upper right"},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.o, c.fx, c.fy, c.dx, c.dy), c.expected) << c.where;
    if (!HasFailure()) std::remove(path.c_str());
}

// The inner side of a polygon's edge line: each edge moved in by the width, whichever way the
// corners go round, and never turned inside out by a band wider than the shape.
TEST(SdlPainterGeometry, InsetMovesEveryEdgeInwardsAndStaysInsideTheShape) {
    struct Case {
        const char* name;
        std::vector<Vec2> poly;
        float d;
        std::vector<Vec2> expected;  // empty: only checked to lie inside
    };
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> squareCw = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const std::vector<Vec2> triangle = {{0, 0}, {4, 0}, {0, 3}};
    const Case cases[] = {
        {"square", square, 1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
        {"square listed the other way", squareCw, 1, {{1, 1}, {1, 9}, {9, 9}, {9, 1}}},
        // The 3-4-5 triangle's sharp corner moves furthest.
        {"triangle", triangle, 0.5f, {{0.5f, 0.5f}, {2.5f, 0.5f}, {0.5f, 2}}},
        // Its inner circle has radius 1: moved in by 1 every corner meets at its centre.
        {"triangle closed", triangle, 1, {{1, 1}, {1, 1}, {1, 1}}},
        {"square, band wider than it", square, 40, {}},
        {"triangle, band wider than it", triangle, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> got = SdlPainter::insetConvex(c.poly, c.d);
        ASSERT_EQ(got.size(), c.poly.size());
        for (size_t i = 0; i < got.size(); ++i) {
            if (!c.expected.empty()) {
                EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3) << "corner " << i;
                EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-3) << "corner " << i;
            }
            // Inside or on every edge of the shape.
            const size_t n = c.poly.size();
            for (size_t k = 0; k < n; ++k) {
                Vec2 a = c.poly[k], e = c.poly[(k + 1) % n] - a;
                Vec2 o = c.poly[(k + 2) % n] - a;
                float side = e.x * (got[i].y - a.y) - e.y * (got[i].x - a.x);
                float inner = e.x * o.y - e.y * o.x;
                EXPECT_GE(side * (inner > 0 ? 1 : -1), -1e-3) << "corner " << i << ", edge " << k;
            }
        }
    }
}

TEST(SdlLetterbox, MapsWindowPixelsToCanvas) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr);
    {
        SdlRenderer view(r);
        struct Case {
            int w, h;
        };
        // Portrait exact, wide (bars left and right) and tall (bars top and bottom).
        for (Case c : {Case{540, 960}, Case{1920, 1080}, Case{800, 2000}}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
            Vec2 mid = view.toCanvas(c.w / 2, c.h / 2, c.w, c.h);
            EXPECT_NEAR(mid.x, 540, 3);
            EXPECT_NEAR(mid.y, 960, 3);
            // Round trip canvas -> pixel -> canvas.
            Vec2 p = view.toPixel({100, 1800}, c.w, c.h);
            Vec2 back = view.toCanvas(static_cast<int>(p.x), static_cast<int>(p.y), c.w, c.h);
            EXPECT_NEAR(back.x, 100, 4);
            EXPECT_NEAR(back.y, 1800, 4);
        }
        // Top-left of a portrait window is the canvas top-left (y up).
        Vec2 tl = view.toCanvas(0, 0, 540, 960);
        EXPECT_NEAR(tl.x, 0, 2);
        EXPECT_NEAR(tl.y, 1920, 2);
        // A wide window's corner lies in the bar left of the canvas.
        Vec2 corner = view.toCanvas(0, 0, 1920, 1080);
        EXPECT_LT(corner.x, 0);
        Vec2 right = view.toCanvas(1919, 1079, 1920, 1080);
        EXPECT_GT(right.x, 1080);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace qm
