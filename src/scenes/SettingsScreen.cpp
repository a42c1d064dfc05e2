#include <string>

#include "locale/MenuSettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "state/ResetGame.h"

namespace qm {

namespace {
using namespace build;

constexpr float kRowH = 150;
constexpr float kTileW = 440;

Text* label(Engine& e, GameObject* parent, const std::string& name, const Caption& s, float ax,
            float ay, float x, float y, float w, float h, float size, Color c = palette::cream,
            HAlign align = HAlign::Center) {
    return text(node(e, parent, name, ax, ay, x, y, w, h), s, size, c, align);
}

GameObject* tile(Engine& e, GameObject* parent, const std::string& name, float x, float y) {
    GameObject* t = node(e, parent, name, 0.5f, 1, x, y, kTileW, kRowH);
    Image* img = image(t, palette::dusk, Image::Shape::Rounded, 28);
    img->border = palette::gold.withAlpha(120);
    img->borderWidth = 3;
    img->raycast = false;
    return t;
}

// A tile with a check box on its left and its caption beside it.
Toggle* checkTile(Engine& e, GameObject* parent, const std::string& name, const Caption& caption,
                  float x, float y) {
    GameObject* t = tile(e, parent, name, x, y);
    GameObject* box = node(e, t, "Toggle", 0, 0.5f, 80, 0, kRowH, kRowH);
    auto* toggle = box->addComponent<Toggle>();
    Text* l = label(e, t, "Label", caption, 0, 0.5f, 160 + (kTileW - 170) / 2, 0, kTileW - 170,
                    kRowH - 20, 40, palette::cream, HAlign::Left);
    l->bold = true;
    return toggle;
}

Button* tileButton(Engine& e, GameObject* parent, const std::string& name, const Caption& caption,
                   float x, float y, Color c) {
    Button* b = button(e, parent, name, caption, 0.5f, 1, x, y, kTileW, kRowH, c);
    Text* t = b->gameObject().findChild("Text")->getComponent<Text>();
    t->fontSize = 42;
    t->color = palette::ink;
    return b;
}

// A box over the whole menu body with a title, a text and its own buttons below.
GameObject* overlay(Engine& e, GameObject* body, const std::string& name, const Caption& title,
                    const Caption& line) {
    GameObject* o = fill(e, body, name);
    image(o, palette::ink.withAlpha(235), Image::Shape::Rounded, 28);
    Text* t = label(e, o, "Title", title, 0.5f, 1, 0, -110, 860, 110, 56, palette::gold);
    t->bold = true;
    label(e, o, "Text", line, 0.5f, 1, 0, -420, 840, 440, 40);
    o->setActive(false);
    return o;
}

}  // namespace

void buildSettingsMenu(Engine& e, GameObject* body, const Settings& settings,
                       GameObject* cloudPanel) {
    auto* menu = body->addComponent<MenuSettings>();
    menu->otherGameUrl = settings.get("otherGameUrl");
    const float left = -(kTileW / 2 + 16), right = kTileW / 2 + 16;

    menu->music = checkTile(e, body, "MusicTile", tr("settings.music"), left, -90);
    menu->effx = checkTile(e, body, "EffectsTile", tr("settings.effects"), right, -90);

    // Language: each entry in its own language, in the order of the stored choice.
    label(e, body, "LanguageLabel", tr("settings.language"), 0.5f, 1, left, -270, kTileW, 120, 44,
          palette::gold, HAlign::Left)
        ->bold = true;
    GameObject* drop = node(e, body, "Language", 0.5f, 1, right, -270, kTileW, 130);
    menu->_language = drop->addComponent<Dropdown>();
    menu->_language->options = {"English", "Русский", "Türkçe", "Español"};

    label(e, body, "NameLabel", tr("settings.name"), 0.5f, 1, left, -420, kTileW, 110, 44,
          palette::gold, HAlign::Left)
        ->bold = true;
    GameObject* nameBox = node(e, body, "NameBox", 0.5f, 1, right, -420, kTileW, 110);
    image(nameBox, palette::night, Image::Shape::Rounded, 20)->raycast = false;
    menu->_isim = label(e, nameBox, "Isim", "", 0.5f, 0.5f, 0, 0, kTileW - 40, 90, 44);

    Button* cloud =
        tileButton(e, body, "CloudButton", tr("settings.cloud"), left, -590, palette::sky);
    Button* credits =
        tileButton(e, body, "CreditsButton", tr("settings.credits"), right, -590, palette::cream);
    Button* rate =
        tileButton(e, body, "RateButton", tr("settings.rate"), left, -770, palette::mint);
    Button* other = tileButton(e, body, "OtherGameButton", tr("settings.othergame"), right, -770,
                               palette::gold);

    menu->resetcheck = checkTile(e, body, "ResetTile", tr("settings.resetcheck"), left, -950);
    menu->_resetbtn =
        tileButton(e, body, "ResetButton", tr("settings.reset"), right, -950, palette::coral);

    menu->cloudopen = cloudPanel;
    GameObject* creditsPanel =
        overlay(e, body, "Credits", tr("settings.credits"), tr("credits.text"));
    menu->_credits = creditsPanel;
    Button* close =
        tileButton(e, creditsPanel, "CloseButton", tr("common.close"), 0, -1000, palette::coral);
    close->bind("MenuSettings.closecloud", [menu] { menu->closecloud(); });

    auto* reset = body->addComponent<ResetGame>();
    reset->areusure = overlay(e, body, "AreYouSure", tr("reset.title"), tr("reset.text"));
    Button* yes =
        tileButton(e, reset->areusure, "Yes", tr("reset.yes"), left, -1000, palette::coral);
    Button* no = tileButton(e, reset->areusure, "No", tr("reset.no"), right, -1000, palette::mint);

    cloud->bind("MenuSettings.opencloud", [menu] { menu->opencloud(); });
    credits->bind("MenuSettings.Creditsopen", [menu] { menu->Creditsopen(); });
    other->bind("MenuSettings.OtherGame", [menu] { menu->OtherGame(); });
    // The rating panel opens over the lab, so the menu makes way for it.
    rate->bind("MenuSettings.Feedback", [&e, body] {
        if (GameObject* panel = body->parent()) panel->setActive(false);
        if (GameObject* fb = e.find("FeedbackUi", false)) fb->setActive(true);
    });
    menu->_resetbtn->bind("ResetGame.AreYouSure", [reset] { reset->AreYouSure(); });
    yes->bind("ResetGame.ResetGameBut", [reset] { reset->ResetGameBut(); });
    no->bind("ResetGame.No", [reset] { reset->No(); });
}

}  // namespace qm
