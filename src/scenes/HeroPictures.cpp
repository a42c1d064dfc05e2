#include "scenes/HeroPictures.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HeroContent.h"
#include "scenes/Scenes.h"

namespace qm {

namespace {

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

// A shape spanning the fractions (x0, y0)-(x1, y1) of its parent.
Image* part(Engine& e, GameObject* parent, const char* name, float x0, float y0, float x1, float y1,
            Color c, Image::Shape shape = Image::Shape::Rounded, float radius = 14,
            bool tagged = true) {
    GameObject* o = e.createObject(name, parent);
    o->rect().anchorMin = {x0, y0};
    o->rect().anchorMax = {x1, y1};
    o->rect().sizeDelta = {0, 0};
    if (tagged) o->setTag(kHeroImageTag);
    auto* img = o->addComponent<Image>();
    img->color = c;
    img->shape = shape;
    img->radius = radius;
    img->raycast = false;
    return img;
}

GameObject* frame(Engine& e, GameObject* parent, const std::string& name) {
    GameObject* root = e.createObject(name, parent);
    root->rect().anchorMin = {0, 0};
    root->rect().anchorMax = {1, 1};
    root->rect().sizeDelta = {0, 0};
    return root;
}

struct Look {
    Color skin, hair, outfit, trim, eyes;
    int hairStyle, extra;
};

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
    l.hair = hairs[(n * 3) % 7];
    l.outfit = hsv(hue, special ? 0.85f : 0.6f, special ? 0.75f : 0.85f);
    l.trim = special ? palette::gold : hsv(hue + 180, 0.5f, 0.95f);
    l.eyes = palette::ink;
    l.hairStyle = (n / 2) % 4;
    l.extra = (n + n / 4) % 5;
    return l;
}

void paintHead(Engine& e, GameObject* root, const Look& l, float x0, float y0, float x1, float y1) {
    GameObject* head = frame(e, root, "Kafa");
    head->rect().anchorMin = {x0, y0};
    head->rect().anchorMax = {x1, y1};
    if (l.hairStyle == 2)
        part(e, head, "SacArka", 0.02f, 0.0f, 0.98f, 0.85f, l.hair, Image::Shape::Rounded, 30);
    part(e, head, "Yuz", 0.1f, 0.05f, 0.9f, 0.9f, l.skin, Image::Shape::Circle);
    switch (l.hairStyle) {
        case 0:
            part(e, head, "Sac", 0.12f, 0.62f, 0.88f, 0.95f, l.hair, Image::Shape::Rounded, 30);
            break;
        case 1:
            for (int i = 0; i < 3; ++i)
                part(e, head, "Diken", 0.1f + 0.25f * i, 0.7f, 0.4f + 0.25f * i, 1.0f, l.hair,
                     Image::Shape::Circle);
            break;
        case 2:
            part(e, head, "Sac", 0.1f, 0.66f, 0.9f, 0.92f, l.hair, Image::Shape::Rounded, 30);
            break;
        default:
            part(e, head, "Sapka", 0.2f, 0.72f, 0.8f, 1.08f, l.outfit, Image::Shape::Rounded, 8);
            part(e, head, "Siperlik", 0.02f, 0.7f, 0.98f, 0.8f, l.trim, Image::Shape::Rounded, 6);
            break;
    }
    part(e, head, "Goz1", 0.3f, 0.4f, 0.42f, 0.52f, l.eyes, Image::Shape::Circle);
    part(e, head, "Goz2", 0.58f, 0.4f, 0.7f, 0.52f, l.eyes, Image::Shape::Circle);
    part(e, head, "Agiz", 0.4f, 0.22f, 0.6f, 0.28f, Color::hex(0x8A3B3B), Image::Shape::Rounded, 4);
    if (l.extra == 1) {
        // Goggles.
        part(e, head, "Gozluk", 0.18f, 0.38f, 0.82f, 0.54f, palette::sky.withAlpha(170),
             Image::Shape::Rounded, 10);
    } else if (l.extra == 3) {
        part(e, head, "Yanak1", 0.18f, 0.28f, 0.3f, 0.36f, palette::coral.withAlpha(150),
             Image::Shape::Circle);
        part(e, head, "Yanak2", 0.7f, 0.28f, 0.82f, 0.36f, palette::coral.withAlpha(150),
             Image::Shape::Circle);
    }
}

}  // namespace

GameObject* paintHero(Engine& e, GameObject* parent, int n, bool headOnly) {
    const Look l = lookOf(n);
    GameObject* root = frame(e, parent, "karakter" + std::to_string(n));
    if (headOnly) {
        part(e, root, "Zemin", 0, 0, 1, 1, l.outfit.withAlpha(90), Image::Shape::Circle, 0, false);
        paintHead(e, root, l, 0.08f, 0.06f, 0.92f, 0.9f);
        return root;
    }
    part(e, root, "Golge", 0.2f, 0.0f, 0.8f, 0.06f, Color(0, 0, 0, 70), Image::Shape::Circle, 0,
         false);
    if (l.extra == 2)
        part(e, root, "Pelerin", 0.18f, 0.08f, 0.82f, 0.6f, l.trim, Image::Shape::Rounded, 20);
    part(e, root, "Bacak1", 0.34f, 0.03f, 0.48f, 0.3f, Color::hex(0x2F2A45), Image::Shape::Rounded,
         10);
    part(e, root, "Bacak2", 0.52f, 0.03f, 0.66f, 0.3f, Color::hex(0x2F2A45), Image::Shape::Rounded,
         10);
    part(e, root, "Kol1", 0.16f, 0.26f, 0.3f, 0.55f, l.outfit, Image::Shape::Rounded, 12);
    part(e, root, "Kol2", 0.7f, 0.26f, 0.84f, 0.55f, l.outfit, Image::Shape::Rounded, 12);
    part(e, root, "El1", 0.16f, 0.22f, 0.3f, 0.3f, l.skin, Image::Shape::Circle);
    part(e, root, "El2", 0.7f, 0.22f, 0.84f, 0.3f, l.skin, Image::Shape::Circle);
    Image* body =
        part(e, root, "Govde", 0.28f, 0.24f, 0.72f, 0.6f, l.outfit, Image::Shape::Rounded, 22);
    body->gradientTo =
        Color(static_cast<uint8_t>(l.outfit.r * 0.7), static_cast<uint8_t>(l.outfit.g * 0.7),
              static_cast<uint8_t>(l.outfit.b * 0.7));
    part(e, root, "Kemer", 0.28f, 0.3f, 0.72f, 0.35f, l.trim, Image::Shape::Rect);
    if (l.extra == 0 || l.extra == 4)
        part(e, root, "Rozet", 0.44f, 0.42f, 0.56f, 0.52f, l.trim, Image::Shape::Circle);
    if (l.extra == 4)
        part(e, root, "Atki", 0.3f, 0.55f, 0.7f, 0.62f, palette::coral, Image::Shape::Rounded, 8);
    paintHead(e, root, l, 0.22f, 0.56f, 0.78f, 0.98f);
    return root;
}

GameObject* paintHelperHead(Engine& e, GameObject* parent, int head) {
    // Heads 1-4 are juniors, 5-8 seniors, 9-12 executives; the kind gives the face.
    const Color tie = head <= 4 ? palette::mint : head <= 8 ? palette::sky : palette::gold;
    Look l;
    l.skin = lookOf(head + 40).skin;
    l.hair = lookOf(head * 5 + 1).hair;
    l.outfit = Color::hex(0x3A3F5C);
    l.trim = tie;
    l.eyes = palette::ink;
    l.hairStyle = head % 3;
    l.extra = (head % 4 == 2) ? 1 : (head % 4 == 1 ? 3 : 0);
    GameObject* root = frame(e, parent, "yardimci" + std::to_string(head));
    part(e, root, "Zemin", 0, 0, 1, 1, tie.withAlpha(90), Image::Shape::Circle, 0, false);
    part(e, root, "Ceket", 0.18f, 0.0f, 0.82f, 0.3f, l.outfit, Image::Shape::Rounded, 20, false);
    part(e, root, "Kravat", 0.45f, 0.02f, 0.55f, 0.28f, tie, Image::Shape::Rect, 0, false);
    paintHead(e, root, l, 0.18f, 0.22f, 0.82f, 0.95f);
    return root;
}

void registerHeroPictures(Engine& e) {
    std::vector<int> numbers;
    for (int n = 1; n <= kHeroCount; ++n) numbers.push_back(n);
    for (int n = kEpicBase + 1; n <= kEpicBase + 6; ++n) numbers.push_back(n);
    for (int n : numbers) {
        e.registerResource("Herolar/karakter" + std::to_string(n),
                           [n](Engine& en, GameObject* p) { return paintHero(en, p, n, false); });
        e.registerResource("heads/hero/karakter" + std::to_string(n),
                           [n](Engine& en, GameObject* p) { return paintHero(en, p, n, true); });
    }
    for (int k : {1, 2, 4, 5, 6, 8, 9, 10, 12})
        e.registerResource("heads/yardimci/" + std::to_string(k),
                           [k](Engine& en, GameObject* p) { return paintHelperHead(en, p, k); });
}

}  // namespace qm
