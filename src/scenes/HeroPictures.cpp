/*
 * Draws hero and helper portraits from shape lists in ArtContent, without stored pictures. A
 * number is turned into a Look by fixed arithmetic, so the same number gives the same person each
 * time, as full figure or head. paintFigure then creates one object per fitting shape and colours
 * it from the Look. registerHeroPictures puts these painters behind resource names.
 */
#include "scenes/HeroPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Build.h"
#include "scenes/HeroContent.h"
#include "scenes/Scenes.h"

namespace qm {

namespace {

// Hue is in degrees and must not be negative, since fmod keeps the sign; s and v run from 0 to 1.
// For 137.508, 0.6, 0.85: c = 0.51, m = 0.34 and x is about 0.149. The hue lies between 120 and
// 180, so green gets c and blue x, giving (87, 217, 125).
Color hsv(float h, float s, float v) {
    h = std::fmod(h, 360.0f);
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    auto u = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255)); };
    return Color(u(r), u(g), u(b));
}

// An object spanning the fractions (x0, y0)-(x1, y1) of its parent.
GameObject* span(Engine& e, GameObject* parent, const std::string& name, float x0, float y0,
                 float x1, float y1) {
    GameObject* o = e.createObject(name, parent);
    o->rect().anchorMin = {x0, y0};
    o->rect().anchorMax = {x1, y1};
    o->rect().sizeDelta = {0, 0};
    return o;
}

struct Look {
    Color skin, hair, outfit, trim, eyes;
    int hairStyle, extra;
};

// n must not be negative, as it indexes the tables through remainders. For n = 10: skin 4, hair 30
// % 7 = 2, hair style 5 % 4 = 1, extra 12 % 5 = 2.
Look lookOf(int n) {
    static const Color skins[] = {Color::hex(0xF6D3B3), Color::hex(0xE8B48F), Color::hex(0xC68B63),
                                  Color::hex(0x9C6644), Color::hex(0x70452C), Color::hex(0xFFE0C8)};
    static const Color hairs[] = {Color::hex(0x2B1B12), Color::hex(0x7A4B26), Color::hex(0xE0B34A),
                                  Color::hex(0xC2462E), Color::hex(0xDADADA), Color::hex(0x3E5BA9),
                                  Color::hex(0x8E3FA5)};
    Look l;
    // The golden angle spreads neighbouring heroes far apart on the colour wheel.
    const float hue = static_cast<float>(n) * 137.508f;
    const bool special = n > kEpicBase;
    l.skin = skins[n % 6];
    // 3 and 7 share no factor, so seven heroes in a row get seven different hair colours.
    l.hair = hairs[(n * 3) % 7];
    l.outfit = hsv(hue, special ? 0.85f : 0.6f, special ? 0.75f : 0.85f);
    l.trim = special ? palette::gold : hsv(hue + 180, 0.5f, 0.95f);
    l.eyes = palette::ink;
    l.hairStyle = (n / 2) % 4;
    l.extra = (n + n / 4) % 5;
    return l;
}

// Paints a figure's shapes into root in the look's colours; a "head" shape paints the head
// figure into its box.
void paintFigure(Engine& e, GameObject* root, const ArtContent& art, const std::string& figure,
                 const Look& l) {
    // The order is part of the art format: a shape's colour picks its role by place in this array.
    const Color roles[kArtRoles] = {l.skin, l.hair, l.outfit, l.trim, l.eyes};
    auto it = art.figures.find(figure);
    // An unknown figure name paints nothing and leaves root empty.
    if (it == art.figures.end()) return;
    for (const ArtShape& s : it->second) {
        // A negative hair style fits every look, and so does an empty extras list below.
        if (s.hairStyle >= 0 && s.hairStyle != l.hairStyle) continue;
        if (!s.extras.empty() &&
            std::find(s.extras.begin(), s.extras.end(), l.extra) == s.extras.end())
            continue;
        GameObject* o = span(e, root, s.name, s.x, s.y, s.w, s.h);
        if (s.head) {
            // The head is painted into this shape's box, so its fractions are relative to that
            // box. A head shape within the head figure is ignored, which ends the recursion.
            if (figure != "head") paintFigure(e, o, art, "head", l);
            continue;
        }
        if (s.tagged) o->setTag(kHeroImageTag);
        auto* img = o->addComponent<Image>();
        img->color = s.colour.of(roles);
        img->shape = s.shape;
        img->radius = s.radius;
        img->points = s.points;
        img->raycast = false;
        if (s.gradient) img->gradientTo = s.gradient->of(roles);
        // Comes after the explicit gradient, so the shade wins when a shape has both.
        if (s.gradientShade > 0) img->gradientTo = build::shade(img->color, s.gradientShade);
        if (s.edge) build::edged(img, s.edge->of(roles), s.edgeWidth);
        o->rect().rotation = s.rotation;
    }
}

}  // namespace

GameObject* paintHero(Engine& e, GameObject* parent, const ArtContent& art, int n, bool headOnly) {
    GameObject* root = span(e, parent, "karakter" + std::to_string(n), 0, 0, 1, 1);
    paintFigure(e, root, art, headOnly ? "heroHead" : "hero", lookOf(n));
    return root;
}

GameObject* paintHelperHead(Engine& e, GameObject* parent, const ArtContent& art, int head) {
    // Heads 1-4 are juniors, 5-8 seniors, 9-12 executives; the kind gives the tie.
    const Color tie = head <= 4 ? palette::mint : head <= 8 ? palette::sky : palette::gold;
    Look l;
    // Skin and hair are borrowed from hero looks under shifted numbers, so that they vary
    // separately. Head 6 takes skin 46 % 6 = 4 and hair 93 % 7 = 2.
    l.skin = lookOf(head + 40).skin;
    l.hair = lookOf(head * 5 + 1).hair;
    l.outfit = palette::suit;
    l.trim = tie;
    l.eyes = palette::ink;
    l.hairStyle = head % 3;
    l.extra = (head % 4 == 2) ? 1 : (head % 4 == 1 ? 3 : 0);
    GameObject* root = span(e, parent, "yardimci" + std::to_string(head), 0, 0, 1, 1);
    paintFigure(e, root, art, "helper", l);
    return root;
}

void registerHeroPictures(Engine& e, const ArtContent& art) {
    // The painters keep this pointer and use it whenever a resource is created, so the caller's
    // art must outlive the registrations.
    const ArtContent* a = &art;
    std::vector<int> numbers;
    for (int n = 1; n <= kHeroCount; ++n) numbers.push_back(n);
    for (int n = kEpicBase + 1; n <= kEpicBase + 6; ++n) numbers.push_back(n);
    for (int n : numbers) {
        e.registerResource(
            "Herolar/karakter" + std::to_string(n),
            [a, n](Engine& en, GameObject* p) { return paintHero(en, p, *a, n, false); });
        e.registerResource(
            "heads/hero/karakter" + std::to_string(n),
            [a, n](Engine& en, GameObject* p) { return paintHero(en, p, *a, n, true); });
    }
    // Three heads of each kind; 3, 7 and 11 are not registered.
    for (int k : {1, 2, 4, 5, 6, 8, 9, 10, 12})
        e.registerResource(
            "heads/yardimci/" + std::to_string(k),
            [a, k](Engine& en, GameObject* p) { return paintHelperHead(en, p, *a, k); });
}

}  // namespace qm
