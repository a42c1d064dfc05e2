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

// Space between two cards of a list, in the same units as their heights.
constexpr float kCardGap = 12;

// A card of a list filling its parent's width, row i from the top.
GameObject* card(Engine& e, GameObject* parent, const std::string& name, int i, float height,
                 Color edge) {
    // Offsets place a part's centre and y grows upwards, so half the height comes off first. At
    // height 228, card 0 has its centre 114 below the top and card 1 at 114 + 240 = 354, which
    // leaves the 12-unit gap.
    GameObject* c = node(e, parent, name,
                         top.offset(0, -(height / 2 + i * (height + kCardGap))).size(932, height));
    cardFrame(c, edge.withAlpha(200));
    return c;
}

// Relies on the button having a child called "Text" with a Text component, as the ones from
// button() do; neither lookup is tested for null.
Text* captionOf(Button* b) {
    return b->gameObject().findChild("Text")->getComponent<Text>();
}

// The screens' large buttons: a gradient to a darker shade inside a cream edge, dark words.
Button* bigButton(Engine& e, GameObject* parent, const std::string& name, const Caption& s,
                  const Place& at, Color c) {
    // The builder's own look is overwritten afterwards. A caller that wants other words, as the
    // power-up card does, has to change them after this returns.
    Button* b = button(e, parent, name, s, at, c);
    Image* img = b->gameObject().getComponent<Image>();
    img->gradientTo = shade(c, 0.7);
    edged(img, palette::cream.withAlpha(180), 3);
    Text* t = captionOf(b);
    t->fontSize = 40;
    t->color = palette::ink;
    return b;
}

// A price button: caption above, crystal icon and amount below.
Button* crystalButton(Engine& e, GameObject* parent, const std::string& name,
                      const Caption& caption, const Place& at, Text** price) {
    // The inside is laid out from the button's width. At 200 wide the caption gets 188, the
    // crystal's centre lies 40 left of the middle and the amount gets 90; at 300 wide these are
    // 288, 90 and 190.
    const float w = at.w;
    // The button's own text stays empty, because caption and amount are two separate labels on its
    // face. The amount's label is handed back through price, which must point to a valid slot.
    Button* b = bigButton(e, parent, name, "", at, palette::skyDeep);
    GameObject* face = &b->gameObject();
    label(e, face, "Caption", caption, top.offset(0, -36).size(w - 12, 50),
          TextStyle{36, palette::cream});
    buildIcon(e, face, "crystal", center.offset(-w / 2 + 60, -28).size(56));
    *price = label(e, face, "Price", "0", bottom.offset(36, 40).size(w - 110, 56),
                   TextStyle{44, palette::cream, HAlign::Left, true});
    return b;
}

// ---- Power-ups -------------------------------------------------------------------------

const char* powerUpIcon(const std::string& kind) {
    // The last line catches whatever is not named above it, and that is how "order" gets its
    // scroll.
    if (kind == "idle") return "coin";
    if (kind == "office") return "office";
    if (kind == "tap") return "tap";
    if (kind == "level") return "star";
    return "scroll";
}

// Colours go by position in the list, not by kind. There is no range test, so i must stay below
// kPowerUpKinds and the content may list no more power-ups than that.
Color powerUpColour(int i) {
    const Color c[kPowerUpKinds] = {palette::gold, palette::sky, palette::coral, palette::purple,
                                    palette::mint};
    return c[i];
}

// Gives each power-up entry a card with a PowerUpStore on it, then fills the store's fields with
// the card's widgets. The store gets its kind and price before its buttons are bound, and the
// click handlers call back into the same store.
void buildPowerUps(Engine& e, GameObject* body, const RewardContent& content) {
    for (size_t i = 0; i < content.powerUps.size(); ++i) {
        const PowerUpEntry& p = content.powerUps[i];
        const int k = static_cast<int>(i);
        GameObject* c = card(e, body, "PowerUp" + std::to_string(i + 1), k, 228, powerUpColour(k));
        auto* store = c->addComponent<PowerUpStore>();
        // One flag per kind, chosen by exact text. A kind that matches none of the five leaves
        // them all false.
        store->DoubleidleEarnings = p.kind == "idle";
        store->DoubleOfficeEarnings = p.kind == "office";
        store->DoubleClickers = p.kind == "tap";
        store->DoubleLevel = p.kind == "level";
        store->DoubleOrderEarnings = p.kind == "order";
        store->Cristal = p.price;

        // The frame round a running power-up. It is built with its pulse already set and then
        // switched off, so whoever holds _usingeffect needs only to activate it.
        GameObject* glow = fill(e, c, "UsingEffect", -4);
        edged(drawn(glow, powerUpColour(k).withAlpha(60), Image::Shape::Rounded, 34),
              powerUpColour(k), 6);
        glow->addComponent<Animator>()->setController(
            oneState("PowerUpRunning", AnimEffect::Pulse, 1.2f, 0.015f));
        glow->setActive(false);
        store->_usingeffect = glow;

        // The words stand in a column from the card's left edge (30) or beside the icon (120).
        buildIcon(e, c, powerUpIcon(p.kind), topLeft.offset(66, -50).size(76));
        label(e, c, "Title", trOr("boost." + p.kind, p.title),
              topLeft.offset(120 + 170, -50).size(340, 64),
              TextStyle{48, powerUpColour(k), HAlign::Left, true});
        label(e, c, "Subtitle", trOr("boost." + p.kind + "Line", p.subtitle),
              topLeft.offset(30 + 235, -112).size(470, 50),
              TextStyle{36, palette::cream.withAlpha(220), HAlign::Left});
        Text* minutes = label(e, c, "Duration", tr("boost.minutes", {"2"}),
                              bottomLeft.offset(30 + 120, 44).size(240, 50),
                              TextStyle{36, palette::mint, HAlign::Left});
        // A reference to the pointer field, so the assignment below writes into the store itself.
        // The slot goes by position while the flags above go by kind; the two agree only while the
        // content lists idle, office, tap, level and order in that order.
        Text*& slot = k == 0   ? store->idlemax
                      : k == 1 ? store->officemax
                      : k == 2 ? store->clickmax
                      : k == 3 ? store->levelmax
                               : store->ordermax;
        slot = minutes;
        label(e, c, "OwnedLabel", tr("boost.owned"), bottomLeft.offset(270 + 80, 44).size(160, 50),
              TextStyle{36, palette::cream, HAlign::Left});
        store->_activepower =
            label(e, c, "Owned", "0", bottomLeft.offset(435 + 35, 44).size(70, 50),
                  TextStyle{40, palette::gold, HAlign::Left, true});

        // The sums read as distance from the card's right edge plus half the width. This button
        // covers 260 to 460 from that edge and the use button 20 to 250, leaving 10 between them.
        Button* buy = crystalButton(e, c, "BuyButton", tr("shop.buy"),
                                    right.offset(-260 - 100, 0).size(200, 150), &store->_cristal);
        buy->bind("PowerUpStore.SatinAl", [store] { store->SatinAl(); });
        Button* use = bigButton(e, c, "UseButton", tr("boost.noPower"),
                                right.offset(-20 - 115, 0).size(230, 150), palette::mint);
        store->_useBtn = use;
        // The store keeps the caption as well as the button, so it can change the words without
        // looking them up again. The colours below replace the dark words bigButton has just set.
        store->_usingText = captionOf(use);
        store->_usingText->fontSize = 36;
        store->_usingText->color = palette::cream;
        store->_usingText->outline = palette::ink;
        use->bind("PowerUpStore.UsePower", [store] { store->UsePower(); });
    }
}

// ---- Chests ----------------------------------------------------------------------------

std::shared_ptr<AnimatorController> chestStates() {
    // Both chests use these two states: a short shake named Opening and a slower bounce named
    // Idle. The names are part of the contract with whatever plays them, so rename them in both
    // places.
    return controller("Chest", {{"Opening", 0.35f, true, AnimEffect::Shake, 0.12f, "acildimi"},
                                {"Idle", 1.4f, true, AnimEffect::Bounce, 0.08f, ""}});
}

GameObject* rewardLine(Engine& e, GameObject* parent, const std::string& name,
                       const std::string& icon, const Caption& what, Color c, Text** amount) {
    // Every line of a chest is built at this same spot, so two active at once would cover each
    // other.
    GameObject* o = node(e, parent, name, bottom.offset(0, 330).size(760, 170));
    edged(drawn(o, palette::ink.withAlpha(200), Image::Shape::Rounded, 40), c, 4);
    buildIcon(e, o, icon, left.offset(100, 0).size(110));
    *amount = label(e, o, "Amount", "0", left.offset(200 + 130, 20).size(260, 80),
                    TextStyle{64, c, HAlign::Left, true});
    label(e, o, "What", what, left.offset(200 + 260, -44).size(520, 50),
          TextStyle{36, palette::cream, HAlign::Left});
    // Hidden from the start; the caller keeps the returned object to show the line later, and
    // amount for the number on it.
    o->setActive(false);
    return o;
}

// The chest, its hint and its hidden reward lines; returns the chest's button.
Button* chestFace(Engine& e, GameObject* root, const Caption& title, const char* icon, Color c,
                  Animator** anim, AudioSource** sound) {
    label(e, root, "Title", title, top.offset(0, -60).size(800, 80),
          TextStyle{60, c, HAlign::Center, true})
        ->outline = palette::ink;
    label(e, root, "Hint", tr("chest.tapToOpen"), top.offset(0, -140).size(800, 60),
          TextStyle{40, palette::cream.withAlpha(200)});
    GameObject* glow = node(e, root, "Glow", center.offset(0, 120).size(560));
    drawn(glow, c.withAlpha(50), Image::Shape::Circle);
    glow->addComponent<Animator>()->setController(
        oneState("ChestGlow", AnimEffect::Pulse, 2, 0.05f));
    GameObject* chest = node(e, root, "Chest", center.offset(0, 120).size(460, 420));
    // Fully transparent, but it takes taps: it gives the button a touch area of 460 by 420, larger
    // than the 400-unit icon drawn on it.
    Image* hit = image(chest, Color(0, 0, 0, 0), Image::Shape::Rect);
    hit->raycast = true;
    auto* b = chest->addComponent<Button>();
    buildIcon(e, chest, icon, center.size(400));
    *anim = chest->addComponent<Animator>();
    (*anim)->setController(chestStates());
    *sound = chest->addComponent<AudioSource>();
    (*sound)->clip = AudioClip{"KutuAciliyor"};
    // The animator and the sound have gone out through the two pointers, straight into fields of
    // the opening component, so only the button is left to return.
    return b;
}

// Builds both chests on top of each other in the same body and gives the pair to
// HangiChestAciliyor. The basic one is left active and the legend one switched off, so a screen
// opened before any choice shows a single chest.
void buildChestScreen(Engine& e, const PanelShell& p) {
    auto* which = p.body->addComponent<HangiChestAciliyor>();

    GameObject* basic = fill(e, p.body, "BasicChest");
    auto* bco = basic->addComponent<BasicChestOpening>();
    // Fills _anim and _aciliyorsesi as a side effect, so the component has its animation and sound
    // before the click is bound below.
    Button* bb = chestFace(e, basic, tr("chest.basic"), "chest", palette::gold, &bco->_anim,
                           &bco->_aciliyorsesi);
    bco->_chest = bb;
    bb->bind("BasicChestOpening.OpenChest", [bco] { bco->OpenChest(); });
    bco->yesilozobj = rewardLine(e, basic, "GreenReward", "diamondGreen", tr("chest.greenDiamond"),
                                 palette::gemGreen, &bco->yesilozkac);
    bco->paraobj =
        rewardLine(e, basic, "CashReward", "coin", tr("chest.cash"), palette::gold, &bco->parakac);
    bco->cristalobj = rewardLine(e, basic, "CrystalReward", "crystal", tr("chest.crystals"),
                                 palette::sky, &bco->cristalkac);
    // Both chests are handed the panel's one close button, so what one of them does to it also
    // holds for the other.
    bco->closebutton = p.close;

    GameObject* legend = fill(e, p.body, "LegendChest");
    auto* lco = legend->addComponent<LegendChestOpening>();
    Button* lb = chestFace(e, legend, tr("chest.legend"), "chestLegend", palette::lilac,
                           &lco->_anim, &lco->_aciliyorsesi);
    lco->_chest = lb;
    lb->bind("LegendChestOpening.OpenChest", [lco] { lco->OpenChest(); });
    lco->yesilozobj = rewardLine(e, legend, "GreenReward", "diamondGreen",
                                 tr("chest.greenDiamonds"), palette::gemGreen, &lco->yesilozkac);
    lco->maviozobj = rewardLine(e, legend, "BlueReward", "diamondBlue", tr("chest.blueDiamonds"),
                                palette::gemBlue, &lco->maviozkac);
    lco->cristalobj = rewardLine(e, legend, "CrystalReward", "crystal", tr("chest.crystals"),
                                 palette::sky, &lco->cristalkac);
    lco->morozobj = rewardLine(e, legend, "PurpleReward", "diamondPurple",
                               tr("chest.purpleDiamond"), palette::gemPurple, &lco->morozkac);
    lco->closebutton = p.close;
    // Switched off only after its parts are built and bound.
    legend->setActive(false);

    which->basicchest = basic;
    which->legendchest = legend;
    // Closing the screen re-arms the chest that was shown.
    p.close->getComponent<Button>()->bind(
        "BasicChestOpening.Kapat",
        [bco = Handle<BasicChestOpening>(bco), lco = Handle<LegendChestOpening>(lco)] {
            // The handles are tested because the button does not sit under either chest.
            // activeInHierarchy also looks at the parents: were the panel switched off before this
            // handler runs, both tests would fail and neither chest would be re-armed.
            if (bco && bco->gameObject().activeInHierarchy()) bco->Kapat();
            if (lco && lco->gameObject().activeInHierarchy()) lco->Kapat();
        });
}

// One price of the chest shop: what it is, what it holds, its buy button and the note
// shown for a moment after buying.
struct ChestOffer {
    const char* name;
    Caption title;
    const char* icon;
    Caption contents;
    // Printed on the button. ChestShop receives its own copy of the amount, so both must come from
    // the same content value.
    int32_t price;
    Color colour;
};

// Builds one offer and writes its button, note and note animator through the last three pointers.
// They point at fields of ChestShop, which are unset until this returns.
void chestOffer(Engine& e, GameObject* shop, int i, const ChestOffer& c, Button** buy,
                GameObject** done, Animator** anim) {
    GameObject* o = card(e, shop, c.name, i, 470, c.colour);
    buildIcon(e, o, c.icon, left.offset(160, 30).size(240));
    // The words beside the picture, from 320 off the card's left edge.
    label(e, o, "Title", c.title, topLeft.offset(320 + 290, -60).size(580, 70),
          TextStyle{52, c.colour, HAlign::Left, true});
    label(e, o, "Contents", c.contents, topLeft.offset(320 + 290, -170).size(580, 130),
          TextStyle{36, palette::cream, HAlign::Left})
        ->valign = VAlign::Top;
    // Kept just long enough to replace the "0" that crystalButton writes; nothing here changes the
    // price afterwards.
    Text* priceText = nullptr;
    *buy = crystalButton(e, o, "BuyButton", tr("shop.buy"),
                         bottomRight.offset(-40 - 150, 40 + 75).size(300, 150), &priceText);
    priceText->text = std::to_string(c.price);
    // The note covers 200 to 480 from the card's left edge and the button 592 to 892 on a card 932
    // wide, so the two stay clear of each other on the same line.
    GameObject* ok = node(e, o, "Purchased", bottomLeft.offset(200 + 140, 40 + 60).size(280, 100));
    Text* okText = text(ok, tr("chest.purchased"), 48, palette::mint, HAlign::Left);
    okText->bold = true;
    okText->outline = palette::ink;
    *anim = ok->addComponent<Animator>();
    (*anim)->setController(oneState("Purchased", AnimEffect::Fade, 2.5f, 0, false));
    // The note starts hidden with its fade already set; done gives the shop the object to show and
    // anim the animator on it.
    ok->setActive(false);
    *done = ok;
}

void buildChestShop(Engine& e, GameObject* body, const RewardContent& content) {
    GameObject* bar = node(e, body, "KristalBarlar", top.offset(0, -60).size(932, 120));
    auto* kb = bar->addComponent<KristalBarlar>();
    // Builds one gem counter and returns its number's label. It captures by reference, which holds
    // because it is used only within this function. The three counters are 280 wide and 310 apart,
    // so together they span 900 of the bar's 932 units.
    auto gem = [&](const char* name, const char* icon, float x, Color c) {
        GameObject* o = node(e, bar, name, center.offset(x, 0).size(280, 104));
        edged(drawn(o, palette::ink.withAlpha(215), Image::Shape::Rounded, 52), c, 3);
        buildIcon(e, o, icon, left.offset(56, 0).size(80));
        return label(e, o, "Value", "0", left.offset(110 + 75, 0).size(150, 80),
                     TextStyle{48, palette::cream, HAlign::Left, true});
    };
    kb->_yesil = gem("Green", "diamondGreen", -310, palette::gemGreen);
    kb->_mavi = gem("Blue", "diamondBlue", 0, palette::gemBlue);
    kb->_mor = gem("Purple", "diamondPurple", 310, palette::gemPurple);

    // The offset is the top margin of 140 plus half the height of 1000. Two cards of 470 with
    // their gap need 952, so a third offer would not fit.
    GameObject* shopObj = node(e, body, "ChestShop", top.offset(0, -140 - 500).size(932, 1000));
    auto* shop = shopObj->addComponent<ChestShop>();
    // These and the two offers below read the same content fields, which keeps the price held by
    // the shop equal to the one on the button.
    shop->fiyatNormal = content.basicChestPrice;
    shop->fiyatLegend = content.legendChestPrice;
    chestOffer(e, shopObj, 0,
               {"BasicOffer", tr("chest.basic"), "chest", tr("chest.basicContents"),
                content.basicChestPrice, palette::gold},
               &shop->bsc, &shop->_basicpurchased, &shop->_basicpurchasedAnim);
    chestOffer(e, shopObj, 1,
               {"LegendOffer", tr("chest.legend"), "chestLegend", tr("chest.legendContents"),
                content.legendChestPrice, palette::lilac},
               &shop->lgnd, &shop->_legendpurchased, &shop->_legendpurchasedAnim);
    // Has to follow the two chestOffer calls: they fill bsc and lgnd, which are dereferenced here.
    shop->bsc->bind("ChestShop.BuyNormal", [shop] { shop->BuyNormal(); });
    shop->lgnd->bind("ChestShop.BuyLegend", [shop] { shop->BuyLegend(); });
    label(e, body, "Hint", tr("chest.shopHint"), bottom.offset(0, 50).size(900, 100),
          TextStyle{36, palette::cream.withAlpha(200)});
}

// ---- Missions --------------------------------------------------------------------------

void buildQuests(Engine& e, GameObject* body, const RewardContent& content) {
    // One card per mission, each with its own Gorevler component that gets the goal's name, reward
    // and step from the content and the labels it has to keep up to date.
    for (size_t i = 0; i < content.missions.size(); ++i) {
        const MissionEntry& m = content.missions[i];
        GameObject* c = card(e, body, "Gorev" + std::to_string(i + 1), static_cast<int>(i), 228,
                             palette::violet);
        auto* g = c->addComponent<Gorevler>();
        g->Gorevismi = m.name;
        // The flags come from exact names, among them "ofis" and "hero". Another name would leave
        // all five false, so a new mission needs a flag here as well as an entry in the content.
        g->_idle = m.name == "idle";
        g->_clicker = m.name == "clicker";
        g->_level = m.name == "level";
        g->_herobuild = m.name == "hero";
        g->_ofisac = m.name == "ofis";
        g->OdulCristal = m.reward;
        g->MaxKac = m.step;

        // The words from 30 off the card's left edge, the reward beside its crystal.
        label(e, c, "Title", trOr("quest." + m.name, m.title),
              topLeft.offset(30 + 270, -50).size(540, 64),
              TextStyle{44, palette::cream, HAlign::Left, true});
        g->_Suan = label(e, c, "Progress", "0/0", left.offset(30 + 150, -10).size(300, 56),
                         TextStyle{44, palette::gold, HAlign::Left, true});
        buildIcon(e, c, "crystal", bottomLeft.offset(60, 50).size(50));
        label(e, c, "Reward", tr("quest.perGoal", {std::to_string(m.reward)}),
              bottomLeft.offset(100 + 180, 50).size(360, 50),
              TextStyle{36, palette::sky, HAlign::Left});

        // This area and SlashArea below share the right end of the card, so they are meant to take
        // turns. Collect starts hidden and the in-progress box visible.
        GameObject* collect = node(e, c, "CollectArea", right.offset(-20 - 140, 0).size(280, 170));
        Button* btn =
            bigButton(e, collect, "CollectButton", "", center.size(280, 160), palette::mint);
        // The button's own text is empty; caption, crystal and amount are laid on its face as
        // separate parts, so the amount can change alone.
        GameObject* face = &btn->gameObject();
        label(e, face, "Caption", tr("quest.collect"), top.offset(0, -38).size(260, 50),
              TextStyle{36, palette::ink, HAlign::Center, true});
        buildIcon(e, face, "crystal", center.offset(-70, -30).size(56));
        g->_cristal = label(e, face, "Pending", "0", bottom.offset(40, 44).size(160, 60),
                            TextStyle{48, palette::ink, HAlign::Left, true});
        btn->bind("Gorevler.GorevlerBasla", [g] { g->GorevlerBasla(); });
        g->_collectbtn = btn;
        // The whole area is kept next to the button, so showing or hiding it takes the button and
        // its labels along.
        g->_collectarea = collect;
        collect->setActive(false);

        GameObject* slash = node(e, c, "SlashArea", right.offset(-20 - 140, 0).size(280, 160));
        edged(drawn(slash, palette::ink.withAlpha(160), Image::Shape::Rounded, 30),
              palette::cream.withAlpha(90), 2);
        text(fill(e, slash, "Text", 10), tr("quest.inProgress"), 36, palette::cream.withAlpha(170));
        g->_slasharea = slash;
    }
}

// ---- Daily gift ------------------------------------------------------------------------

// The gift box drawn in o, size units across.
void giftPicture(Engine& e, GameObject* o, float size) {
    // Positions and sizes are fractions of the picture's size, and the corner radius scales too.
    // At size 200 the lid is 180 by 40, centred 44 above the middle, with a radius of 16; at size
    // 110 it is 99 by 24.2 with a radius of 8.8.
    auto part = [&](const char* name, float x, float y, float w, float h, Color c) {
        GameObject* p =
            node(e, o, name, center.offset(x * size, y * size).size(w * size, h * size));
        drawn(p, c, Image::Shape::Rounded, 8 * size / 100);
    };
    part("Box", 0, -0.12f, 0.8f, 0.6f, palette::giftRed);
    part("Lid", 0, 0.22f, 0.9f, 0.2f, palette::giftLid);
    part("RibbonV", 0, -0.02f, 0.14f, 0.82f, palette::gold);
    part("RibbonH", 0, -0.12f, 0.8f, 0.1f, palette::gold);
    part("BowL", -0.14f, 0.38f, 0.24f, 0.16f, palette::gold);
    part("BowR", 0.14f, 0.38f, 0.24f, 0.16f, palette::gold);
}

}  // namespace

// Builds the popup in which the daily gift is tapped open and returns its root, hidden. The caller
// passes that root on to buildGiftButton. RewardUiController sits on the root and receives each
// part it has to drive; both the gift and the close button call into it.
GameObject* buildGiftPanel(Engine& e, GameObject* canvas) {
    PanelShell p = buildModalPanel(e, canvas, "GiftPanel", tr("gift.title"), palette::giftRed,
                                   PanelClose::Custom);
    auto* ctrl = p.root->addComponent<RewardUiController>();
    GameObject* rays = node(e, p.body, "Sunburst", center.offset(0, 160).size(760));
    drawn(rays, palette::gold.withAlpha(60), Image::Shape::Rect, 0)->gradientTo =
        palette::gold.withAlpha(0);
    rays->addComponent<Animator>()->setController(oneState("Rays", AnimEffect::Spin, 12, 0));
    // A second square turned by 45 degrees makes an eight-pointed star with the first. As a child
    // it follows the parent's spin, so one animator turns both.
    GameObject* rays2 = node(e, rays, "Rays", center.size(760));
    rays2->rect().rotation = 45;
    drawn(rays2, palette::gold.withAlpha(45), Image::Shape::Rect, 0);
    ctrl->sunburst = rays;

    // Effects, gift and reward share the centre point (0, 160), the rays' centre too. They are
    // separate objects so the controller can show and hide them independently.
    GameObject* fx = node(e, p.body, "Effects", center.offset(0, 160).size(700));
    auto* ps = fx->addComponent<ParticleSystem>();
    ps->rateOverTime = 40;
    ps->lifetime = 1.2f;
    ps->speed = 320;
    ps->size = 22;
    ps->color = palette::gold;
    ctrl->_effects = fx;

    GameObject* gift = node(e, p.body, "GiftFigure", center.offset(0, 160).size(420));
    // An invisible area that takes the taps, so gaps between the drawn parts of the gift count as
    // hits too.
    image(gift, Color(0, 0, 0, 0), Image::Shape::Rect)->raycast = true;
    auto* tap = gift->addComponent<Button>();
    giftPicture(e, gift, 200);
    // The scale applies to the tap area as well as the picture: 420 units become 630 and the
    // 200-unit drawing becomes 300.
    gift->rect().localScale = {1.5f, 1.5f};
    tap->bind("RewardUiController.lamaclicker", [ctrl] { ctrl->lamaclicker(); });
    ctrl->animatedGiftBox = gift;

    GameObject* rw = node(e, p.body, "Reward", center.offset(0, 160).size(700, 200));
    edged(drawn(rw, palette::ink.withAlpha(210), Image::Shape::Rounded, 50), palette::gold, 4);
    buildIcon(e, rw, "coin", left.offset(110, 0).size(120));
    ctrl->rewardText = label(e, rw, "Amount", "$0", left.offset(200 + 240, 0).size(480, 140),
                             TextStyle{80, palette::gold, HAlign::Left, true});
    ctrl->rewardText->outline = palette::ink;
    ctrl->reward = rw;

    Text* ct = label(e, p.body, "Congrats", tr("gift.congrats"), top.offset(0, -70).size(900, 100),
                     TextStyle{64, palette::gold, HAlign::Center, true});
    ct->outline = palette::ink;
    GameObject* congrats = &ct->gameObject();
    congrats->addComponent<Animator>()->setController(
        oneState("Congrats", AnimEffect::Pulse, 1, 0.05f));
    ctrl->congratsText = congrats;

    label(e, p.body, "Hint", tr("gift.tapToOpen"), bottom.offset(0, 250).size(880, 70),
          TextStyle{44, palette::cream});
    GameObject* barObj = node(e, p.body, "LamaBar", bottom.offset(0, 150).size(760, 70));
    auto* bar = barObj->addComponent<Slider>();
    bar->background = palette::sliderBack;
    bar->fillColor = palette::gold;
    ctrl->_lama = bar;
    // Comes after the controller's fields are filled, so the panel is complete before it can first
    // be shown.
    p.root->setActive(false);

    Button* close = p.close->getComponent<Button>();
    // The panel was built with PanelClose::Custom and closing goes through the controller, which
    // can then tidy up its own state instead of the root just vanishing.
    close->bind("GiftBox.HideRewardUI", [ctrl] { ctrl->Close(); });
    return p.root;
}

// Puts the gift's button on the lab screen. It needs the root returned by buildGiftPanel, which
// GiftBox keeps as rewardUI, so the panel has to be built first.
void buildGiftButton(Engine& e, GameObject* labBody, GameObject* panel) {
    GameObject* o = node(e, labBody, "GiftBox", topRight.offset(-96, -110).size(160, 190));
    edged(image(o, palette::ink.withAlpha(220), Image::Shape::Rounded, 34), palette::gold, 4);
    auto* gb = o->addComponent<GiftBox>();
    auto* b = o->addComponent<Button>();
    gb->dailyRewardBtn = b;
    b->bind("GiftBox.GrabDailyReward", [gb] { gb->GrabDailyReward(); });
    // Larger than the button by 15 units on every side, so it shows as a pulsing rim round it.
    // GiftBox holds it through _ready and can switch it without touching the button.
    GameObject* ready = node(e, o, "Ready", center.size(190, 220));
    edged(drawn(ready, palette::gold.withAlpha(70), Image::Shape::Rounded, 44), palette::gold, 5);
    ready->addComponent<Animator>()->setController(
        oneState("GiftReady", AnimEffect::Pulse, 0.9f, 0.06f));
    gb->_ready = ready;
    GameObject* pic = node(e, o, "Picture", top.offset(0, -62).size(110));
    giftPicture(e, pic, 110);
    gb->dailyRewardBtnText = label(e, o, "Text", "0", bottom.offset(0, 34).size(150, 50),
                                   TextStyle{36, palette::cream, HAlign::Center, true});
    gb->rewardUI = panel;

    // The waiting note belongs to the lab screen, not to the button. It covers 180 to 480 from the
    // right edge while the button covers 16 to 176, so it opens just to the button's left.
    GameObject* hint = node(e, labBody, "GiftWait", topRight.offset(-330, -110).size(300, 150));
    edged(drawn(hint, palette::ink.withAlpha(230), Image::Shape::Rounded, 30),
          palette::cream.withAlpha(160), 3);
    text(fill(e, hint, "Text", 12), tr("gift.wrapping"), 36, palette::cream);
    hint->setActive(false);
    gb->rewardtimer = hint;
}

namespace {

// ---- Skills and training ---------------------------------------------------------------

// A popup of the canvas with its own title bar and close button; its parts go straight in
// the root (the body is the root).
PanelShell popupShell(Engine& e, GameObject* canvas, const std::string& name, const Caption& title,
                      Color accent) {
    // Fills the same PanelShell as the full panels, so callers can use root, body and close alike.
    // Nothing is bound to the close button here: each caller has to bind it to its own component.
    PanelShell p;
    p.root = node(e, canvas, name, center.size(900));
    Image* bg = image(p.root, palette::panel, Image::Shape::Rounded, 44);
    bg->gradientTo = palette::panelDeep;
    edged(bg, accent, 4);
    GameObject* head = node(e, p.root, "TitleBar", top.offset(0, -60).size(900, 120));
    drawn(head, accent, Image::Shape::Rounded, 44)->gradientTo = shade(accent, 0.6);
    // The caption is 640 wide in a bar of 900, leaving 130 on each side. The close button covers
    // 30 to 130 from the right edge, so a long title ends where the button begins.
    label(e, head, "Caption", title, center.size(640, 100),
          TextStyle{52, palette::cream, HAlign::Center, true})
        ->outline = palette::ink;
    p.close = &buildCloseButton(e, p.root, topRight.offset(-80, -60).size(100, 100))->gameObject();
    p.body = p.root;
    // Callers go on adding parts to the hidden root, so a half-built popup is not seen.
    p.root->setActive(false);
    return p;
}

// Builds the two popups shared by the whole skill list and returns their roots through the
// pointers. It must run before buildSkills, which copies those roots into every skill card.
void buildSkillPopups(Engine& e, GameObject* canvas, GameObject** skill, GameObject** diamond) {
    PanelShell s = popupShell(e, canvas, "SkillOpenUi", tr("skill.title"), palette::sky);
    auto* ui = s.root->addComponent<SkillOpenUi>();
    // The texts start empty because one popup serves every skill; they have to be filled again
    // each time it opens.
    ui->_title = label(e, s.body, "Title", "", top.offset(0, -190).size(820, 80),
                       TextStyle{56, palette::gold, HAlign::Center, true});
    ui->_subtitle = label(e, s.body, "Subtitle", "", top.offset(0, -300).size(820, 120),
                          TextStyle{40, palette::cream});
    GameObject* box = node(e, s.body, "UnlockButton", center.offset(0, -20).size(420, 150));
    edged(drawn(box, palette::slate, Image::Shape::Rounded, 30), palette::cream.withAlpha(120), 3);
    ui->_buttontext = text(fill(e, box, "Text", 8), tr("skill.unlock"), 48, palette::cream);
    ui->_buttontext->bold = true;
    ui->_skillpointarea = label(e, s.body, "SkillPoint", "", center.offset(0, -150).size(820, 60),
                                TextStyle{40, palette::mint});
    ui->_bottomtextText = label(e, s.body, "Bottom", "", bottom.offset(0, 110).size(820, 140),
                                TextStyle{36, palette::cream.withAlpha(200)});
    s.close->getComponent<Button>()->bind("SkillOpenUi.CekildiFalse", [ui] { ui->CekildiFalse(); });
    *skill = s.root;

    PanelShell d =
        popupShell(e, canvas, "SkillOpenKristal", tr("skill.diamondTitle"), palette::gemPurple);
    auto* k = d.root->addComponent<SkillOpenKristal>();
    k->_subtitle = label(e, d.body, "Subtitle", "", top.offset(0, -230).size(820, 140),
                         TextStyle{44, palette::cream});
    // The three gems are built at one place, so exactly one should be visible at a time.
    // SkillOpenKristal gets all three and has to hide the other two.
    const Place gemAt = center.offset(0, -20).size(260);
    k->_yesil = buildIcon(e, d.body, "diamondGreen", gemAt);
    k->_mavi = buildIcon(e, d.body, "diamondBlue", gemAt);
    k->_mor = buildIcon(e, d.body, "diamondPurple", gemAt);
    label(e, d.body, "Need", tr("skill.diamondNeed"), bottom.offset(0, 120).size(820, 100),
          TextStyle{36, palette::cream.withAlpha(200)});
    d.close->getComponent<Button>()->bind("SkillOpenKristal.CekildiFalse",
                                          [k] { k->CekildiFalse(); });
    *diamond = d.root;
}

// Skills 3, 8 and 13 open with a green, a blue and a purple diamond.
Color skillEdge(const SkillEntry& s, size_t number) {
    // number counts from 1, as on the cards. A diamond skill other than 3 or 8 ends up purple, so
    // a new one in another colour needs its own case.
    if (!s.diamond) return palette::sky;
    return number == 3 ? palette::gemGreen : number == 8 ? palette::gemBlue : palette::gemPurple;
}
// Makes the same choice as skillEdge; change the two together or the icon and the card's edge will
// disagree.
const char* skillIcon(const SkillEntry& s, size_t number) {
    if (!s.diamond) return "star";
    return number == 3 ? "diamondGreen" : number == 8 ? "diamondBlue" : "diamondPurple";
}

void buildSkills(Engine& e, GameObject* page, const RewardContent& content, GameObject* skillPopup,
                 GameObject* diamondPopup) {
    GameObject* head = node(e, page, "SkillPoints", top.offset(0, -70).size(700, 110));
    edged(drawn(head, palette::ink.withAlpha(210), Image::Shape::Rounded, 55), palette::mint, 3);
    label(e, head, "Caption", tr("skill.points"), left.offset(40 + 200, 0).size(400, 80),
          TextStyle{44, palette::cream, HAlign::Left});
    // The component sits on the same object as its text, apart from the caption, so updating the
    // number leaves the words alone.
    GameObject* v = node(e, head, "Value", right.offset(-40 - 100, 0).size(200, 80));
    auto* sp = v->addComponent<SkillPointUi>();
    sp->_text = text(v, "0", 56, palette::mint, HAlign::Right);
    sp->_text->bold = true;

    // Three to a row.
    for (size_t i = 0; i < content.skills.size(); ++i) {
        const SkillEntry& s = content.skills[i];
        // For i = 4 the column is 1 and the row 1, giving x = 0 and y = -394. The row uses
        // whole-number division before the cast; a float division would make the cards step
        // downwards within a row. Cards of 300 by 170 leave gaps of 16 and 14.
        const float x = -316 + 316 * static_cast<float>(i % 3);
        const float y = -210 - 184 * static_cast<float>(i / 3);
        GameObject* o =
            node(e, page, "Skill" + std::to_string(i + 1), top.offset(x, y).size(300, 170));
        cardFrame(o, skillEdge(s, i + 1), 28, 4)->raycast = true;  // the card is the button
        auto* b = o->addComponent<Button>();
        auto* item = o->addComponent<SkillListButton>();
        // The same number, counted from 1, goes into the table keys below and picks the icon, so
        // reordering the content also moves each skill to other translations.
        item->number = static_cast<int32_t>(i + 1);
        // The plain words travel along with the keys, so the popup has a text to fall back on,
        // just as the card's own title does through trOr.
        item->title = s.title;
        item->subtitle = s.subtitle;
        item->titleKey = tableKey("skill.title" + std::to_string(i + 1));
        item->subtitleKey = tableKey("skill.subtitle" + std::to_string(i + 1));
        item->active = s.active;
        item->diamond = s.diamond;
        // Every card gets both popups; the diamond flag is there to tell which of them applies.
        item->skillPopup = skillPopup;
        item->diamondPopup = diamondPopup;
        b->bind("SkillListButton.Open", [item] { item->Open(); });
        buildIcon(e, o, skillIcon(s, i + 1), center.offset(0, 44).size(56));
        label(e, o, "Title", trOr("skill.title" + std::to_string(i + 1), s.title),
              bottom.offset(0, 50).size(290, 92),
              TextStyle{36, palette::cream, HAlign::Center, true});
    }
}

// Lists the three courses as cards. Labels start empty or at "$0", and GameDevEgitimButton is
// handed each of them to fill in.
void buildTraining(Engine& e, GameObject* page) {
    struct Course {
        const char* skill;
        const char* title;
    };
    const Course courses[] = {{"GameDevSkill", "Game Develop"},
                              {"DesignSkill", "Design"},
                              {"MarketingSkill", "Marketing"}};
    // The bound repeats the length of courses, so a fourth course needs both changed.
    for (int i = 0; i < 3; ++i) {
        GameObject* c =
            card(e, page, std::string("Training") + std::to_string(i + 1), i, 240, palette::mint);
        // Moves the whole list 20 units further down than card() places it: the first centre goes
        // from -120 to -140, with the spacing unchanged.
        c->rect().anchoredPosition.y -= 20;
        auto* g = c->addComponent<GameDevEgitimButton>();
        g->SkillName = courses[i].skill;
        g->Baslik = courses[i].title;
        buildIcon(e, c, "blueprint", left.offset(90, 0).size(120));
        // The words beside the icon, from 190 off the card's left edge.
        g->Tittle = label(e, c, "Tittle", "", topLeft.offset(190 + 300, -72).size(600, 112),
                          TextStyle{44, palette::gold, HAlign::Left, true});
        g->Skill = label(e, c, "Skill", "", bottomLeft.offset(190 + 300, 50).size(600, 60),
                         TextStyle{40, palette::mint, HAlign::Left});
        GameObject* pr = node(e, c, "PriceBox", right.offset(-30 - 110, 0).size(220, 110));
        edged(drawn(pr, palette::ink.withAlpha(200), Image::Shape::Rounded, 30),
              palette::gold.withAlpha(160), 3);
        g->Price = text(fill(e, pr, "Price", 8), "$0", 44, palette::gold);
        g->Price->bold = true;
    }
    label(e, page, "Note", tr("training.note"), bottom.offset(0, 90).size(900, 120),
          TextStyle{40, palette::cream.withAlpha(190)});
}

struct Shortcut {
    const char* name;
    const char* caption;  // table key
    const char* icon;
    // A method of BottomButtons, called later on an instance that PanelLink has to find. It is
    // null in the entry that sets gift, so gift must be looked at before open is called.
    void (BottomButtons::*open)();
    bool gift;
    Color colour;
};

// Two to a row, from top down.
void buildShortcuts(Engine& e, GameObject* parent, const std::vector<Shortcut>& links, float y0,
                    bool fromEshop) {
    for (size_t i = 0; i < links.size(); ++i) {
        const Shortcut& s = links[i];
        // Even entries go left and odd ones right, and i / 2 is the row. Entry 3 with y0 = 0 lands
        // at x = 225, y = -290. Buttons of 420 by 170 leave 30 units between columns and rows, and
        // the first row's top edge lies 5 below y0.
        const float x = i % 2 == 0 ? -225 : 225;
        const float y = y0 - 90 - 200 * static_cast<float>(i / 2);
        GameObject* o = node(e, parent, s.name, top.offset(x, y).size(420, 170));
        cardFrame(o, s.colour, 34, 4)->raycast = true;  // the card is the button
        auto* b = o->addComponent<Button>();
        auto* link = o->addComponent<PanelLink>();
        // The link takes copies of these values, so it does not depend on the list after this
        // function returns.
        link->open = s.open;
        link->gift = s.gift;
        link->fromEshop = fromEshop;
        // The handler's name is made from the shortcut's own, which sets the entries of one page
        // apart. The same name can occur again on another page.
        b->bind(std::string("PanelLink.") + s.name, [link] { link->Open(); });
        buildIcon(e, o, s.icon, left.offset(80, 0).size(90));
        label(e, o, "Text", tr(s.caption), left.offset(140 + 135, 0).size(270, 150),
              TextStyle{38, palette::cream, HAlign::Left});
    }
}

// Shared by the market's third page and the e-shop, so an entry added here appears in both and may
// need another row of space there.
const std::vector<Shortcut>& freeSources() {
    static const std::vector<Shortcut> all = {
        {"DailyGift", "gift.title", "scroll", nullptr, true, palette::giftRed},
        {"ChestShop", "link.chestShop", "chest", &BottomButtons::ShopOpen, false, palette::gold},
        {"Quests", "link.quests", "scroll", &BottomButtons::Gorevler, false, palette::violet},
        {"PowerUps", "link.powerUps", "bolt", &BottomButtons::pusitems, false, palette::sky},
    };
    return all;
}

}  // namespace

// Registers two effects under the paths by which they are later created. Registering stores the
// recipe only; the particles come into being when a resource is asked for, under the parent given
// at that moment.
void registerRewardResources(Engine& e) {
    auto burst = [](Engine& en, GameObject* parent, const char* name, Color c, float life) {
        GameObject* o = en.createObject(name, parent);
        o->rect().sizeDelta = {260, 260};
        auto* ps = o->addComponent<ParticleSystem>();
        // With no steady rate, the single burst of 24 below is the whole effect.
        ps->rateOverTime = 0;
        ps->lifetime = life;
        ps->speed = 260;
        ps->size = 20;
        ps->color = c;
        ps->burst(24);
        // Outlives the particles by 0.2 seconds: 1.1 for the crystal effect and 1.6 for the other.
        // A shorter time would cut them off, and without it each use would leave an object behind.
        o->addComponent<DestroyAfter>()->seconds = life + 0.2f;
        return o;
    };
    // burst is captured by value because the engine keeps this function after
    // registerRewardResources has returned; a reference to the local would then be dangling.
    e.registerResource("Effect/cristalearn", [burst](Engine& en, GameObject* parent) {
        return burst(en, parent, "cristalearn", palette::sky, 0.9f);
    });
    e.registerResource("Effect/EarnedLama", [burst](Engine& en, GameObject* parent) {
        return burst(en, parent, "EarnedLama", palette::gold, 1.4f);
    });
}

// Fills screens that already exist, so the panels, pages and canvas in s must be built beforehand,
// with at least four market pages. The gift panel, gift button and e-shop links are not part of
// this call and have to be built separately.
void buildBoostScreens(Engine& e, const BoostScreens& s, const RewardContent& content) {
    // The doublers end on time whatever screen is open.
    e.createObject("PowerUpTimers")->addComponent<PowerUpTimers>();
    buildPowerUps(e, s.powerUps, content);
    buildChestScreen(e, s.chests);
    buildChestShop(e, s.shopper, content);
    buildQuests(e, s.quests, content);

    // Set by buildSkillPopups and read by buildSkills, so these calls have to stay in this order;
    // otherwise the cards would keep null popups.
    GameObject* skillPopup = nullptr;
    GameObject* diamondPopup = nullptr;
    buildSkillPopups(e, s.canvas, &skillPopup, &diamondPopup);
    buildSkills(e, s.marketPages[0], content, skillPopup, diamondPopup);
    buildTraining(e, s.marketPages[1]);
    // Pages are picked by position: 0 holds the skills, 1 the training, 2 the free sources and 3
    // the shops. Reordering the tabs means changing these indices too.
    buildShortcuts(e, s.marketPages[2], freeSources(), 0, false);
    static const std::vector<Shortcut> shops = {
        {"IdleShop", "link.idleShop", "coin", &BottomButtons::idleearners, false, palette::gold},
        {"TapShop", "link.tapShop", "tap", &BottomButtons::clickerearners, false, palette::coral},
        {"Blueprints", "link.blueprints", "blueprint", &BottomButtons::BuyBluePrintPage, false,
         palette::sky},
        {"SellGoods", "link.sellItems", "sell", &BottomButtons::SellitemPage, false, palette::mint},
    };
    buildShortcuts(e, s.marketPages[3], shops, 0, false);

    label(e, s.sell, "Note", tr("sell.note"), top.offset(0, -130).size(860, 200),
          TextStyle{40, palette::cream});
    static const std::vector<Shortcut> craft = {
        {"Blueprints", "link.blueprints", "blueprint", &BottomButtons::BuyBluePrintPage, false,
         palette::sky},
        {"Market", "link.market", "bag", &BottomButtons::itemShop, false, palette::amber},
    };
    // The note above covers 30 to 230 from the top. Starting at -260 puts the first row's edge at
    // 265, just under it.
    buildShortcuts(e, s.sell, craft, -260, false);
}

// Adds the free sources beneath the e-shop's own goods. The title ends 855 below the top and the
// two rows cover 875 to 1245, so that stretch must be left free. This is the one place that sets
// fromEshop, which tells the links where they were opened from.
void buildEshopLinks(Engine& e, GameObject* eshop) {
    label(e, eshop, "FreeTitle", tr("eshop.freeTitle"), top.offset(0, -820).size(900, 70),
          TextStyle{44, palette::gold, HAlign::Center, true});
    buildShortcuts(e, eshop, freeSources(), -870, true);
}

}  // namespace qm
