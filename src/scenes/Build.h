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

namespace qm::build {

// A text from the language tables by key, optionally with "{0}", "{1}", ... arguments.
struct Tr {
    std::string key;
    std::vector<std::string> args;
};
inline Tr tr(std::string key, std::vector<std::string> args = {}) {
    return {std::move(key), std::move(args)};
}
// What a label shows: a fixed text (names, numbers) or a table text, which the label
// reads again from the chosen table each time its object is first started.
struct Caption {
    std::string text;
    Tr tr;
    Caption(const char* s) : text(s) {}
    Caption(std::string s) : text(std::move(s)) {}
    Caption(Tr t);
};

// An object anchored at (ax, ay) of its parent, offset by (x, y), of size (w, h).
GameObject* node(Engine& e, GameObject* parent, const std::string& name, float ax, float ay,
                 float x, float y, float w, float h);
// An object filling its parent, less the given margins.
GameObject* fill(Engine& e, GameObject* parent, const std::string& name, float margin = 0);
Image* image(GameObject* o, Color c, Image::Shape shape = Image::Shape::Rounded, float radius = 18);
Text* text(GameObject* o, const Caption& s, float size, Color c = Color(255, 255, 255),
           HAlign align = HAlign::Center);
// A labelled button; the label is its child "Text".
Button* button(Engine& e, GameObject* parent, const std::string& name, const Caption& label,
               float ax, float ay, float x, float y, float w, float h, Color c);

// Animator controllers: a list of states, or one state named after the controller.
std::shared_ptr<AnimatorController> controller(std::string name, std::vector<AnimState> states);
std::shared_ptr<AnimatorController> oneState(const std::string& name, AnimEffect fx, float length,
                                             float amount, bool loop = true);

}  // namespace qm::build
