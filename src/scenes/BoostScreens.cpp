// Short-term rewards: power-ups, chests and the chest shop, missions, the daily gift, the
// skills and training pages, and the shortcuts that lead to them.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "rewards/BasicChestOpening.h"
#include "rewards/ChestShop.h"
#include "rewards/GameDevEgitimButton.h"
#include "rewards/GiftBox.h"
#include "rewards/Gorevler.h"
#include "rewards/HangiChestAciliyor.h"
#include "rewards/KristalBarlar.h"
#include "rewards/LegendChestOpening.h"
#include "rewards/PowerUpStore.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardUiController.h"
#include "rewards/SkillListButton.h"
#include "rewards/SkillOpenKristal.h"
#include "rewards/SkillOpenUi.h"
#include "rewards/SkillPointUi.h"
#include "scenes/BoostScreens.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"
#include "ui/BottomButtons.h"
#include "ui/DestroyAfter.h"
#include "ui/PanelLink.h"

namespace qm {

using namespace build;

namespace {

constexpr float kCardGap = 12;

Image* deco(GameObject* o, Color c, Image::Shape s = Image::Shape::Rounded, float r = 24) {
    Image* img = image(o, c, s, r);
    img->raycast = false;
    return img;
}

Text* label(Engine& e, GameObject* parent, const std::string& name, const Caption& s, float ax,
            float ay, float x, float y, float w, float h, float size, Color c = palette::cream,
            HAlign align = HAlign::Center) {
    GameObject* o = node(e, parent, name, ax, ay, x, y, w, h);
    return text(o, s, size, c, align);
}

// A card of a list filling its parent's width, row i from the top.
GameObject* card(Engine& e, GameObject* parent, const std::string& name, int i, float height,
                 Color edge) {
    GameObject* c =
        node(e, parent, name, 0.5f, 1, 0, -(height / 2 + i * (height + kCardGap)), 932, height);
    Image* bg = deco(c, palette::dusk, Image::Shape::Rounded, 30);
    bg->gradientTo = palette::panel;
    bg->border = edge.withAlpha(200);
    bg->borderWidth = 3;
    return c;
}

Button* bigButton(Engine& e, GameObject* parent, const std::string& name, const Caption& s,
                  float ax, float ay, float x, float y, float w, float h, Color c) {
    Button* b = button(e, parent, name, s, ax, ay, x, y, w, h, c);
    Image* img = b->gameObject().getComponent<Image>();
    img->gradientTo = Color(static_cast<uint8_t>(c.r * 0.7), static_cast<uint8_t>(c.g * 0.7),
                            static_cast<uint8_t>(c.b * 0.7));
    img->border = palette::cream.withAlpha(180);
    img->borderWidth = 3;
    Text* t = b->gameObject().findChild("Text")->getComponent<Text>();
    t->fontSize = 40;
    t->color = palette::ink;
    return b;
}

// A price button: caption above, crystal icon and amount below.
Button* crystalButton(Engine& e, GameObject* parent, const std::string& name,
                      const Caption& caption, float x, float w, Text** price) {
    Button* b = bigButton(e, parent, name, "", 1, 0.5f, x, 0, w, 150, palette::skyDeep);
    label(e, &b->gameObject(), "Caption", caption, 0.5f, 1, 0, -36, w - 12, 50, 36, palette::cream)
        ->bold = false;
    buildIcon(e, &b->gameObject(), "crystal", -w / 2 + 60, -28, 56, 0.5f, 0.5f);
    *price = label(e, &b->gameObject(), "Price", "0", 0.5f, 0, 36, 40, w - 110, 56, 44,
                   palette::cream, HAlign::Left);
    (*price)->bold = true;
    return b;
}

// ---- Power-ups -------------------------------------------------------------------------

const char* powerUpIcon(const std::string& kind) {
    if (kind == "idle") return "coin";
    if (kind == "office") return "office";
    if (kind == "tap") return "tap";
    if (kind == "level") return "star";
    return "scroll";
}

Color powerUpColour(int i) {
    const Color c[kPowerUpKinds] = {palette::gold, palette::sky, palette::coral,
                                    Color::hex(0xB36AE2), palette::mint};
    return c[i];
}

void buildPowerUps(Engine& e, GameObject* body, const RewardContent& content) {
    for (size_t i = 0; i < content.powerUps.size(); ++i) {
        const PowerUpEntry& p = content.powerUps[i];
        const int k = static_cast<int>(i);
        GameObject* c = card(e, body, "PowerUp" + std::to_string(i + 1), k, 228, powerUpColour(k));
        auto* store = c->addComponent<PowerUpStore>();
        store->DoubleidleEarnings = p.kind == "idle";
        store->DoubleOfficeEarnings = p.kind == "office";
        store->DoubleClickers = p.kind == "tap";
        store->DoubleLevel = p.kind == "level";
        store->DoubleOrderEarnings = p.kind == "order";
        store->Cristal = p.price;

        GameObject* glow = fill(e, c, "UsingEffect", -4);
        Image* gi = deco(glow, powerUpColour(k).withAlpha(60), Image::Shape::Rounded, 34);
        gi->border = powerUpColour(k);
        gi->borderWidth = 6;
        glow->addComponent<Animator>()->setController(
            oneState("PowerUpRunning", AnimEffect::Pulse, 1.2f, 0.015f));
        glow->setActive(false);
        store->_usingeffect = glow;

        buildIcon(e, c, powerUpIcon(p.kind), 66, -50, 76, 0, 1);
        Text* title = label(e, c, "Title", trOr("boost." + p.kind, p.title), 0, 1, 120 + 170, -50,
                            340, 64, 48, powerUpColour(k), HAlign::Left);
        title->bold = true;
        label(e, c, "Subtitle", trOr("boost." + p.kind + "Line", p.subtitle), 0, 1, 30 + 235, -112,
              470, 50, 36, palette::cream.withAlpha(220), HAlign::Left);
        Text* minutes = label(e, c, "Duration", tr("boost.minutes", {"2"}), 0, 0, 30 + 120, 44, 240,
                              50, 36, palette::mint, HAlign::Left);
        Text*& slot = k == 0   ? store->idlemax
                      : k == 1 ? store->officemax
                      : k == 2 ? store->clickmax
                      : k == 3 ? store->levelmax
                               : store->ordermax;
        slot = minutes;
        label(e, c, "OwnedLabel", tr("boost.owned"), 0, 0, 270 + 80, 44, 160, 50, 36,
              palette::cream, HAlign::Left);
        store->_activepower =
            label(e, c, "Owned", "0", 0, 0, 435 + 35, 44, 70, 50, 40, palette::gold, HAlign::Left);
        store->_activepower->bold = true;

        Button* buy =
            crystalButton(e, c, "BuyButton", tr("shop.buy"), -260 - 100, 200, &store->_cristal);
        buy->bind("PowerUpStore.SatinAl", [store] { store->SatinAl(); });
        Button* use = bigButton(e, c, "UseButton", tr("boost.noPower"), 1, 0.5f, -20 - 115, 0, 230,
                                150, palette::mint);
        store->_useBtn = use;
        store->_usingText = use->gameObject().findChild("Text")->getComponent<Text>();
        store->_usingText->fontSize = 36;
        store->_usingText->color = palette::cream;
        store->_usingText->outline = palette::ink;
        use->bind("PowerUpStore.UsePower", [store] { store->UsePower(); });
    }
}

// ---- Chests ----------------------------------------------------------------------------

std::shared_ptr<AnimatorController> chestStates() {
    return controller("Chest", {{"Opening", 0.35f, true, AnimEffect::Shake, 0.12f, "acildimi"},
                                {"Idle", 1.4f, true, AnimEffect::Bounce, 0.08f, ""}});
}

GameObject* rewardLine(Engine& e, GameObject* parent, const std::string& name,
                       const std::string& icon, const Caption& what, Color c, Text** amount) {
    GameObject* o = node(e, parent, name, 0.5f, 0, 0, 330, 760, 170);
    Image* bg = deco(o, palette::ink.withAlpha(200), Image::Shape::Rounded, 40);
    bg->border = c;
    bg->borderWidth = 4;
    buildIcon(e, o, icon, 100, 0, 110, 0, 0.5f);
    *amount = label(e, o, "Amount", "0", 0, 0.5f, 200 + 130, 20, 260, 80, 64, c, HAlign::Left);
    (*amount)->bold = true;
    label(e, o, "What", what, 0, 0.5f, 200 + 260, -44, 520, 50, 36, palette::cream, HAlign::Left);
    o->setActive(false);
    return o;
}

// The chest, its hint and its hidden reward lines; returns the chest's button.
Button* chestFace(Engine& e, GameObject* root, const Caption& title, const char* icon, Color c,
                  Animator** anim, AudioSource** sound) {
    Text* t = label(e, root, "Title", title, 0.5f, 1, 0, -60, 800, 80, 60, c);
    t->bold = true;
    t->outline = palette::ink;
    label(e, root, "Hint", tr("chest.tapToOpen"), 0.5f, 1, 0, -140, 800, 60, 40,
          palette::cream.withAlpha(200));
    GameObject* glow = node(e, root, "Glow", 0.5f, 0.5f, 0, 120, 560, 560);
    deco(glow, c.withAlpha(50), Image::Shape::Circle);
    glow->addComponent<Animator>()->setController(
        oneState("ChestGlow", AnimEffect::Pulse, 2, 0.05f));
    GameObject* chest = node(e, root, "Chest", 0.5f, 0.5f, 0, 120, 460, 420);
    Image* hit = image(chest, Color(0, 0, 0, 0), Image::Shape::Rect);
    hit->raycast = true;
    auto* b = chest->addComponent<Button>();
    buildIcon(e, chest, icon, 0, 0, 400);
    *anim = chest->addComponent<Animator>();
    (*anim)->setController(chestStates());
    *sound = chest->addComponent<AudioSource>();
    (*sound)->clip = AudioClip{"KutuAciliyor"};
    return b;
}

void buildChestScreen(Engine& e, const PanelShell& p) {
    auto* which = p.body->addComponent<HangiChestAciliyor>();

    GameObject* basic = fill(e, p.body, "BasicChest");
    auto* bco = basic->addComponent<BasicChestOpening>();
    Button* bb = chestFace(e, basic, tr("chest.basic"), "chest", palette::gold, &bco->_anim,
                           &bco->_aciliyorsesi);
    bco->_chest = bb;
    bb->bind("BasicChestOpening.OpenChest", [bco] { bco->OpenChest(); });
    bco->yesilozobj = rewardLine(e, basic, "GreenReward", "diamondGreen", tr("chest.greenDiamond"),
                                 Color::hex(0x4CD964), &bco->yesilozkac);
    bco->paraobj =
        rewardLine(e, basic, "CashReward", "coin", tr("chest.cash"), palette::gold, &bco->parakac);
    bco->cristalobj = rewardLine(e, basic, "CrystalReward", "crystal", tr("chest.crystals"),
                                 palette::sky, &bco->cristalkac);
    bco->closebutton = p.close;

    GameObject* legend = fill(e, p.body, "LegendChest");
    auto* lco = legend->addComponent<LegendChestOpening>();
    Button* lb = chestFace(e, legend, tr("chest.legend"), "chestLegend", Color::hex(0xC98BF0),
                           &lco->_anim, &lco->_aciliyorsesi);
    lco->_chest = lb;
    lb->bind("LegendChestOpening.OpenChest", [lco] { lco->OpenChest(); });
    lco->yesilozobj = rewardLine(e, legend, "GreenReward", "diamondGreen",
                                 tr("chest.greenDiamonds"), Color::hex(0x4CD964), &lco->yesilozkac);
    lco->maviozobj = rewardLine(e, legend, "BlueReward", "diamondBlue", tr("chest.blueDiamonds"),
                                Color::hex(0x4A90E2), &lco->maviozkac);
    lco->cristalobj = rewardLine(e, legend, "CrystalReward", "crystal", tr("chest.crystals"),
                                 palette::sky, &lco->cristalkac);
    lco->morozobj = rewardLine(e, legend, "PurpleReward", "diamondPurple",
                               tr("chest.purpleDiamond"), Color::hex(0xB36AE2), &lco->morozkac);
    lco->closebutton = p.close;
    legend->setActive(false);

    which->basicchest = basic;
    which->legendchest = legend;
    // Closing the screen re-arms the chest that was shown.
    p.close->getComponent<Button>()->bind("BasicChestOpening.Kapat", [bco, lco] {
        if (bco->gameObject().activeInHierarchy()) bco->Kapat();
        if (lco->gameObject().activeInHierarchy()) lco->Kapat();
    });
}

void buildChestShop(Engine& e, GameObject* body, const RewardContent& content) {
    GameObject* bar = node(e, body, "KristalBarlar", 0.5f, 1, 0, -60, 932, 120);
    auto* kb = bar->addComponent<KristalBarlar>();
    auto gem = [&](const char* name, const char* icon, float x, Color c) {
        GameObject* o = node(e, bar, name, 0.5f, 0.5f, x, 0, 280, 104);
        Image* bg = deco(o, palette::ink.withAlpha(215), Image::Shape::Rounded, 52);
        bg->border = c;
        bg->borderWidth = 3;
        buildIcon(e, o, icon, 56, 0, 80, 0, 0.5f);
        Text* t = label(e, o, "Value", "0", 0, 0.5f, 110 + 75, 0, 150, 80, 48, palette::cream,
                        HAlign::Left);
        t->bold = true;
        return t;
    };
    kb->_yesil = gem("Green", "diamondGreen", -310, Color::hex(0x4CD964));
    kb->_mavi = gem("Blue", "diamondBlue", 0, Color::hex(0x4A90E2));
    kb->_mor = gem("Purple", "diamondPurple", 310, Color::hex(0xB36AE2));

    GameObject* shopObj = node(e, body, "ChestShop", 0.5f, 1, 0, -140 - 500, 932, 1000);
    auto* shop = shopObj->addComponent<ChestShop>();
    shop->fiyatNormal = content.basicChestPrice;
    shop->fiyatLegend = content.legendChestPrice;
    auto offer = [&](int i, const char* name, const Caption& title, const char* icon,
                     const Caption& what, int32_t price, Color c, Button** buy, GameObject** done,
                     Animator** anim) {
        GameObject* o = card(e, shopObj, name, i, 470, c);
        buildIcon(e, o, icon, 160, 30, 240, 0, 0.5f);
        Text* t = label(e, o, "Title", title, 0, 1, 320 + 290, -60, 580, 70, 52, c, HAlign::Left);
        t->bold = true;
        Text* w = label(e, o, "Contents", what, 0, 1, 320 + 290, -170, 580, 130, 36, palette::cream,
                        HAlign::Left);
        w->valign = VAlign::Top;
        Text* priceText = nullptr;
        *buy = crystalButton(e, o, "BuyButton", tr("shop.buy"), -40 - 150, 300, &priceText);
        (*buy)->gameObject().rect().anchor(1, 0);
        (*buy)->gameObject().rect().anchoredPosition = {-40 - 150, 40 + 75};
        priceText->text = std::to_string(price);
        GameObject* ok = node(e, o, "Purchased", 0, 0, 200 + 140, 40 + 60, 280, 100);
        Text* okText = text(ok, tr("chest.purchased"), 48, palette::mint, HAlign::Left);
        okText->bold = true;
        okText->outline = palette::ink;
        *anim = ok->addComponent<Animator>();
        (*anim)->setController(oneState("Purchased", AnimEffect::Fade, 2.5f, 0, false));
        ok->setActive(false);
        *done = ok;
    };
    offer(0, "BasicOffer", tr("chest.basic"), "chest", tr("chest.basicContents"),
          content.basicChestPrice, palette::gold, &shop->bsc, &shop->_basicpurchased,
          &shop->_basicpurchasedAnim);
    offer(1, "LegendOffer", tr("chest.legend"), "chestLegend", tr("chest.legendContents"),
          content.legendChestPrice, Color::hex(0xC98BF0), &shop->lgnd, &shop->_legendpurchased,
          &shop->_legendpurchasedAnim);
    shop->bsc->bind("ChestShop.BuyNormal", [shop] { shop->BuyNormal(); });
    shop->lgnd->bind("ChestShop.BuyLegend", [shop] { shop->BuyLegend(); });
    label(e, body, "Hint", tr("chest.shopHint"), 0.5f, 0, 0, 50, 900, 100, 36,
          palette::cream.withAlpha(200));
}

// ---- Missions --------------------------------------------------------------------------

void buildQuests(Engine& e, GameObject* body, const RewardContent& content) {
    for (size_t i = 0; i < content.missions.size(); ++i) {
        const MissionEntry& m = content.missions[i];
        GameObject* c = card(e, body, "Gorev" + std::to_string(i + 1), static_cast<int>(i), 228,
                             Color::hex(0x8C6BD8));
        auto* g = c->addComponent<Gorevler>();
        g->Gorevismi = m.name;
        g->_idle = m.name == "idle";
        g->_clicker = m.name == "clicker";
        g->_level = m.name == "level";
        g->_herobuild = m.name == "hero";
        g->_ofisac = m.name == "ofis";
        g->OdulCristal = m.reward;
        g->MaxKac = m.step;

        Text* title = label(e, c, "Title", trOr("quest." + m.name, m.title), 0, 1, 30 + 270, -50,
                            540, 64, 44, palette::cream, HAlign::Left);
        title->bold = true;
        g->_Suan = label(e, c, "Progress", "0/0", 0, 0.5f, 30 + 150, -10, 300, 56, 44,
                         palette::gold, HAlign::Left);
        g->_Suan->bold = true;
        buildIcon(e, c, "crystal", 60, 50, 50, 0, 0);
        label(e, c, "Reward", tr("quest.perGoal", {std::to_string(m.reward)}), 0, 0, 100 + 180, 50,
              360, 50, 36, palette::sky, HAlign::Left);

        GameObject* collect = node(e, c, "CollectArea", 1, 0.5f, -20 - 140, 0, 280, 170);
        Button* btn =
            bigButton(e, collect, "CollectButton", "", 0.5f, 0.5f, 0, 0, 280, 160, palette::mint);
        label(e, &btn->gameObject(), "Caption", tr("quest.collect"), 0.5f, 1, 0, -38, 260, 50, 36,
              palette::ink)
            ->bold = true;
        buildIcon(e, &btn->gameObject(), "crystal", -70, -30, 56, 0.5f, 0.5f);
        g->_cristal = label(e, &btn->gameObject(), "Pending", "0", 0.5f, 0, 40, 44, 160, 60, 48,
                            palette::ink, HAlign::Left);
        g->_cristal->bold = true;
        btn->bind("Gorevler.GorevlerBasla", [g] { g->GorevlerBasla(); });
        g->_collectbtn = btn;
        g->_collectarea = collect;
        collect->setActive(false);

        GameObject* slash = node(e, c, "SlashArea", 1, 0.5f, -20 - 140, 0, 280, 160);
        Image* si = deco(slash, palette::ink.withAlpha(160), Image::Shape::Rounded, 30);
        si->border = palette::cream.withAlpha(90);
        si->borderWidth = 2;
        GameObject* st = fill(e, slash, "Text", 10);
        text(st, tr("quest.inProgress"), 36, palette::cream.withAlpha(170));
        g->_slasharea = slash;
    }
}

// ---- Daily gift ------------------------------------------------------------------------

void giftPicture(Engine& e, GameObject* o, float size) {
    auto part = [&](const char* name, float x, float y, float w, float h, Color c) {
        GameObject* p = node(e, o, name, 0.5f, 0.5f, x * size, y * size, w * size, h * size);
        deco(p, c, Image::Shape::Rounded, 8 * size / 100);
    };
    part("Box", 0, -0.12f, 0.8f, 0.6f, Color::hex(0xE0555A));
    part("Lid", 0, 0.22f, 0.9f, 0.2f, Color::hex(0xF07070));
    part("RibbonV", 0, -0.02f, 0.14f, 0.82f, palette::gold);
    part("RibbonH", 0, -0.12f, 0.8f, 0.1f, palette::gold);
    part("BowL", -0.14f, 0.38f, 0.24f, 0.16f, palette::gold);
    part("BowR", 0.14f, 0.38f, 0.24f, 0.16f, palette::gold);
}

}  // namespace

GameObject* buildGiftPanel(Engine& e, GameObject* canvas) {
    PanelShell p = buildModalPanel(e, canvas, "GiftPanel", tr("gift.title"), Color::hex(0xE0555A),
                                   PanelClose::Custom);
    auto* ctrl = p.root->addComponent<RewardUiController>();
    GameObject* rays = node(e, p.body, "Sunburst", 0.5f, 0.5f, 0, 160, 760, 760);
    Image* ri = deco(rays, palette::gold.withAlpha(60), Image::Shape::Rect, 0);
    ri->gradientTo = palette::gold.withAlpha(0);
    rays->addComponent<Animator>()->setController(oneState("Rays", AnimEffect::Spin, 12, 0));
    GameObject* rays2 = node(e, rays, "Rays", 0.5f, 0.5f, 0, 0, 760, 760);
    rays2->rect().rotation = 45;
    deco(rays2, palette::gold.withAlpha(45), Image::Shape::Rect, 0);
    ctrl->sunburst = rays;

    GameObject* fx = node(e, p.body, "Effects", 0.5f, 0.5f, 0, 160, 700, 700);
    auto* ps = fx->addComponent<ParticleSystem>();
    ps->rateOverTime = 40;
    ps->lifetime = 1.2f;
    ps->speed = 320;
    ps->size = 22;
    ps->color = palette::gold;
    ctrl->_effects = fx;

    GameObject* gift = node(e, p.body, "GiftFigure", 0.5f, 0.5f, 0, 160, 420, 420);
    image(gift, Color(0, 0, 0, 0), Image::Shape::Rect)->raycast = true;
    auto* tap = gift->addComponent<Button>();
    giftPicture(e, gift, 200);
    gift->rect().localScale = {1.5f, 1.5f};
    tap->bind("RewardUiController.lamaclicker", [ctrl] { ctrl->lamaclicker(); });
    ctrl->animatedGiftBox = gift;

    GameObject* rw = node(e, p.body, "Reward", 0.5f, 0.5f, 0, 160, 700, 200);
    Image* rb = deco(rw, palette::ink.withAlpha(210), Image::Shape::Rounded, 50);
    rb->border = palette::gold;
    rb->borderWidth = 4;
    buildIcon(e, rw, "coin", 110, 0, 120, 0, 0.5f);
    GameObject* rt = node(e, rw, "Amount", 0, 0.5f, 200 + 240, 0, 480, 140);
    ctrl->rewardText = text(rt, "$0", 80, palette::gold, HAlign::Left);
    ctrl->rewardText->bold = true;
    ctrl->rewardText->outline = palette::ink;
    ctrl->reward = rw;

    GameObject* congrats = node(e, p.body, "Congrats", 0.5f, 1, 0, -70, 900, 100);
    Text* ct = text(congrats, tr("gift.congrats"), 64, palette::gold);
    ct->bold = true;
    ct->outline = palette::ink;
    congrats->addComponent<Animator>()->setController(
        oneState("Congrats", AnimEffect::Pulse, 1, 0.05f));
    ctrl->congratsText = congrats;

    label(e, p.body, "Hint", tr("gift.tapToOpen"), 0.5f, 0, 0, 250, 880, 70, 44, palette::cream);
    GameObject* barObj = node(e, p.body, "LamaBar", 0.5f, 0, 0, 150, 760, 70);
    auto* bar = barObj->addComponent<Slider>();
    bar->background = Color::hex(0x4A3F7A);
    bar->fillColor = palette::gold;
    ctrl->_lama = bar;
    p.root->setActive(false);

    Button* close = p.close->getComponent<Button>();
    close->bind("GiftBox.HideRewardUI", [ctrl] { ctrl->Close(); });
    return p.root;
}

void buildGiftButton(Engine& e, GameObject* labBody, GameObject* panel) {
    GameObject* o = node(e, labBody, "GiftBox", 1, 1, -96, -110, 160, 190);
    Image* bg = image(o, palette::ink.withAlpha(220), Image::Shape::Rounded, 34);
    bg->border = palette::gold;
    bg->borderWidth = 4;
    auto* gb = o->addComponent<GiftBox>();
    auto* b = o->addComponent<Button>();
    gb->dailyRewardBtn = b;
    b->bind("GiftBox.GrabDailyReward", [gb] { gb->GrabDailyReward(); });
    GameObject* ready = node(e, o, "Ready", 0.5f, 0.5f, 0, 0, 190, 220);
    Image* ri = deco(ready, palette::gold.withAlpha(70), Image::Shape::Rounded, 44);
    ri->border = palette::gold;
    ri->borderWidth = 5;
    ready->addComponent<Animator>()->setController(
        oneState("GiftReady", AnimEffect::Pulse, 0.9f, 0.06f));
    gb->_ready = ready;
    GameObject* pic = node(e, o, "Picture", 0.5f, 1, 0, -62, 110, 110);
    giftPicture(e, pic, 110);
    GameObject* t = node(e, o, "Text", 0.5f, 0, 0, 34, 150, 50);
    gb->dailyRewardBtnText = text(t, "0", 36, palette::cream);
    gb->dailyRewardBtnText->bold = true;
    gb->rewardUI = panel;

    GameObject* hint = node(e, labBody, "GiftWait", 1, 1, -330, -110, 300, 150);
    Image* hi = deco(hint, palette::ink.withAlpha(230), Image::Shape::Rounded, 30);
    hi->border = palette::cream.withAlpha(160);
    hi->borderWidth = 3;
    GameObject* ht = fill(e, hint, "Text", 12);
    text(ht, tr("gift.wrapping"), 36, palette::cream);
    hint->setActive(false);
    gb->rewardtimer = hint;
}

namespace {

// ---- Skills and training ---------------------------------------------------------------

GameObject* popupShell(Engine& e, GameObject* canvas, const std::string& name, const Caption& title,
                       Color accent, GameObject** close) {
    GameObject* o = node(e, canvas, name, 0.5f, 0.5f, 0, 0, 900, 900);
    Image* bg = image(o, palette::panel, Image::Shape::Rounded, 44);
    bg->gradientTo = Color::hex(0x1E1840);
    bg->border = accent;
    bg->borderWidth = 4;
    GameObject* head = node(e, o, "TitleBar", 0.5f, 1, 0, -60, 900, 120);
    Image* hb = deco(head, accent, Image::Shape::Rounded, 44);
    hb->gradientTo =
        Color(static_cast<uint8_t>(accent.r * 0.6), static_cast<uint8_t>(accent.g * 0.6),
              static_cast<uint8_t>(accent.b * 0.6));
    GameObject* t = node(e, head, "Caption", 0.5f, 0.5f, 0, 0, 640, 100);
    Text* tt = text(t, title, 52, palette::cream);
    tt->bold = true;
    tt->outline = palette::ink;
    Button* x = buildCloseButton(e, o, topRight.offset(-80, -60).size(100, 100));
    *close = &x->gameObject();
    o->setActive(false);
    return o;
}

void buildSkillPopups(Engine& e, GameObject* canvas, GameObject** skill, GameObject** diamond) {
    GameObject* close = nullptr;
    GameObject* s = popupShell(e, canvas, "SkillOpenUi", tr("skill.title"), palette::sky, &close);
    auto* ui = s->addComponent<SkillOpenUi>();
    ui->_title = label(e, s, "Title", "", 0.5f, 1, 0, -190, 820, 80, 56, palette::gold);
    ui->_title->bold = true;
    ui->_subtitle = label(e, s, "Subtitle", "", 0.5f, 1, 0, -300, 820, 120, 40, palette::cream);
    GameObject* box = node(e, s, "UnlockButton", 0.5f, 0.5f, 0, -20, 420, 150);
    Image* bi = deco(box, Color::hex(0x6A6A80), Image::Shape::Rounded, 30);
    bi->border = palette::cream.withAlpha(120);
    bi->borderWidth = 3;
    ui->_buttontext = text(fill(e, box, "Text", 8), tr("skill.unlock"), 48, palette::cream);
    ui->_buttontext->bold = true;
    ui->_skillpointarea =
        label(e, s, "SkillPoint", "", 0.5f, 0.5f, 0, -150, 820, 60, 40, palette::mint);
    ui->_bottomtextText =
        label(e, s, "Bottom", "", 0.5f, 0, 0, 110, 820, 140, 36, palette::cream.withAlpha(200));
    close->getComponent<Button>()->bind("SkillOpenUi.CekildiFalse", [ui] { ui->CekildiFalse(); });
    *skill = s;

    GameObject* d = popupShell(e, canvas, "SkillOpenKristal", tr("skill.diamondTitle"),
                               Color::hex(0xB36AE2), &close);
    auto* k = d->addComponent<SkillOpenKristal>();
    k->_subtitle = label(e, d, "Subtitle", "", 0.5f, 1, 0, -230, 820, 140, 44, palette::cream);
    k->_yesil = buildIcon(e, d, "diamondGreen", 0, -20, 260);
    k->_mavi = buildIcon(e, d, "diamondBlue", 0, -20, 260);
    k->_mor = buildIcon(e, d, "diamondPurple", 0, -20, 260);
    label(e, d, "Need", tr("skill.diamondNeed"), 0.5f, 0, 0, 120, 820, 100, 36,
          palette::cream.withAlpha(200));
    close->getComponent<Button>()->bind("SkillOpenKristal.CekildiFalse",
                                        [k] { k->CekildiFalse(); });
    *diamond = d;
}

void buildSkills(Engine& e, GameObject* page, const RewardContent& content, GameObject* skillPopup,
                 GameObject* diamondPopup) {
    GameObject* head = node(e, page, "SkillPoints", 0.5f, 1, 0, -70, 700, 110);
    Image* hb = deco(head, palette::ink.withAlpha(210), Image::Shape::Rounded, 55);
    hb->border = palette::mint;
    hb->borderWidth = 3;
    label(e, head, "Caption", tr("skill.points"), 0, 0.5f, 40 + 200, 0, 400, 80, 44, palette::cream,
          HAlign::Left);
    GameObject* v = node(e, head, "Value", 1, 0.5f, -40 - 100, 0, 200, 80);
    auto* sp = v->addComponent<SkillPointUi>();
    sp->_text = text(v, "0", 56, palette::mint, HAlign::Right);
    sp->_text->bold = true;

    for (size_t i = 0; i < content.skills.size(); ++i) {
        const SkillEntry& s = content.skills[i];
        const float x = -316 + 316 * static_cast<float>(i % 3);
        const float y = -210 - 184 * static_cast<float>(i / 3);
        GameObject* o = node(e, page, "Skill" + std::to_string(i + 1), 0.5f, 1, x, y, 300, 170);
        Color edge = !s.diamond     ? palette::sky
                     : (i + 1) == 3 ? Color::hex(0x4CD964)
                     : (i + 1) == 8 ? Color::hex(0x4A90E2)
                                    : Color::hex(0xB36AE2);
        Image* bg = image(o, palette::dusk, Image::Shape::Rounded, 28);
        bg->gradientTo = palette::panel;
        bg->border = edge;
        bg->borderWidth = 4;
        auto* b = o->addComponent<Button>();
        auto* item = o->addComponent<SkillListButton>();
        item->number = static_cast<int32_t>(i + 1);
        item->title = s.title;
        item->subtitle = s.subtitle;
        item->active = s.active;
        item->diamond = s.diamond;
        item->skillPopup = skillPopup;
        item->diamondPopup = diamondPopup;
        b->bind("SkillListButton.Open", [item] { item->Open(); });
        const char* icon = !s.diamond     ? "star"
                           : (i + 1) == 3 ? "diamondGreen"
                           : (i + 1) == 8 ? "diamondBlue"
                                          : "diamondPurple";
        buildIcon(e, o, icon, 0, 44, 56);
        Text* t = label(e, o, "Title", s.title, 0.5f, 0, 0, 50, 290, 92, 36, palette::cream);
        t->bold = true;
    }
}

void buildTraining(Engine& e, GameObject* page) {
    struct Course {
        const char* skill;
        const char* title;
    };
    const Course courses[] = {{"GameDevSkill", "Game Develop"},
                              {"DesignSkill", "Design"},
                              {"MarketingSkill", "Marketing"}};
    for (int i = 0; i < 3; ++i) {
        GameObject* c =
            card(e, page, std::string("Training") + std::to_string(i + 1), i, 240, palette::mint);
        c->rect().anchoredPosition.y -= 20;
        auto* g = c->addComponent<GameDevEgitimButton>();
        g->SkillName = courses[i].skill;
        g->Baslik = courses[i].title;
        buildIcon(e, c, "blueprint", 90, 0, 120, 0, 0.5f);
        g->Tittle = label(e, c, "Tittle", "", 0, 1, 190 + 300, -72, 600, 112, 44, palette::gold,
                          HAlign::Left);
        g->Tittle->bold = true;
        g->Skill =
            label(e, c, "Skill", "", 0, 0, 190 + 300, 50, 600, 60, 40, palette::mint, HAlign::Left);
        GameObject* pr = node(e, c, "PriceBox", 1, 0.5f, -30 - 110, 0, 220, 110);
        Image* pb = deco(pr, palette::ink.withAlpha(200), Image::Shape::Rounded, 30);
        pb->border = palette::gold.withAlpha(160);
        pb->borderWidth = 3;
        g->Price = text(fill(e, pr, "Price", 8), "$0", 44, palette::gold);
        g->Price->bold = true;
    }
    label(e, page, "Note", tr("training.note"), 0.5f, 0, 0, 90, 900, 120, 40,
          palette::cream.withAlpha(190));
}

struct Shortcut {
    const char* name;
    const char* caption;  // table key
    const char* icon;
    void (BottomButtons::*open)();
    bool gift;
    Color colour;
};

void buildShortcuts(Engine& e, GameObject* parent, const std::vector<Shortcut>& links, float top,
                    bool fromEshop) {
    for (size_t i = 0; i < links.size(); ++i) {
        const Shortcut& s = links[i];
        const float x = i % 2 == 0 ? -225 : 225;
        const float y = top - 90 - 200 * static_cast<float>(i / 2);
        GameObject* o = node(e, parent, s.name, 0.5f, 1, x, y, 420, 170);
        Image* bg = image(o, palette::dusk, Image::Shape::Rounded, 34);
        bg->gradientTo = palette::panel;
        bg->border = s.colour;
        bg->borderWidth = 4;
        auto* b = o->addComponent<Button>();
        auto* link = o->addComponent<PanelLink>();
        link->open = s.open;
        link->gift = s.gift;
        link->fromEshop = fromEshop;
        b->bind(std::string("PanelLink.") + s.name, [link] { link->Open(); });
        buildIcon(e, o, s.icon, 80, 0, 90, 0, 0.5f);
        label(e, o, "Text", tr(s.caption), 0, 0.5f, 140 + 135, 0, 270, 150, 38, palette::cream,
              HAlign::Left);
    }
}

const std::vector<Shortcut>& freeSources() {
    static const std::vector<Shortcut> all = {
        {"DailyGift", "gift.title", "scroll", nullptr, true, Color::hex(0xE0555A)},
        {"ChestShop", "link.chestShop", "chest", &BottomButtons::ShopOpen, false, palette::gold},
        {"Quests", "link.quests", "scroll", &BottomButtons::Gorevler, false, Color::hex(0x8C6BD8)},
        {"PowerUps", "link.powerUps", "bolt", &BottomButtons::pusitems, false, palette::sky},
    };
    return all;
}

}  // namespace

void registerRewardResources(Engine& e) {
    auto burst = [](Engine& en, GameObject* parent, const char* name, Color c, float life) {
        GameObject* o = en.createObject(name, parent);
        o->rect().sizeDelta = {260, 260};
        auto* ps = o->addComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->lifetime = life;
        ps->speed = 260;
        ps->size = 20;
        ps->color = c;
        ps->burst(24);
        o->addComponent<DestroyAfter>()->seconds = life + 0.2f;
        return o;
    };
    e.registerResource("Effect/cristalearn", [burst](Engine& en, GameObject* parent) {
        return burst(en, parent, "cristalearn", palette::sky, 0.9f);
    });
    e.registerResource("Effect/EarnedLama", [burst](Engine& en, GameObject* parent) {
        return burst(en, parent, "EarnedLama", palette::gold, 1.4f);
    });
}

void buildBoostScreens(Engine& e, const BoostScreens& s, const RewardContent& content) {
    // The doublers end on time whatever screen is open.
    e.createObject("PowerUpTimers")->addComponent<PowerUpTimers>();
    buildPowerUps(e, s.powerUps, content);
    buildChestScreen(e, s.chests);
    buildChestShop(e, s.shopper, content);
    buildQuests(e, s.quests, content);

    GameObject* skillPopup = nullptr;
    GameObject* diamondPopup = nullptr;
    buildSkillPopups(e, s.canvas, &skillPopup, &diamondPopup);
    buildSkills(e, s.marketPages[0], content, skillPopup, diamondPopup);
    buildTraining(e, s.marketPages[1]);
    buildShortcuts(e, s.marketPages[2], freeSources(), 0, false);
    static const std::vector<Shortcut> shops = {
        {"IdleShop", "link.idleShop", "coin", &BottomButtons::idleearners, false, palette::gold},
        {"TapShop", "link.tapShop", "tap", &BottomButtons::clickerearners, false, palette::coral},
        {"Blueprints", "link.blueprints", "blueprint", &BottomButtons::BuyBluePrintPage, false,
         palette::sky},
        {"SellGoods", "link.sellItems", "sell", &BottomButtons::SellitemPage, false, palette::mint},
    };
    buildShortcuts(e, s.marketPages[3], shops, 0, false);

    label(e, s.sell, "Note", tr("sell.note"), 0.5f, 1, 0, -130, 860, 200, 40, palette::cream);
    static const std::vector<Shortcut> craft = {
        {"Blueprints", "link.blueprints", "blueprint", &BottomButtons::BuyBluePrintPage, false,
         palette::sky},
        {"Market", "link.market", "bag", &BottomButtons::itemShop, false, Color::hex(0xE8A04A)},
    };
    buildShortcuts(e, s.sell, craft, -260, false);
}

void buildEshopLinks(Engine& e, GameObject* eshop) {
    label(e, eshop, "FreeTitle", tr("eshop.freeTitle"), 0.5f, 1, 0, -820, 900, 70, 44,
          palette::gold)
        ->bold = true;
    buildShortcuts(e, eshop, freeSources(), -870, true);
}

}  // namespace qm
