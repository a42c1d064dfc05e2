/*
 * Turns short calls into placed scene objects with their components, so that screen builders can
 * lay out a panel line by line. Placement goes through node(), fill() or scrollList(), which
 * create an object under a parent and set its rect; image() and text() then add a component to
 * such an object, and the larger helpers combine these steps. Words travel as a Caption, which
 * carries either fixed text or a language key with its arguments. Key lookups and the text shown
 * at first both read the shared tables in Lang.
 */
#include "scenes/Build.h"

#include "locale/Lang.h"
#include "locale/LangEN.h"
#include "locale/LangText.h"
#include "platform/ui/ScrollView.h"
#include "scenes/Scenes.h"

namespace qm::build {

// The argument is moved into the member first, so the body reads the member tr and not the emptied
// t.
Caption::Caption(Tr t) : tr(std::move(t)) {
    // Until the label starts it shows the table last chosen (English before any).
    std::shared_ptr<const Lang> lang = Lang::currentLang;
    if (!lang) lang = std::make_shared<LangEN>();
    text = lang->format(tr.key, tr.args);
}

// Only the English table, at index 0, decides whether a key exists, whatever language is chosen. A
// found key becomes a Caption that can follow the language; otherwise the fallback becomes fixed
// text with no key.
Caption trOr(const std::string& key, const std::string& fallback) {
    const auto& english = Lang::tables().texts[0];
    if (english.find(key) != english.end()) return tr(key);
    return fallback;
}

std::string tableKey(const std::string& key) {
    const auto& english = Lang::tables().texts[0];
    return english.find(key) != english.end() ? key : std::string();
}

GameObject* node(Engine& e, GameObject* parent, const std::string& name, float ax, float ay,
                 float x, float y, float w, float h) {
    GameObject* o = e.createObject(name, parent);
    o->rect().anchor(ax, ay);
    o->rect().anchoredPosition = {x, y};
    o->rect().sizeDelta = {w, h};
    return o;
}

GameObject* node(Engine& e, GameObject* parent, const std::string& name, const Place& at) {
    return node(e, parent, name, at.ax, at.ay, at.x, at.y, at.w, at.h);
}

Image* drawn(GameObject* o, Color c, Image::Shape shape, float radius) {
    Image* img = image(o, c, shape, radius);
    img->raycast = false;
    return img;
}

Image* edged(Image* img, Color c, float width) {
    img->border = c;
    img->borderWidth = width;
    return img;
}

// The gradient runs from dusk, set as the image colour, to panel. Being built on drawn(), the
// frame lets the pointer through.
Image* cardFrame(GameObject* o, Color edge, float radius, float width) {
    Image* bg = drawn(o, palette::dusk, Image::Shape::Rounded, radius);
    bg->gradientTo = palette::panel;
    return edged(bg, edge, width);
}

Text* label(Engine& e, GameObject* parent, const std::string& name, const Caption& s,
            const Place& at, const TextStyle& style) {
    Text* t = text(node(e, parent, name, at), s, style.size, style.color, style.align);
    t->bold = style.bold;
    t->condensed = style.condensed;
    return t;
}

Button* button(Engine& e, GameObject* parent, const std::string& name, const Caption& label,
               const Place& at, Color c) {
    // The ten arguments select the overload taking separate floats, so this call does not recurse.
    return button(e, parent, name, label, at.ax, at.ay, at.x, at.y, at.w, at.h, c);
}

GameObject* fill(Engine& e, GameObject* parent, const std::string& name, float margin) {
    GameObject* o = e.createObject(name, parent);
    o->rect().stretch(margin, margin, margin, margin);
    return o;
}

GameObject* scrollList(Engine& e, GameObject* parent, const std::string& viewName,
                       const std::string& contentName, const Margins& margins, float height) {
    GameObject* view = e.createObject(viewName, parent);
    view->rect().stretch(margins.left, margins.right, margins.bottom, margins.top);
    auto* sv = view->addComponent<ScrollView>();
    GameObject* content = e.createObject(contentName, view);
    // Both anchors lie on the view's top edge, from its left to its right corner, so a width delta
    // of 0 means full width. With the pivot at the top, extra height hangs downwards: a height of
    // 900 in a view 600 tall leaves 300 below the visible part.
    content->rect().anchorMin = {0, 1};
    content->rect().anchorMax = {1, 1};
    content->rect().pivot = {0, 1};
    content->rect().anchoredPosition = {0, 0};
    content->rect().sizeDelta = {0, height};
    sv->content = content;
    return content;
}

Image* image(GameObject* o, Color c, Image::Shape shape, float radius) {
    auto* img = o->addComponent<Image>();
    img->color = c;
    img->shape = shape;
    img->radius = radius;
    return img;
}

Text* text(GameObject* o, const Caption& s, float size, Color c, HAlign align) {
    auto* t = o->addComponent<Text>();
    t->text = s.text;
    // Only a caption with a key gets a LangText; names and numbers keep the text set above.
    if (!s.tr.key.empty()) {
        auto* l = o->addComponent<LangText>();
        l->key = s.tr.key;
        l->args = s.tr.args;
    }
    t->fontSize = size;
    t->color = c;
    t->align = align;
    return t;
}

Button* button(Engine& e, GameObject* parent, const std::string& name, const Caption& label,
               float ax, float ay, float x, float y, float w, float h, Color c) {
    GameObject* o = node(e, parent, name, ax, ay, x, y, w, h);
    // image() is used here because drawn() would switch raycast off, and the button's face has to
    // take the pointer.
    image(o, c, Image::Shape::Rounded, 24);
    auto* b = o->addComponent<Button>();
    GameObject* t = fill(e, o, "Text", 8);
    text(t, label, 44)->bold = true;
    return b;
}

void drawArt(Engine& e, GameObject* o, const std::vector<ArtShape>& shapes) {
    for (const ArtShape& s : shapes) {
        GameObject* p = node(e, o, s.name, center.offset(s.x, s.y).size(s.w, s.h));
        p->rect().rotation = s.rotation;
        Image* img = drawn(p, s.colour.of(), s.shape, s.radius);
        img->points = s.points;
        if (s.gradient) img->gradientTo = s.gradient->of();
        // This runs after the explicit gradient and so wins when a shape has both. A channel of
        // 200 with a gradientShade of 0.5 ends at 100.
        if (s.gradientShade > 0) img->gradientTo = shade(img->color, s.gradientShade);
        if (s.edge) edged(img, s.edge->of(), s.edgeWidth);
    }
}

std::shared_ptr<AnimatorController> controller(std::string name, std::vector<AnimState> states) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    c->states = std::move(states);
    return c;
}

std::shared_ptr<AnimatorController> oneState(const std::string& name, AnimEffect fx, float length,
                                             float amount, bool loop) {
    // The state's fields take loop before the effect and amount, unlike this function's
    // parameters.
    return controller(name, {{name, length, loop, fx, amount, ""}});
}

}  // namespace qm::build
