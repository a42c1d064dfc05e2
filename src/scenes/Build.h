#pragma once
// Small helpers for scene builders: objects with placement and widgets in one call.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ArtContent.h"

namespace qm::build {

// A text from the language tables by key, optionally with "{0}", "{1}", ... arguments.
struct Tr {
    std::string key;
    std::vector<std::string> args;
};
inline Tr tr(std::string key, std::vector<std::string> args = {}) {
    return {std::move(key), std::move(args)};
}
struct Caption;
// A content name through the tables: the table text under key where the tables have one,
// else the content's own text.
Caption trOr(const std::string& key, const std::string& fallback);
// key when the tables have a text under it, else "" (a component then keeps its content text).
std::string tableKey(const std::string& key);
// What a label shows: a fixed text (names, numbers) or a table text, which the label
// reads again from the chosen table each time its object is first started.
struct Caption {
    std::string text;
    Tr tr;
    Caption(const char* s) : text(s) {}
    Caption(std::string s) : text(std::move(s)) {}
    Caption(Tr t);
};

// Where an object sits in its parent: an anchor point of the parent ((0, 0) bottom left,
// (1, 1) top right), an offset from that point and a size, so a call reads like the screen:
//   node(e, card, "Level", top.offset(0, -25).size(320, 46))
struct Place {
    float ax = 0.5f, ay = 0.5f;
    float x = 0, y = 0;
    float w = 0, h = 0;
    constexpr Place offset(float dx, float dy) const {
        Place p = *this;
        p.x = dx;
        p.y = dy;
        return p;
    }
    constexpr Place size(float width, float height) const {
        Place p = *this;
        p.w = width;
        p.h = height;
        return p;
    }
    // A square of the given side (icons).
    constexpr Place size(float side) const { return size(side, side); }
};
constexpr Place at(float ax, float ay) {
    return Place{ax, ay};
}
inline constexpr Place center = at(0.5f, 0.5f);
inline constexpr Place top = at(0.5f, 1), bottom = at(0.5f, 0);
inline constexpr Place left = at(0, 0.5f), right = at(1, 0.5f);
inline constexpr Place topLeft = at(0, 1), topRight = at(1, 1);
inline constexpr Place bottomLeft = at(0, 0), bottomRight = at(1, 0);

// How a label's words look.
struct TextStyle {
    float size = 36;
    Color color = Color::hex(0xFFF4DC);
    HAlign align = HAlign::Center;
    bool bold = false;
    bool condensed = false;  // the narrow cut, for numbers in tight counters
};

GameObject* node(Engine& e, GameObject* parent, const std::string& name, const Place& at);
// An image that is only drawn: it never takes the pointer (backgrounds, badges, art).
Image* drawn(GameObject* o, Color c, Image::Shape shape = Image::Shape::Rounded, float radius = 18);
// Gives img an edge line of the given width; returns img.
Image* edged(Image* img, Color c, float width);
// The card frame of the game's lists: a dusk-to-panel gradient inside a coloured edge.
Image* cardFrame(GameObject* o, Color edge, float radius = 30, float width = 3);
// c darkened to the fraction f of its brightness (the far end of a gradient).
constexpr Color shade(Color c, double f) {
    return Color(static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f),
                 static_cast<uint8_t>(c.b * f));
}
// A label: an object placed in its parent showing one text.
Text* label(Engine& e, GameObject* parent, const std::string& name, const Caption& s,
            const Place& at, const TextStyle& style = {});
// A labelled button; the label is its child "Text".
Button* button(Engine& e, GameObject* parent, const std::string& name, const Caption& label,
               const Place& at, Color c);

// An object anchored at (ax, ay) of its parent, offset by (x, y), of size (w, h).
GameObject* node(Engine& e, GameObject* parent, const std::string& name, float ax, float ay,
                 float x, float y, float w, float h);
// Space left free inside a parent, in units from each side.
struct Margins {
    float left = 0, right = 0, bottom = 0, top = 0;
};
// A list that scrolls up and down: a scroll view viewName over parent less the margins,
// holding contentName, full width and hung from the view's top, height tall. Returns the
// content; the view is its parent.
GameObject* scrollList(Engine& e, GameObject* parent, const std::string& viewName,
                       const std::string& contentName, const Margins& margins, float height);
// An object filling its parent, less the given margins.
GameObject* fill(Engine& e, GameObject* parent, const std::string& name, float margin = 0);
Image* image(GameObject* o, Color c, Image::Shape shape = Image::Shape::Rounded, float radius = 18);
Text* text(GameObject* o, const Caption& s, float size, Color c = Color(255, 255, 255),
           HAlign align = HAlign::Center);
// A labelled button; the label is its child "Text".
Button* button(Engine& e, GameObject* parent, const std::string& name, const Caption& label,
               float ax, float ay, float x, float y, float w, float h, Color c);

// Draws a decoration's shapes into o, placed around its centre. Nothing takes the pointer.
void drawArt(Engine& e, GameObject* o, const std::vector<ArtShape>& shapes);

// Animator controllers: a list of states, or one state named after the controller.
std::shared_ptr<AnimatorController> controller(std::string name, std::vector<AnimState> states);
std::shared_ptr<AnimatorController> oneState(const std::string& name, AnimEffect fx, float length,
                                             float amount, bool loop = true);

}  // namespace qm::build
