#include <memory>

#include "locale/AudioManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BackTarget.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "rewards/RewardBonuses.h"
#include "scenes/BoostScreens.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"
#include "ui/GunXText.h"
#include "ui/ParticleBackgroundEshop.h"
#include "ui/SoloFan.h"
#include "ui/TopAreaText.h"
#include "ui/TopCanvas.h"
#include "ui/TopCanvasPlus.h"

namespace qm {

using namespace build;

namespace {

Image* deco(GameObject* o, Color c, Image::Shape s = Image::Shape::Rounded, float r = 18) {
    Image* img = image(o, c, s, r);
    img->raycast = false;
    return img;
}

// A rounded counter pill with an icon on the left and a label filling the rest.
Text* pill(Engine& e, GameObject* parent, const std::string& name, const std::string& icon, float x,
           float y, float w, float h, Color edge, GameObject** out = nullptr) {
    GameObject* p = node(e, parent, name, 0, 1, x + w / 2, y, w, h);
    Image* bg = deco(p, palette::ink.withAlpha(215), Image::Shape::Rounded, h / 2);
    bg->border = edge.withAlpha(200);
    bg->borderWidth = 3;
    // A compact icon leaves the number room for four digits on one line at 18 px.
    const float iconSize = h * 0.58f, x0 = 10 + iconSize, x1 = w - 8;
    buildIcon(e, p, icon, 6 + iconSize / 2, 0, iconSize, 0, 0.5f);
    GameObject* label = node(e, p, "Value", 0, 0.5f, (x0 + x1) / 2, 0, x1 - x0, h - 12);
    Text* t = text(label, "0", 36, palette::cream, HAlign::Left);
    if (out) *out = p;
    return t;
}

GameObject* indicator(Engine& e, GameObject* bar, const std::string& name, const Caption& label,
                      float x, Color c) {
    GameObject* chip = node(e, bar, name, 0, 1, x, -231, 196, 44);
    Image* img = deco(chip, c, Image::Shape::Rounded, 22);
    img->gradientTo = Color(static_cast<uint8_t>(c.r * 0.7), static_cast<uint8_t>(c.g * 0.7),
                            static_cast<uint8_t>(c.b * 0.7));
    img->border = palette::cream.withAlpha(200);
    img->borderWidth = 2;
    GameObject* t = fill(e, chip, "Text", 4);
    Text* tx = text(t, label, 26, palette::ink);
    tx->bold = true;
    chip->addComponent<Animator>()->setController(
        oneState("ChipPulse", AnimEffect::Pulse, 1.6f, 0.04f));
    chip->setActive(false);
    return chip;
}

void buildEshop(Engine& e, GameObject* top, TopCanvas* bar) {
    // Centred over the main view like the other modal panels.
    GameObject* shop = node(e, top, "eShop", 0.5f, 1, 0, 945 - 1920, 980, 1380);
    Image* bg = image(shop, palette::panel, Image::Shape::Rounded, 44);
    bg->gradientTo = palette::night;
    bg->border = palette::gold.withAlpha(200);
    bg->borderWidth = 4;
    bar->_eshop = shop;

    GameObject* sparks = fill(e, shop, "ParticleBackgroundEshop", 20);
    auto* ps = sparks->addComponent<ParticleSystem>();
    ps->fromBottom = true;
    ps->rateOverTime = 5;
    ps->lifetime = 6;
    ps->speed = 120;
    ps->color = palette::gold.withAlpha(90);
    sparks->addComponent<ParticleBackgroundEshop>()->_particle = ps;

    GameObject* head = node(e, shop, "TitleBar", 0.5f, 1, 0, -65, 980, 130);
    Image* hb = deco(head, Color::hex(0xD9534F), Image::Shape::Rounded, 44);
    hb->gradientTo = Color::hex(0x9B2F4A);
    GameObject* title = fill(e, head, "Title", 10);
    Text* tt = text(title, tr("eshop.title"), 60, palette::cream);
    tt->bold = true;
    tt->outline = palette::ink;

    Button* close = buildCloseButton(e, shop, topRight.offset(-80, -65).size(100, 100));
    close->bind("TopCanvas.CloseShop", [bar] { bar->CloseShop(); });
    shop->addComponent<BackTarget>()->closeButton = &close->gameObject();

    // Balance lines.
    GameObject* lines = node(e, shop, "TopAreaText", 0.5f, 1, 0, -320, 900, 300);
    Image* lb = deco(lines, palette::ink.withAlpha(180), Image::Shape::Rounded, 30);
    lb->border = palette::sky.withAlpha(150);
    lb->borderWidth = 3;
    auto* area = lines->addComponent<TopAreaText>();
    auto line = [&](const char* name, const char* icon, float y, Color c) {
        buildIcon(e, lines, icon, 80, y, 64, 0, 0.5f);
        GameObject* l = node(e, lines, name, 0, 0.5f, 500, y, 760, 80);
        Text* t = text(l, "", 48, c, HAlign::Left);
        t->bold = true;
        return t;
    };
    area->_Cash = line("Cash", "coin", 90, palette::gold);
    area->_BTC = line("Crystals", "crystal", 0, palette::sky);
    area->_SecondlyCash = line("PerSecond", "income", -90, palette::mint);

    GameObject* fan = node(e, shop, "SoloFan", 0.5f, 1, 0, -560, 900, 120);
    Image* fb = deco(fan, palette::ink.withAlpha(180), Image::Shape::Rounded, 30);
    fb->border = palette::coral.withAlpha(150);
    fb->borderWidth = 3;
    auto* sf = fan->addComponent<SoloFan>();
    buildIcon(e, fan, "star", 80, 0, 64, 0, 0.5f);
    GameObject* fans = node(e, fan, "Fans", 0, 0.5f, 270, 0, 320, 90);
    sf->_fan = text(fans, "0", 46, palette::cream, HAlign::Left);
    buildIcon(e, fan, "coin", 500, 0, 64, 0, 0.5f);
    GameObject* para = node(e, fan, "Cash", 0, 0.5f, 700, 0, 340, 90);
    sf->_para = text(para, "0", 46, palette::gold, HAlign::Left);

    GameObject* mult = node(e, shop, "GunXText", 0.5f, 1, 0, -720, 300, 110);
    Image* mb = deco(mult, palette::gold, Image::Shape::Rounded, 55);
    mb->gradientTo = Color::hex(0xC98F1E);
    GameObject* ml = fill(e, mult, "Text", 6);
    Text* mt = text(ml, "1x", 60, palette::ink);
    mt->bold = true;
    mult->addComponent<GunXText>()->gunx = mt;

    buildEshopLinks(e, shop);
    shop->setActive(false);
}

}  // namespace

GameObject* buildTopBar(Engine& e) {
    GameObject* top = e.createObject("TopCanvas");
    top->sortingOrder = 20;
    RectTransform& rt = top->rect();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, kTopBarHeight};
    rt.anchoredPosition = {0, 0};
    Image* bg = image(top, Color::hex(0x3B2B63), Image::Shape::Rect);
    bg->gradientTo = Color::hex(0x211A40);
    // The video manager finds its widgets by position: the reward popup is child 0 and the
    // reward button child 7 of the counters' row, child 1.
    buildRewardPopup(e, top);
    GameObject* hud = fill(e, top, "Hud");
    GameObject* edge = node(e, hud, "Edge", 0.5f, 0, 0, 2, 1080, 4);
    deco(edge, palette::gold.withAlpha(180), Image::Shape::Rect);

    top->addComponent<AudioManager>();
    auto* bar = top->addComponent<TopCanvas>();
    auto* plus = top->addComponent<TopCanvasPlus>();
    bar->_sesmanager = top->getComponent<AudioManager>();

    auto flash = oneState("Flash", AnimEffect::Flash, 0.5f, 0.2f);

    // Row 1: level with its bar, cash with income, the e-shop button.
    GameObject* level = node(e, hud, "Level", 0, 1, 20 + 140, -64, 280, 104);
    Image* lb = deco(level, palette::ink.withAlpha(215), Image::Shape::Rounded, 36);
    lb->border = palette::mint.withAlpha(200);
    lb->borderWidth = 3;
    GameObject* lt = node(e, level, "Value", 0.5f, 1, 0, -34, 260, 56);
    bar->_level = text(lt, tr("top.level", {"1"}), 40, palette::cream);
    bar->_level->bold = true;
    GameObject* expBar = node(e, level, "ExpSlider", 0.5f, 0, 0, 24, 236, 22);
    bar->ExpSlider = expBar->addComponent<Slider>();
    bar->ExpSlider->background = Color::hex(0x4A3F7A);
    bar->ExpSlider->fillColor = palette::mint;
    auto* levelAnim = level->addComponent<Animator>();
    levelAnim->setController(flash);
    levelAnim->speed = 0;
    plus->_level = levelAnim;

    GameObject* cash = node(e, hud, "Cash", topLeft.offset(316 + 235, -64).size(470, 104));
    Image* cb = deco(cash, palette::ink.withAlpha(215), Image::Shape::Rounded, 52);
    cb->border = palette::gold.withAlpha(220);
    cb->borderWidth = 3;
    GameObject* coin = buildIcon(e, cash, "coin", 56, 0, 84, 0, 0.5f);
    GameObject* landing = e.createObject("CashEffectTo", coin);
    landing->rect().sizeDelta = {10, 10};
    GameObject* ct = node(e, cash, "Value", topLeft.offset(110 + 185, -32).size(370, 56));
    bar->_cash = text(ct, "0", 52, palette::gold, HAlign::Left);
    bar->_cash->bold = true;
    bar->_cash->outline = palette::ink;
    auto* pulse = ct->addComponent<Animator>();
    pulse->setController(oneState("CashPulse", AnimEffect::Pulse, 0.35f, 0.08f));
    pulse->setEnabled(false);
    bar->_cashAnim = pulse;
    GameObject* st = node(e, cash, "PerSecond", bottomLeft.offset(110 + 185, 26).size(370, 44));
    bar->_secondlycash = text(st, "0", 36, palette::mint, HAlign::Left);
    auto* cashFlash = cash->addComponent<Animator>();
    cashFlash->setController(flash);
    cashFlash->setEnabled(false);
    plus->_Cash = cashFlash;

    Button* shopBtn = button(e, hud, "EShopButton", tr("top.shop"),
                             topRight.offset(-14 - 135, -72).size(270, 100), Color::hex(0xE0555A));
    // A finger-sized press area around the drawn pill, from the top edge of the screen.
    shopBtn->gameObject().hitPadding = {0, 22};
    Image* sb = shopBtn->gameObject().getComponent<Image>();
    sb->gradientTo = Color::hex(0xA83250);
    sb->radius = 48;
    sb->border = palette::gold;
    sb->borderWidth = 3;
    GameObject* label = shopBtn->gameObject().findChild("Text");
    label->rect().stretch(80, 6, 6, 6);
    label->getComponent<Text>()->outline = palette::ink;
    label->getComponent<Text>()->fontSize = 38;
    buildIcon(e, &shopBtn->gameObject(), "gem", 50, 0, 56, 0, 0.5f);
    shopBtn->bind("TopCanvas.OpenShop", [bar] { bar->OpenShop(); });

    // Row 2: reputation, crystals and the three diamonds, the reward slot between them.
    constexpr float kPill = 158, kGap = 6, kRow2 = -160, kPillH = 76;
    auto at = [&](int i) { return 10 + (kPill + kGap) * static_cast<float>(i); };
    GameObject* repPill = nullptr;
    GameObject* crystalPill = nullptr;
    bar->_reputation = pill(e, hud, "Reputation", "star", at(0), kRow2, kPill, kPillH,
                            Color::hex(0xFFB347), &repPill);
    bar->_crystal =
        pill(e, hud, "Crystal", "crystal", at(1), kRow2, kPill, kPillH, palette::sky, &crystalPill);
    bar->_greendia = pill(e, hud, "GreenDiamond", "diamondGreen", at(2), kRow2, kPill, kPillH,
                          Color::hex(0x4CD964));
    buildRewardButton(e, hud);
    // After the reward slot (240 wide) that follows the third pill.
    const float right = at(3) + 240 + kGap;
    bar->_bluedia = pill(e, hud, "BlueDiamond", "diamondBlue", right, kRow2, kPill, kPillH,
                         Color::hex(0x4A90E2));
    bar->_purpledia = pill(e, hud, "PurpleDiamond", "diamondPurple", right + kPill + kGap, kRow2,
                           kPill, kPillH, Color::hex(0xB36AE2));
    auto* repFlash = repPill->addComponent<Animator>();
    repFlash->setController(flash);
    repFlash->setEnabled(false);
    plus->_Reputation = repFlash;
    auto* crystalFlash = crystalPill->addComponent<Animator>();
    crystalFlash->setController(flash);
    crystalFlash->setEnabled(false);
    plus->_Crystal = crystalFlash;

    // Running power-ups hang just below the bar.
    bar->_pus1 = indicator(e, hud, "PowerUpIdle", tr("top.idleX2"), 20 + 98, palette::gold);
    bar->_pus2 = indicator(e, hud, "PowerUpTap", tr("top.tapX2"), 230 + 98, palette::coral);
    bar->_pus3 = indicator(e, hud, "PowerUpOffice", tr("top.officeX2"), 440 + 98, palette::sky);
    bar->_pus4 = indicator(e, hud, "PowerUpOrder", tr("top.orderX2"), 650 + 98, palette::mint);
    bar->_pus5 =
        indicator(e, hud, "PowerUpLevel", tr("top.levelX2"), 860 + 98, Color::hex(0xB36AE2));

    // The running ten-fold reward, where the reward button stands (never both at once).
    auto* bonuses = top->addComponent<RewardBonuses>();
    buildBonusTimer(e, hud, bonuses);

    buildEshop(e, top, bar);
    return top;
}

GameObject* buildIcon(Engine& e, GameObject* parent, const std::string& kind, float x, float y,
                      float size, float ax, float ay) {
    GameObject* o = node(e, parent, "Icon", ax, ay, x, y, size, size);
    auto part = [&](const char* name, float px, float py, float w, float h, Color c,
                    Image::Shape s = Image::Shape::Rounded, float rot = 0, float r = 6) {
        GameObject* p = node(e, o, name, 0.5f, 0.5f, px * size, py * size, w * size, h * size);
        p->rect().rotation = rot;
        return deco(p, c, s, r * size / 100);
    };
    auto diamond = [&](Color c, Color light) {
        Image* d = part("Gem", 0, 0, 0.62f, 0.62f, c, Image::Shape::Rounded, 45, 14);
        d->border = light;
        d->borderWidth = 2;
        part("Shine", -0.08f, 0.08f, 0.18f, 0.18f, light, Image::Shape::Rounded, 45, 20);
    };
    if (kind == "coin") {
        Image* c = part("Coin", 0, 0, 1, 1, palette::gold, Image::Shape::Circle);
        c->gradientTo = Color::hex(0xD99A1E);
        c->border = Color::hex(0xFFE48A);
        c->borderWidth = 3;
        GameObject* d = node(e, o, "Dollar", 0.5f, 0.5f, 0, 0, size, size);
        Text* t = text(d, "$", size * 0.62f, Color::hex(0x8A5A00));
        t->bold = true;
    } else if (kind == "crystal") {
        Image* c =
            part("Crystal", 0, 0, 0.66f, 0.66f, Color::hex(0x5FE3F0), Image::Shape::Rect, 45);
        c->gradientTo = Color::hex(0x1EA7C9);
        part("Facet", 0, 0, 0.3f, 0.3f, Color::hex(0xC9FBFF, 200), Image::Shape::Rect, 45);
    } else if (kind == "diamondGreen") {
        diamond(Color::hex(0x3CCB5A), Color::hex(0xB9F7C6));
    } else if (kind == "diamondBlue") {
        diamond(Color::hex(0x3B7BE0), Color::hex(0xBCD6FF));
    } else if (kind == "diamondPurple") {
        diamond(Color::hex(0x9C4FD8), Color::hex(0xE4C6FF));
    } else if (kind == "gem") {
        diamond(Color::hex(0x6EC6FF), palette::cream);
    } else if (kind == "star") {
        part("A", 0, 0, 0.6f, 0.6f, Color::hex(0xFFB347), Image::Shape::Rect, 0);
        part("B", 0, 0, 0.6f, 0.6f, Color::hex(0xFFB347), Image::Shape::Rect, 45);
        part("Core", 0, 0, 0.34f, 0.34f, Color::hex(0xFFE08A), Image::Shape::Circle);
    } else if (kind == "income") {
        part("Coin", -0.12f, 0, 0.7f, 0.7f, palette::gold, Image::Shape::Circle);
        part("Arrow", 0.28f, 0.1f, 0.16f, 0.5f, palette::mint, Image::Shape::Rounded);
        part("Head", 0.28f, 0.32f, 0.3f, 0.3f, palette::mint, Image::Shape::Rect, 45);
    } else if (kind == "flask") {
        part("Neck", 0, 0.28f, 0.24f, 0.4f, palette::cream);
        part("Bulb", 0, -0.12f, 0.7f, 0.7f, palette::mint, Image::Shape::Circle);
    } else if (kind == "office") {
        part("Tower", 0, 0, 0.62f, 0.9f, Color::hex(0x8FA8FF), Image::Shape::Rounded);
        for (int i = 0; i < 3; ++i)
            part("Window", 0, 0.26f - 0.24f * static_cast<float>(i), 0.4f, 0.12f, palette::gold,
                 Image::Shape::Rect);
    } else if (kind == "hero") {
        part("Cape", 0, -0.22f, 0.8f, 0.5f, palette::coral, Image::Shape::Rounded, 0, 30);
        part("Head", 0, 0.22f, 0.44f, 0.44f, palette::cream, Image::Shape::Circle);
        part("Mask", 0, 0.25f, 0.4f, 0.1f, palette::ink, Image::Shape::Rounded);
    } else if (kind == "bag") {
        part("Handle", 0, 0.28f, 0.4f, 0.3f, Color::hex(0xE8C07A), Image::Shape::Circle);
        part("Bag", 0, -0.1f, 0.8f, 0.62f, Color::hex(0xE8A04A), Image::Shape::Rounded, 0, 20);
    } else if (kind == "pearl") {
        part("Shell", 0, -0.1f, 0.9f, 0.5f, Color::hex(0xF7A8C8), Image::Shape::Rounded, 0, 40);
        part("Pearl", 0, 0.12f, 0.46f, 0.46f, Color::hex(0xFFF8F0), Image::Shape::Circle);
    } else if (kind == "map") {
        part("Tip", 0, -0.12f, 0.4f, 0.4f, palette::coral, Image::Shape::Rect, 45);
        part("Pin", 0, 0.12f, 0.62f, 0.62f, palette::coral, Image::Shape::Circle);
        part("Dot", 0, 0.12f, 0.24f, 0.24f, palette::cream, Image::Shape::Circle);
    } else if (kind == "minion") {
        part("Body", 0, -0.05f, 0.56f, 0.8f, Color::hex(0xFFD84A), Image::Shape::Rounded, 0, 28);
        part("Eye", 0, 0.12f, 0.3f, 0.3f, palette::cream, Image::Shape::Circle);
        part("Pupil", 0, 0.12f, 0.12f, 0.12f, palette::ink, Image::Shape::Circle);
    } else if (kind == "menu") {
        for (int i = 0; i < 3; ++i)
            part("Line", 0, 0.26f - 0.26f * static_cast<float>(i), 0.76f, 0.14f, palette::cream,
                 Image::Shape::Rounded);
    } else if (kind == "tap") {
        part("Ring", 0, 0, 0.9f, 0.9f, palette::coral.withAlpha(120), Image::Shape::Circle);
        part("Dot", 0, 0, 0.46f, 0.46f, palette::coral, Image::Shape::Circle);
    } else if (kind == "bolt") {
        part("Top", 0.08f, 0.18f, 0.22f, 0.55f, palette::gold, Image::Shape::Rect, -25);
        part("Bottom", -0.08f, -0.18f, 0.22f, 0.55f, palette::gold, Image::Shape::Rect, -25);
    } else if (kind == "scroll") {
        part("Paper", 0, 0, 0.66f, 0.84f, palette::cream, Image::Shape::Rounded);
        for (int i = 0; i < 3; ++i)
            part("Line", 0, 0.2f - 0.2f * static_cast<float>(i), 0.4f, 0.07f, palette::dusk,
                 Image::Shape::Rect);
    } else if (kind == "blueprint") {
        Image* p = part("Sheet", 0, 0, 0.86f, 0.7f, Color::hex(0x3A78D8), Image::Shape::Rounded);
        p->border = palette::cream;
        p->borderWidth = 2;
        part("H", 0, 0, 0.6f, 0.05f, palette::cream, Image::Shape::Rect);
        part("V", 0, 0, 0.05f, 0.5f, palette::cream, Image::Shape::Rect);
    } else if (kind == "sell") {
        part("Coin", 0, -0.1f, 0.62f, 0.62f, palette::gold, Image::Shape::Circle);
        part("Head", 0, 0.3f, 0.3f, 0.3f, palette::mint, Image::Shape::Rect, 45);
    } else if (kind == "ranks") {
        part("Mid", 0, -0.05f, 0.28f, 0.7f, palette::gold, Image::Shape::Rect);
        part("Left", -0.3f, -0.15f, 0.28f, 0.5f, palette::cream, Image::Shape::Rect);
        part("Right", 0.3f, -0.2f, 0.28f, 0.4f, palette::coral, Image::Shape::Rect);
    } else if (kind == "chest") {
        part("Box", 0, -0.12f, 0.86f, 0.5f, Color::hex(0xA0622D), Image::Shape::Rounded);
        part("Lid", 0, 0.2f, 0.86f, 0.26f, Color::hex(0xC47A38), Image::Shape::Rounded);
        part("Lock", 0, 0.02f, 0.16f, 0.2f, palette::gold, Image::Shape::Rect);
    } else if (kind == "chestLegend") {
        part("Box", 0, -0.12f, 0.86f, 0.5f, Color::hex(0x6A3FB0), Image::Shape::Rounded);
        part("Lid", 0, 0.2f, 0.86f, 0.26f, Color::hex(0x8C5AD8), Image::Shape::Rounded);
        part("Lock", 0, 0.02f, 0.16f, 0.2f, palette::gold, Image::Shape::Rect);
    }
    return o;
}

}  // namespace qm
