/*
 * Builds the bar along the top of the screen and the shop panel that hangs from it, and draws the
 * icons used by both. buildTopBar creates the canvas with its TopCanvas and TopCanvasPlus
 * components, then fills three rows under "Hud" and stores the labels, sliders and animators in
 * those components, which need them to show changing values. buildEshop adds its hidden panel to
 * the same canvas afterwards, so it is drawn over the rows. buildIcon composes a picture from a
 * kind name, with sizes given as fractions of the icon.
 */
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

// The bar's three rows, as offsets of their centres from its top edge: the level, cash and
// shop; the reward slot and the running power-ups; the five counters. Every counter gets a
// fifth of the width so its largest number below a million stays at 18 px.
constexpr float kRow1 = -64, kRow1H = 104;
// Rows 1 and 3 leave a free band for this one: row 1 ends at -64 - 52 = -116 and row 3 begins at
// -217 + 32 = -185.
constexpr float kRow2 = kTopBarRow2, kChipH = 52;
constexpr float kRow3 = -217, kPillH = 64;

// A rounded counter pill with an icon on the left and a label filling the rest.
Text* pill(Engine& e, GameObject* parent, const std::string& name, const std::string& icon,
           const Place& at, Color edge, GameObject** out = nullptr) {
    // The place must carry a size, since the corner radius, icon and label are all derived from
    // its width and height. Half the height as radius gives round ends.
    GameObject* p = node(e, parent, name, at);
    edged(drawn(p, palette::ink.withAlpha(215), Image::Shape::Rounded, at.h / 2),
          edge.withAlpha(200), 3);
    // A compact icon and the condensed cut leave "999,999" room on one line at 18 px.
    const float iconSize = at.h * 0.58f, x0 = 10 + iconSize, x1 = at.w - 8;
    buildIcon(e, p, icon, left.offset(6 + iconSize / 2, 0).size(iconSize));
    Text* t = label(e, p, "Value", "0", left.offset((x0 + x1) / 2, 0).size(x1 - x0, at.h - 12),
                    TextStyle{36, palette::cream, HAlign::Left, false, true});
    // Only callers that need the pill itself, for example to animate it, pass out; the label alone
    // is returned.
    if (out) *out = p;
    return t;
}

// A running power-up: an icon like the power-up list's and "x2".
GameObject* indicator(Engine& e, GameObject* bar, const std::string& name, const char* icon,
                      const Place& at, Color c) {
    GameObject* chip = node(e, bar, name, at);
    Image* img =
        edged(drawn(chip, c, Image::Shape::Rounded, at.h / 2), palette::cream.withAlpha(200), 2);
    // A gentle gradient: the dark "x2" keeps its contrast on the far end as well.
    img->gradientTo = shade(c, 0.85);
    // A dark disc, so a gold icon shows on the gold chip as well.
    GameObject* disc = node(e, chip, "IconDisc", left.offset(6 + 22, 0).size(44));
    drawn(disc, palette::ink.withAlpha(190), Image::Shape::Circle);
    buildIcon(e, disc, icon, center.size(34));
    label(e, chip, "Text", "x2", right.offset(-12 - 40, 0).size(80, at.h - 4),
          TextStyle{36, palette::ink, HAlign::Center, true});
    chip->addComponent<Animator>()->setController(
        oneState("ChipPulse", AnimEffect::Pulse, 1.6f, 0.04f));
    // Hidden until its power-up runs. The caller stores the returned chip in TopCanvas, which
    // switches it.
    chip->setActive(false);
    return chip;
}

void buildEshop(Engine& e, GameObject* canvas, TopCanvas* bar) {
    // Centred over the main view like the other modal panels.
    GameObject* shop = node(e, canvas, "eShop", top.offset(0, 945 - 1920).size(980, 1380));
    Image* bg = edged(image(shop, palette::panel, Image::Shape::Rounded, 44),
                      palette::gold.withAlpha(200), 4);
    bg->gradientTo = palette::night;
    bar->_eshop = shop;

    // Made first so that the particles stay behind the title, balances and links.
    GameObject* sparks = fill(e, shop, "ParticleBackgroundEshop", 20);
    auto* ps = sparks->addComponent<ParticleSystem>();
    ps->fromBottom = true;
    ps->rateOverTime = 5;
    ps->lifetime = 6;
    ps->speed = 120;
    ps->color = palette::gold.withAlpha(90);
    sparks->addComponent<ParticleBackgroundEshop>()->_particle = ps;

    GameObject* head = node(e, shop, "TitleBar", top.offset(0, -65).size(980, 130));
    drawn(head, palette::shopRed, Image::Shape::Rounded, 44)->gradientTo = palette::shopRedDeep;
    Text* tt = text(fill(e, head, "Title", 10), tr("eshop.title"), 60, palette::cream);
    tt->bold = true;
    tt->outline = palette::ink;

    Button* close = buildCloseButton(e, shop, topRight.offset(-80, -65).size(100, 100));
    close->bind("TopCanvas.CloseShop", [bar] { bar->CloseShop(); });
    // BackTarget is given the close button rather than a handler of its own, so closing the shop
    // stays defined in the one bind above.
    shop->addComponent<BackTarget>()->closeButton = &close->gameObject();

    // Balance lines.
    GameObject* lines = node(e, shop, "TopAreaText", top.offset(0, -320).size(900, 300));
    edged(drawn(lines, palette::ink.withAlpha(180), Image::Shape::Rounded, 30),
          palette::sky.withAlpha(150), 3);
    auto* area = lines->addComponent<TopAreaText>();
    // Adds one balance line: an icon covering 48 to 112 and a label from 120 to 880 in the 900
    // wide box. The three lines sit 90 apart around the middle, and with a height of 80 they leave
    // 10 between them. The label starts empty and is written through TopAreaText.
    auto line = [&](const char* name, const char* icon, float y, Color c) {
        buildIcon(e, lines, icon, left.offset(80, y).size(64));
        return label(e, lines, name, "", left.offset(500, y).size(760, 80),
                     TextStyle{48, c, HAlign::Left, true});
    };
    area->_Cash = line("Cash", "coin", 90, palette::gold);
    area->_BTC = line("Crystals", "crystal", 0, palette::sky);
    area->_SecondlyCash = line("PerSecond", "income", -90, palette::mint);

    GameObject* fan = node(e, shop, "SoloFan", top.offset(0, -560).size(900, 120));
    edged(drawn(fan, palette::ink.withAlpha(180), Image::Shape::Rounded, 30),
          palette::coral.withAlpha(150), 3);
    auto* sf = fan->addComponent<SoloFan>();
    buildIcon(e, fan, "star", left.offset(80, 0).size(64));
    // Two figures share this row, each behind its own icon: the star goes with _fan and the coin
    // with _para.
    sf->_fan = label(e, fan, "Fans", "0", left.offset(270, 0).size(320, 90),
                     TextStyle{46, palette::cream, HAlign::Left});
    buildIcon(e, fan, "coin", left.offset(500, 0).size(64));
    sf->_para = label(e, fan, "Cash", "0", left.offset(700, 0).size(340, 90),
                      TextStyle{46, palette::gold, HAlign::Left});

    GameObject* mult = node(e, shop, "GunXText", top.offset(0, -720).size(300, 110));
    // A radius of 55 is half the height, so the badge has round ends.
    drawn(mult, palette::gold, Image::Shape::Rounded, 55)->gradientTo = palette::goldDark;
    Text* mt = text(fill(e, mult, "Text", 6), "1x", 60, palette::ink);
    mt->bold = true;
    mult->addComponent<GunXText>()->gunx = mt;

    buildEshopLinks(e, shop);
    // Hidden last, when its contents are complete. TopCanvas already holds the panel in _eshop for
    // opening and closing it.
    shop->setActive(false);
}

}  // namespace

// Creates the bar and returns its canvas. The components are added before the rows because the
// rows store their widgets in bar and plus as they are made.
GameObject* buildTopBar(Engine& e) {
    GameObject* canvas = e.createObject("TopCanvas");
    canvas->sortingOrder = 20;
    RectTransform& rt = canvas->rect();
    // The anchors span the full width at the top edge and the pivot is at the top as well. A width
    // delta of 0 therefore follows the screen, while the height stays at kTopBarHeight.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, kTopBarHeight};
    rt.anchoredPosition = {0, 0};
    image(canvas, palette::dusk, Image::Shape::Rect)->gradientTo = palette::bar;
    buildRewardPopup(e, canvas);
    // Holds the three rows, apart from the shop panel, which hangs directly on the canvas.
    GameObject* hud = fill(e, canvas, "Hud");
    drawn(node(e, hud, "Edge", bottom.offset(0, 2).size(1080, 4)), palette::gold.withAlpha(180),
          Image::Shape::Rect);

    canvas->addComponent<AudioManager>();
    auto* bar = canvas->addComponent<TopCanvas>();
    auto* plus = canvas->addComponent<TopCanvasPlus>();
    // AudioManager has to be added before this lookup, or there would be nothing to find.
    bar->_sesmanager = canvas->getComponent<AudioManager>();

    // One flash controller is shared by the level, cash, reputation and crystal animators; each
    // animator keeps its own playing state.
    auto flash = oneState("Flash", AnimEffect::Flash, 0.5f, 0.2f);

    // Row 1: level with its bar, cash with income, the e-shop button.
    GameObject* level = node(e, hud, "Level", topLeft.offset(20 + 140, kRow1).size(280, kRow1H));
    edged(drawn(level, palette::ink.withAlpha(215), Image::Shape::Rounded, 36),
          palette::mint.withAlpha(200), 3);
    // Condensed at 18 px, so "LEVEL 999" fits in every language, with larger text as well.
    bar->_level = label(e, level, "Value", tr("top.level", {"1"}), top.offset(0, -34).size(260, 56),
                        TextStyle{36, palette::cream, HAlign::Center, true, true});
    // The bar covers -69 to -91 from the top of the box, just under the level text, which ends at
    // -62.
    GameObject* expBar = node(e, level, "ExpSlider", bottom.offset(0, 24).size(236, 22));
    bar->ExpSlider = expBar->addComponent<Slider>();
    bar->ExpSlider->background = palette::sliderBack;
    bar->ExpSlider->fillColor = palette::mint;
    auto* levelAnim = level->addComponent<Animator>();
    levelAnim->setController(flash);
    // Held by a speed of 0, while the cash, reputation and crystal flashes below are held by being
    // disabled. Code that starts a flash has to undo the matching one.
    levelAnim->speed = 0;
    plus->_level = levelAnim;

    GameObject* cash = node(e, hud, "Cash", topLeft.offset(316 + 235, kRow1).size(470, kRow1H));
    edged(drawn(cash, palette::ink.withAlpha(215), Image::Shape::Rounded, 52),
          palette::gold.withAlpha(220), 3);
    GameObject* coin = buildIcon(e, cash, "coin", left.offset(56, 0).size(84));
    // A small empty object at the middle of the coin icon. No pointer to it is kept here, so its
    // name and its place under the icon matter to code that looks for it.
    GameObject* landing = e.createObject("CashEffectTo", coin);
    landing->rect().sizeDelta = {10, 10};
    bar->_cash = label(e, cash, "Value", "0", topLeft.offset(110 + 185, -32).size(370, 56),
                       TextStyle{52, palette::gold, HAlign::Left, true});
    bar->_cash->outline = palette::ink;
    // Cash has two separate effects: this pulse moves only the amount and belongs to TopCanvas,
    // while the flash below covers the whole box and belongs to TopCanvasPlus.
    GameObject* ct = &bar->_cash->gameObject();
    auto* pulse = ct->addComponent<Animator>();
    pulse->setController(oneState("CashPulse", AnimEffect::Pulse, 0.35f, 0.08f));
    // Disabled at first so the amount does not pulse as soon as the bar appears.
    pulse->setEnabled(false);
    bar->_cashAnim = pulse;
    bar->_secondlycash =
        label(e, cash, "PerSecond", "0", bottomLeft.offset(110 + 185, 26).size(370, 44),
              TextStyle{36, palette::mint, HAlign::Left});
    auto* cashFlash = cash->addComponent<Animator>();
    cashFlash->setController(flash);
    cashFlash->setEnabled(false);
    plus->_Cash = cashFlash;

    Button* shopBtn = button(e, hud, "EShopButton", tr("top.shop"),
                             topRight.offset(-14 - 135, -72).size(270, 96), palette::giftRed);
    // A finger-sized press area around the drawn pill, from the top edge of the screen.
    shopBtn->gameObject().hitPadding = {0, 24};
    Image* sb = edged(shopBtn->gameObject().getComponent<Image>(), palette::gold, 3);
    sb->gradientTo = palette::giftRedDeep;
    sb->radius = 48;
    // From here on the name label means this object and hides the build function of the same name,
    // so labels made further down have to come from helpers such as pill.
    GameObject* label = shopBtn->gameObject().findChild("Text");
    // Condensed, and clear of the pill's round end: "MAĞAZA" fills the box in the wide cut.
    label->rect().stretch(80, 16, 6, 6);
    label->getComponent<Text>()->outline = palette::ink;
    label->getComponent<Text>()->fontSize = 38;
    label->getComponent<Text>()->condensed = true;
    buildIcon(e, &shopBtn->gameObject(), "gem", left.offset(50, 0).size(56));
    shopBtn->bind("TopCanvas.OpenShop", [bar] { bar->OpenShop(); });

    // Row 3: reputation, crystals and the three diamonds, a fifth of the width each.
    constexpr float kMargin = 8, kGap = 6, kPill = (1080 - 2 * kMargin - 4 * kGap) / 5;
    // Hides the build function at() for the rest of this function; i runs from 0 to 4.
    auto at = [&](int i) {
        const float x = kMargin + (kPill + kGap) * static_cast<float>(i);
        return topLeft.offset(x + kPill / 2, kRow3).size(kPill, kPillH);
    };
    GameObject* repPill = nullptr;
    GameObject* crystalPill = nullptr;
    // The pill objects are fetched for reputation and crystals only, because these two get a
    // flash; the diamonds need just their labels.
    bar->_reputation = pill(e, hud, "Reputation", "star", at(0), palette::star, &repPill);
    bar->_crystal = pill(e, hud, "Crystal", "crystal", at(1), palette::sky, &crystalPill);
    bar->_greendia = pill(e, hud, "GreenDiamond", "diamondGreen", at(2), palette::gemGreen);
    bar->_bluedia = pill(e, hud, "BlueDiamond", "diamondBlue", at(3), palette::gemBlue);
    bar->_purpledia = pill(e, hud, "PurpleDiamond", "diamondPurple", at(4), palette::gemPurple);
    auto* repFlash = repPill->addComponent<Animator>();
    repFlash->setController(flash);
    repFlash->setEnabled(false);
    plus->_Reputation = repFlash;
    auto* crystalFlash = crystalPill->addComponent<Animator>();
    crystalFlash->setController(flash);
    crystalFlash->setEnabled(false);
    plus->_Crystal = crystalFlash;

    // Row 2: the running power-ups right of the reward slot, which is built last so that its
    // press area, reaching over the rows above and below, is drawn over them.
    auto chip = [](int i) {
        return topLeft
            .offset(kRewardSlotX + kRewardSlotW + 12 + 75 + 158 * static_cast<float>(i), kRow2)
            .size(150, kChipH);
    };
    bar->_pus1 = indicator(e, hud, "PowerUpIdle", "income", chip(0), palette::gold);
    bar->_pus2 = indicator(e, hud, "PowerUpTap", "tap", chip(1), palette::coral);
    bar->_pus3 = indicator(e, hud, "PowerUpOffice", "office", chip(2), palette::sky);
    bar->_pus4 = indicator(e, hud, "PowerUpOrder", "scroll", chip(3), palette::mint);
    bar->_pus5 = indicator(e, hud, "PowerUpLevel", "star", chip(4), palette::purple);
    buildRewardButton(e, hud);

    // The running ten-fold reward, where the reward button stands (never both at once).
    auto* bonuses = canvas->addComponent<RewardBonuses>();
    buildBonusTimer(e, hud, bonuses);

    // Comes after the rows so that an open shop covers them.
    buildEshop(e, canvas, bar);
    return canvas;
}

// Draws the icon named by kind as a node of the given size, anchored at the fractions ax and ay of
// the parent and moved by x and y. Parts are layered in the order they are made. An unknown kind
// matches no branch and returns an empty node, so callers still get an object but see no picture.
GameObject* buildIcon(Engine& e, GameObject* parent, const std::string& kind, float x, float y,
                      float size, float ax, float ay) {
    GameObject* o = node(e, parent, "Icon", at(ax, ay).offset(x, y).size(size));
    // A shape placed and sized in fractions of the icon.
    auto part = [&](const char* name, float px, float py, float w, float h, Color c,
                    Image::Shape s = Image::Shape::Rounded, float rot = 0, float r = 6) {
        GameObject* p =
            node(e, o, name, center.offset(px * size, py * size).size(w * size, h * size));
        p->rect().rotation = rot;
        return drawn(p, c, s, r * size / 100);
    };
    // A square of 0.62 turned by 45 degrees has a diagonal of about 0.88, so the gem stays inside
    // the icon. The small shine goes on top, up and to the left.
    auto diamond = [&](Color c, Color light) {
        edged(part("Gem", 0, 0, 0.62f, 0.62f, c, Image::Shape::Rounded, 45, 14), light, 2);
        part("Shine", -0.08f, 0.08f, 0.18f, 0.18f, light, Image::Shape::Rounded, 45, 20);
    };
    if (kind == "coin") {
        Image* c = part("Coin", 0, 0, 1, 1, palette::gold, Image::Shape::Circle);
        // edged returns the same image, which lets the gradient be set in one expression.
        edged(c, palette::coinEdge, 3)->gradientTo = palette::coinDeep;
        label(e, o, "Dollar", "$", center.size(size),
              TextStyle{size * 0.62f, palette::coinInk, HAlign::Center, true});
    } else if (kind == "crystal") {
        // Turned by 45 degrees, 0.66 grows to about 0.93 across, close to the full icon.
        part("Crystal", 0, 0, 0.66f, 0.66f, palette::crystal, Image::Shape::Rect, 45)->gradientTo =
            palette::crystalDeep;
        part("Facet", 0, 0, 0.3f, 0.3f, palette::crystalFacet.withAlpha(200), Image::Shape::Rect,
             45);
    } else if (kind == "diamondGreen") {
        diamond(palette::gemGreen, palette::gemGreenLight);
    } else if (kind == "diamondBlue") {
        diamond(palette::gemBlue, palette::gemBlueLight);
    } else if (kind == "diamondPurple") {
        diamond(palette::gemPurple, palette::gemPurpleLight);
    } else if (kind == "gem") {
        diamond(palette::sky, palette::cream);
    } else if (kind == "star") {
        // Two equal squares, one turned by 45 degrees, form a star with eight points.
        part("A", 0, 0, 0.6f, 0.6f, palette::star, Image::Shape::Rect, 0);
        part("B", 0, 0, 0.6f, 0.6f, palette::star, Image::Shape::Rect, 45);
        part("Core", 0, 0, 0.34f, 0.34f, palette::starCore, Image::Shape::Circle);
    } else if (kind == "income") {
        part("Coin", -0.12f, 0, 0.7f, 0.7f, palette::gold, Image::Shape::Circle);
        // The shaft and a turned square as its head make an upward arrow beside the coin.
        part("Arrow", 0.28f, 0.1f, 0.16f, 0.5f, palette::mint, Image::Shape::Rounded);
        part("Head", 0.28f, 0.32f, 0.3f, 0.3f, palette::mint, Image::Shape::Rect, 45);
    } else if (kind == "flask") {
        part("Neck", 0, 0.28f, 0.24f, 0.4f, palette::cream);
        // The bulb reaches up to 0.23 and the neck down to 0.08, so they overlap and read as one
        // flask.
        part("Bulb", 0, -0.12f, 0.7f, 0.7f, palette::mint, Image::Shape::Circle);
    } else if (kind == "office") {
        part("Tower", 0, 0, 0.62f, 0.9f, palette::periwinkle, Image::Shape::Rounded);
        // Windows sit at 0.26, 0.02 and -0.22, inside the tower, which reaches 0.45 either way.
        for (int i = 0; i < 3; ++i)
            part("Window", 0, 0.26f - 0.24f * static_cast<float>(i), 0.4f, 0.12f, palette::gold,
                 Image::Shape::Rect);
    } else if (kind == "hero") {
        // The cape comes first so that the head covers its upper edge; the mask then lies across
        // the head.
        part("Cape", 0, -0.22f, 0.8f, 0.5f, palette::coral, Image::Shape::Rounded, 0, 30);
        part("Head", 0, 0.22f, 0.44f, 0.44f, palette::cream, Image::Shape::Circle);
        part("Mask", 0, 0.25f, 0.4f, 0.1f, palette::ink, Image::Shape::Rounded);
    } else if (kind == "bag") {
        part("Handle", 0, 0.28f, 0.4f, 0.3f, palette::bagHandle, Image::Shape::Circle);
        // Covers the lower part of the round handle, leaving only an arch above the bag.
        part("Bag", 0, -0.1f, 0.8f, 0.62f, palette::amber, Image::Shape::Rounded, 0, 20);
    } else if (kind == "pearl") {
        part("Shell", 0, -0.1f, 0.9f, 0.5f, palette::pearlPale, Image::Shape::Rounded, 0, 40);
        part("Pearl", 0, 0.12f, 0.46f, 0.46f, palette::pearlWhite, Image::Shape::Circle);
    } else if (kind == "map") {
        // The turned square reaches down to about -0.40 while the circle drawn over it ends at
        // -0.19, so only a corner sticks out as the point of the pin.
        part("Tip", 0, -0.12f, 0.4f, 0.4f, palette::coral, Image::Shape::Rect, 45);
        part("Pin", 0, 0.12f, 0.62f, 0.62f, palette::coral, Image::Shape::Circle);
        part("Dot", 0, 0.12f, 0.24f, 0.24f, palette::cream, Image::Shape::Circle);
    } else if (kind == "minion") {
        part("Body", 0, -0.05f, 0.56f, 0.8f, palette::yellow, Image::Shape::Rounded, 0, 28);
        // Eye and pupil share one centre at 0.12, so they have to be moved together.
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
        // Two slanted bars shifted against each other by the same amount up right and down left
        // form the bolt.
        part("Top", 0.08f, 0.18f, 0.22f, 0.55f, palette::gold, Image::Shape::Rect, -25);
        part("Bottom", -0.08f, -0.18f, 0.22f, 0.55f, palette::gold, Image::Shape::Rect, -25);
    } else if (kind == "scroll") {
        part("Paper", 0, 0, 0.66f, 0.84f, palette::cream, Image::Shape::Rounded);
        for (int i = 0; i < 3; ++i)
            part("Line", 0, 0.2f - 0.2f * static_cast<float>(i), 0.4f, 0.07f, palette::dusk,
                 Image::Shape::Rect);
    } else if (kind == "blueprint") {
        edged(part("Sheet", 0, 0, 0.86f, 0.7f, palette::blueprint, Image::Shape::Rounded),
              palette::cream, 2);
        part("H", 0, 0, 0.6f, 0.05f, palette::cream, Image::Shape::Rect);
        part("V", 0, 0, 0.05f, 0.5f, palette::cream, Image::Shape::Rect);
    } else if (kind == "sell") {
        part("Coin", 0, -0.1f, 0.62f, 0.62f, palette::gold, Image::Shape::Circle);
        // Half the diagonal is about 0.21, so this turned square overlaps the coin's upper edge
        // and shows as an arrow tip above it.
        part("Head", 0, 0.3f, 0.3f, 0.3f, palette::mint, Image::Shape::Rect, 45);
    } else if (kind == "ranks") {
        // The bars have different heights but one base line: each centre minus half its height
        // gives -0.40.
        part("Mid", 0, -0.05f, 0.28f, 0.7f, palette::gold, Image::Shape::Rect);
        part("Left", -0.3f, -0.15f, 0.28f, 0.5f, palette::cream, Image::Shape::Rect);
        part("Right", 0.3f, -0.2f, 0.28f, 0.4f, palette::coral, Image::Shape::Rect);
    } else if (kind == "chest") {
        part("Box", 0, -0.12f, 0.86f, 0.5f, palette::chestWood, Image::Shape::Rounded);
        part("Lid", 0, 0.2f, 0.86f, 0.26f, palette::chestLid, Image::Shape::Rounded);
        // Drawn last, across the join of lid and box: the lid ends at 0.07 and the lock spans
        // -0.08 to 0.12.
        part("Lock", 0, 0.02f, 0.16f, 0.2f, palette::gold, Image::Shape::Rect);
    } else if (kind == "chestLegend") {
        // Same measures as the plain chest with other colours, so a change in shape has to be made
        // in both branches.
        part("Box", 0, -0.12f, 0.86f, 0.5f, palette::legendBox, Image::Shape::Rounded);
        part("Lid", 0, 0.2f, 0.86f, 0.26f, palette::legendLid, Image::Shape::Rounded);
        part("Lock", 0, 0.02f, 0.16f, 0.2f, palette::gold, Image::Shape::Rect);
    }
    return o;
}

}  // namespace qm
