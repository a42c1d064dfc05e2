// The pearl screen (its four bonus cards, the reset box, the confirmation and the
// no-connection panel) and the pearl reset scene.
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "rewards/PearlBonusReset.h"
#include "rewards/PearlShop.h"
#include "rewards/PearlShopUi.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"

namespace qm {

using namespace build;

namespace {

constexpr Color kPearlPink = Color::hex(0xE07AA8);

Image* deco(GameObject* o, Color c, Image::Shape s = Image::Shape::Rounded, float r = 18) {
    Image* img = image(o, c, s, r);
    img->raycast = false;
    return img;
}

Text* label(Engine& e, GameObject* parent, const char* name, const Caption& s, float ax, float ay,
            float x, float y, float w, float h, float size, Color c,
            HAlign align = HAlign::Center) {
    Text* t = text(node(e, parent, name, ax, ay, x, y, w, h), s, size, c, align);
    t->bold = true;
    return t;
}

Button* bigButton(Engine& e, GameObject* parent, const char* name, const Caption& caption, float ax,
                  float ay, float x, float y, float w, float h, Color c, Color to) {
    Button* b = button(e, parent, name, caption, ax, ay, x, y, w, h, c);
    Image* img = b->gameObject().getComponent<Image>();
    img->gradientTo = to;
    img->radius = 36;
    img->border = palette::cream;
    img->borderWidth = 3;
    return b;
}

const char* iconOf(const std::string& kind) {
    if (kind == "idle") return "income";
    if (kind == "tap") return "tap";
    if (kind == "powerup") return "bolt";
    return "star";
}

void card(Engine& e, GameObject* body, const PearlCard& c, size_t i) {
    const float y = -425 - 225 * static_cast<float>(i);
    GameObject* row =
        node(e, body, std::string("PearlCard") + std::to_string(i + 1), 0.5f, 1, 0, y, 1020, 210);
    Image* bg = deco(row, palette::dusk, Image::Shape::Rounded, 30);
    bg->gradientTo = palette::panel;
    bg->border = kPearlPink.withAlpha(160);
    bg->borderWidth = 3;
    auto* shop = row->addComponent<PearlShop>();
    shop->idleearnings = c.kind == "idle";
    shop->clickearnings = c.kind == "tap";
    shop->poweruptimers = c.kind == "powerup";
    shop->reputationpuani = c.kind == "reputation";
    shop->birim = c.birim;
    shop->pearl = c.pearl;

    GameObject* disc = node(e, row, "IconDisc", 0, 0.5f, 90, 0, 140, 140);
    deco(disc, palette::ink.withAlpha(200), Image::Shape::Circle)->border = kPearlPink;
    buildIcon(e, disc, iconOf(c.kind), 0, 0, 100, 0.5f, 0.5f);
    GameObject* lv = node(e, disc, "Count", 1, 0, -10, 10, 64, 64);
    deco(lv, palette::gold, Image::Shape::Circle);
    shop->_upgkac = text(fill(e, lv, "Text"), "0", 36, palette::ink);
    shop->_upgkac->bold = true;

    shop->_yuzdekac = label(e, row, "Total", "", 0, 1, 175 + 290, -62, 580, 104, 38, palette::cream,
                            HAlign::Left);
    shop->_yuzdekac->bestFit = false;  // two lines rather than a smaller font
    shop->_birimkac =
        label(e, row, "Step", "", 0, 0, 175 + 290, 40, 580, 60, 36, palette::mint, HAlign::Left);

    Button* up = bigButton(e, row, "UpgradeButton", "", 1, 0.5f, -140, 0, 250, 170, kPearlPink,
                           Color::hex(0xA8467A));
    GameObject* cap = up->gameObject().findChild("Text");
    cap->rect().stretch(90, 10, 10, 10);
    shop->_incifiyat = cap->getComponent<Text>();
    shop->_incifiyat->fontSize = 40;
    buildIcon(e, &up->gameObject(), "pearl", 55, 0, 70, 0, 0.5f);
    shop->_upgbtn = up;
    up->bind("PearlShop.Upgrade", [shop] { shop->Upgrade(); });
}

// A panel over the whole pearl screen with a message and its buttons.
GameObject* overlay(Engine& e, GameObject* root, const char* name, const Caption& title,
                    const Caption& message, Color accent) {
    GameObject* o = fill(e, root, name);
    image(o, palette::ink.withAlpha(200), Image::Shape::Rect);  // takes the taps below it
    GameObject* box = node(e, o, "Box", 0.5f, 0.5f, 0, 40, 920, 760);
    Image* bi = deco(box, palette::panel, Image::Shape::Rounded, 44);
    bi->gradientTo = palette::night;
    bi->border = accent;
    bi->borderWidth = 5;
    Text* t = label(e, box, "Title", title, 0.5f, 1, 0, -90, 860, 110, 60, accent);
    t->outline = palette::ink;
    Text* m =
        text(node(e, box, "Message", 0.5f, 0.5f, 0, 60, 820, 260), message, 42, palette::cream);
    m->wrap = true;
    o->setActive(false);
    return o;
}

}  // namespace

void buildPearlShop(Engine& e, GameObject* root, GameObject* body, const GameContent& content) {
    auto* ui = root->addComponent<PearlShopUi>();

    ui->_aktifPearl =
        label(e, body, "PearlBalance", "", 0.5f, 1, 0, -55, 1000, 80, 44, Color::hex(0xFFD6E8));

    // The reset box: pearls on offer, what a reset does, the reset button.
    GameObject* box = node(e, body, "ResetBox", 0.5f, 1, 0, -205, 1020, 200);
    Image* bb = deco(box, palette::ink.withAlpha(210), Image::Shape::Rounded, 30);
    bb->border = palette::gold.withAlpha(200);
    bb->borderWidth = 3;
    buildIcon(e, box, "pearl", 70, 30, 90, 0, 0.5f);
    ui->_furtherPearl =
        label(e, box, "Further", "+0", 0, 0.5f, 70, -50, 150, 70, 48, palette::gold);
    ui->_resettexttoblue = text(node(e, box, "ResetText", 0, 0.5f, 160 + 270, 0, 540, 180), "", 36,
                                palette::cream, HAlign::Left);
    Button* reset = bigButton(e, box, "ResetButton", tr("pearl.reset"), 1, 0.5f, -140, 0, 250, 160,
                              palette::gold, Color::hex(0xE8B03A));
    reset->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    reset->bind("PearlShopUi.ResetArea", [ui] { ui->ResetArea(); });
    ui->restarbtn = reset;
    // The blue-diamond hint beside the reset button, pulsing when one is missing.
    GameObject* hint = node(e, box, "BlueDiamondHint", 1, 0.5f, -315, 40, 70, 70);
    buildIcon(e, hint, "diamondBlue", 0, 0, 70, 0.5f, 0.5f);
    auto* pulse = hint->addComponent<Animator>();
    pulse->setController(oneState("DiamondHint", AnimEffect::Pulse, 0.6f, 0.25f));
    pulse->setEnabled(false);
    ui->_mavioz = pulse;

    for (size_t i = 0; i < content.pearls.size(); ++i) card(e, body, content.pearls[i], i);

    // Over everything of the screen, the title bar included.
    GameObject* sure =
        overlay(e, root, "AreYouSure", tr("pearl.sureTitle"), tr("pearl.sureText"), palette::gold);
    GameObject* sureBox = sure->findChild("Box");
    Button* yes = bigButton(e, sureBox, "Yes", tr("pearl.reset"), 0.5f, 0, -200, 130, 340, 160,
                            palette::gold, Color::hex(0xC98F1E));
    yes->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    yes->bind("PearlShopUi.AmSure", [ui] { ui->AmSure(); });
    Button* no = bigButton(e, sureBox, "No", tr("common.cancel"), 0.5f, 0, 200, 130, 340, 160,
                           palette::dusk, palette::panel);
    no->bind("PearlShopUi.Cancel", [sure] { sure->setActive(false); });
    ui->_Areusure = sure;

    GameObject* offline = overlay(e, root, "NeedConnection", tr("pearl.noConnection"),
                                  tr("pearl.connectText"), palette::coral);
    Button* ok = bigButton(e, offline->findChild("Box"), "Ok", tr("common.ok"), 0.5f, 0, 0, 130,
                           340, 160, palette::coral, Color::hex(0xD94A4A));
    ok->bind("PearlShopUi.CloseConnection", [offline] { offline->setActive(false); });
    ui->needconnection = offline;
}

void buildPearlResetScene(Engine& e) {
    GameObject* canvas = e.createObject("PearlResetCanvas");
    canvas->rect().stretch();
    Image* bg = image(canvas, Color::hex(0x2A2350), Image::Shape::Rect);
    bg->gradientTo = palette::night;
    canvas->addComponent<PearlBonusReset>();
    GameObject* shell = node(e, canvas, "Pearl", 0.5f, 0.5f, 0, 120, 360, 360);
    deco(shell, kPearlPink.withAlpha(60), Image::Shape::Circle);
    buildIcon(e, shell, "pearl", 0, 0, 300, 0.5f, 0.5f);
    shell->addComponent<Animator>()->setController(
        oneState("PearlSpin", AnimEffect::Pulse, 1.2f, 0.08f));
    label(e, canvas, "Text", tr("pearl.turning"), 0.5f, 0.5f, 0, -180, 960, 100, 52,
          palette::cream);
}

}  // namespace qm
