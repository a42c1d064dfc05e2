// The lab: the tap area with its coin effects, the decorations and minions, the two item
// shops, the blueprint shop, the name panel and the offline payout panel.
#include <memory>
#include <string>
#include <vector>

#include "heroes/MinionsManager.h"
#include "lab/AwayInfo.h"
#include "lab/BlueprintContent.h"
#include "lab/CashRain.h"
#include "lab/ClickeritemShop.h"
#include "lab/ClickeritemsOpener.h"
#include "lab/GenelShoppingRules.h"
#include "lab/LabAnimationEvents.h"
#include "lab/LabItemList.h"
#include "lab/LabItemShop.h"
#include "lab/OfflineinvestEarnings.h"
#include "lab/SatinAlinanPaketler.h"
#include "lab/TapCoinEffect.h"
#include "lab/idleEarner.h"
#include "lab/idleitemShop.h"
#include "lab/idleitemsOpener.h"
#include "lab/itemSahneAyarlamasi.h"
#include "locale/Lang.h"
#include "locale/NameSettingS.h"
#include "platform/ui/Animator.h"
#include "platform/ui/InputField.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "state/GameManager.h"
#include "ui/CoinCollectEffect.h"
#include "ui/FalseSecondsLater.h"
#include "ui/tapguide.h"

namespace qm {

namespace {

using namespace build;

// Item shop rows: two lines of text beside a finger-sized button.
constexpr float kShopRowStep = 212;
constexpr float kShopRowHeight = 200;
// A row's buy and upgrade buttons: a finger-sized target at the row's right end with two
// lines of text.
constexpr Place kRowButton = right.offset(-140, 0).size(260, 150);
constexpr Place kRowButtonTop = top.offset(0, -36).size(236, 52);
constexpr Place kRowButtonBottom = bottom.offset(0, 42).size(236, 60);
constexpr float kCardStep = 292;
constexpr float kCardHeight = 280;
constexpr float kCardIntroHeight = 310;

// A shape that never takes the pointer (decorations and effects sit over the tap area).
Image* deco(Engine& e, GameObject* parent, const std::string& name, const Place& at, Color c,
            Image::Shape shape = Image::Shape::Rounded, float radius = 12) {
    return drawn(node(e, parent, name, at), c, shape, radius);
}

// Lab decoration n (1 to 19) inside o, centred, about 120 units across.
void drawDecoration(Engine& e, GameObject* o, const ArtContent& art, int n) {
    if (n >= 1 && static_cast<size_t>(n) <= art.labDecorations.size())
        drawArt(e, o, art.labDecorations[static_cast<size_t>(n) - 1]);
}

// Where each decoration stands in the lab (anchor fractions of the lab view).
struct DecoPlace {
    float ax, ay;
};
constexpr DecoPlace kDecoPlaces[19] = {
    {0.09f, 0.615f}, {0.19f, 0.615f}, {0.27f, 0.285f}, {0.70f, 0.615f}, {0.26f, 0.615f},
    {0.83f, 0.305f}, {0.79f, 0.615f}, {0.33f, 0.615f}, {0.12f, 0.31f},  {0.24f, 0.14f},
    {0.50f, 0.76f},  {0.94f, 0.615f}, {0.88f, 0.615f}, {0.76f, 0.14f},  {0.93f, 0.31f},
    {0.14f, 0.88f},  {0.38f, 0.90f},  {0.62f, 0.90f},  {0.86f, 0.88f}};

GameObject* minionFigure(Engine& e, GameObject* parent, const std::string& name, float ax) {
    GameObject* m = node(e, parent, name, at(ax, 0.1f).size(110, 130));
    auto* anim = m->addComponent<Animator>();
    anim->setController(oneState("Work", AnimEffect::Bounce, 0.6f, 0.12f, true));
    deco(e, m, "Body", center.offset(0, -10).size(90, 110), palette::gold, Image::Shape::Rounded,
         44)
        ->gradientTo = palette::minionShade;
    deco(e, m, "Goggle", center.offset(0, 20).size(52), palette::chrome, Image::Shape::Circle)
        ->border = palette::gunmetal;
    deco(e, m, "Eye", center.offset(0, 20).size(24), palette::ink, Image::Shape::Circle);
    deco(e, m, "Overall", center.offset(0, -42).size(80, 40), palette::denim, Image::Shape::Rounded,
         14);
    m->setActive(false);
    return m;
}

GameObject* coinEffect(Engine& e, GameObject* parent, Color coinColour, const std::string& name) {
    GameObject* fx = node(e, parent, name, center.size(10));
    auto* life = fx->addComponent<TapCoinEffect>();
    life->label = label(e, fx, "Amount", "$0", center.offset(0, 40).size(260, 70),
                        {46, palette::gold, HAlign::Center, true});
    life->label->outline = palette::ink;
    life->label->bestFit = false;
    GameObject* coin = node(e, fx, "Coin", center.size(56));
    edged(drawn(coin, coinColour, Image::Shape::Circle), palette::coinRim, 4);
    // Every tap builds a coin: they share one controller (it is never changed).
    static const auto spin = oneState("Spin", AnimEffect::Pulse, 0.5f, 0.15f, true);
    auto* anim = coin->addComponent<Animator>();
    anim->setController(spin);
    life->coin = coin->addComponent<CoinCollectEffect>();
    life->coin->_anim = anim;
    return fx;
}

GameObject* cashRain(Engine& e, GameObject* parent) {
    GameObject* rain = fill(e, parent, "CashYagmur");
    rain->addComponent<CashRain>();
    for (int i = 0; i < 16; ++i) {
        float x = e.random().range(0.04f, 0.96f);
        float y = e.random().range(0.0f, 260.0f);
        GameObject* bill =
            node(e, rain, "Bill" + std::to_string(i), at(x, 1).offset(0, 60 + y).size(90, 46));
        edged(drawn(bill, palette::bill, Image::Shape::Rounded, 6), palette::billEdge, 3);
        text(fill(e, bill, "Sign"), "$", 32, palette::billText)->bold = true;
    }
    return rain;
}

// The name panel shown to a player without a name.
GameObject* buildNamePanel(Engine& e) {
    GameObject* root = e.createObject("SetNameCanvas");
    root->rect().stretch();
    root->sortingOrder = 100;
    image(root, palette::ink.withAlpha(200), Image::Shape::Rect);
    GameObject* panel = node(e, root, "NamePanel", at(0.5f, 0.55f).size(900, 620));
    image(panel, palette::panel, Image::Shape::Rounded, 36)->border = palette::gold;
    auto* ns = panel->addComponent<NameSettingS>();
    label(e, panel, "Title", tr("name.title"), top.offset(0, -80).size(820, 90),
          {58, palette::gold, HAlign::Center, true});
    label(e, panel, "Hint", tr("name.hint"), top.offset(0, -185).size(820, 100), {38});
    GameObject* field = node(e, panel, "NameField", center.offset(0, -20).size(760, 144));
    image(field, palette::cream, Image::Shape::Rounded, 20);
    ns->_field = field->addComponent<InputField>();
    ns->_field->placeholder = build::Caption(tr("name.placeholder")).text;
    ns->_field->characterLimit = 16;
    ns->_setname = button(e, panel, "SetNameButton", tr("name.start"),
                          bottom.offset(0, 110).size(420, 144), palette::mint);
    ns->_setname->interactable = false;
    ns->_setname->bind("NameSettingS.SetName", [ns] { ns->SetName(); });
    root->setActive(false);
    return root;
}

// The payout panel for the time the game was closed.
void buildOfflinePanel(Engine& e) {
    GameObject* root = e.createObject("OfflineEarnings");
    root->rect().stretch();
    root->sortingOrder = 90;
    GameObject* area = fill(e, root, "CollectArea");
    image(fill(e, area, "Dim"), palette::ink.withAlpha(190), Image::Shape::Rect);
    GameObject* win = node(e, area, "Window", center.size(900, 980));
    image(win, palette::panel, Image::Shape::Rounded, 36)->border = palette::gold;
    label(e, win, "Title", tr("away.title"), top.offset(0, -80).size(820, 90),
          {56, palette::gold, HAlign::Center, true});
    GameObject* box = node(e, win, "AmountBox", center.offset(0, 140).size(700, 180));
    image(box, palette::night, Image::Shape::Rounded, 28);
    text(fill(e, box, "Amount", 10), "$0", 86, palette::gold)->bold = true;
    Button* once = button(e, win, "CollectButton", tr("away.collect"),
                          bottom.offset(-200, 110).size(340, 150), palette::mint);
    Button* twice = button(e, win, "Collect2xButton", tr("away.video2x"),
                           bottom.offset(200, 110).size(340, 150), palette::gold);
    for (Button* b : {once, twice})
        b->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    auto* off = root->addComponent<OfflineinvestEarnings>();
    off->_collectarea = area;
    // Read-only lines between the amount and the buttons (after them in the tree, so the
    // payout finds its amount and button where it looks).
    GameObject* info = node(e, win, "AwayInfo", bottom.offset(0, 345).size(820, 270));
    auto* away = root->addComponent<AwayInfo>();
    away->_offline = off;
    away->_away = label(e, info, "Away", "", top.offset(0, -45).size(820, 80), {40});
    away->_lab = label(e, info, "Lab", "", center.size(820, 80), {40, palette::gold});
    away->_bank =
        label(e, info, "Bank", "", bottom.offset(0, 45).size(820, 80), {40, palette::sky});
    off->_collect2xbtn = twice;
    off->_collect2xtext = twice->gameObject().findChild("Text")->getComponent<Text>();
    twice->bind("OfflineinvestEarnings.Collectit2x", [off] { off->Collectit2x(); });
    area->setActive(false);
}

// The upgrade burst over a row's upgrade face.
GameObject* upgradeBurst(Engine& e, GameObject* parent, float w, float h) {
    GameObject* fx = node(e, parent, "Effect", center.size(w, h));
    drawn(fx, palette::burst, Image::Shape::Rounded, 24);
    auto* anim = fx->addComponent<Animator>();
    anim->setController(oneState("Burst", AnimEffect::Fade, 0.45f, 0, false));
    anim->setEnabled(false);
    // Gone once it has faded, so the row's texts read on the row again.
    fx->addComponent<FalseSecondsLater>()->seconds = 0.45f;
    fx->setActive(false);
    return fx;
}

// A button whose label is not its first child (the row effect paths count children).
Button* rowButton(Engine& e, GameObject* parent, const std::string& name, const Place& at,
                  Color c) {
    GameObject* o = node(e, parent, name, at);
    image(o, c, Image::Shape::Rounded, 22);
    return o->addComponent<Button>();
}

Color rowColour(size_t i) {
    static const Color kIcons[] = {palette::mint, palette::sky,      palette::coral,
                                   palette::gold, palette::lavender, palette::pink};
    return kIcons[i % 6];
}

GameObject* shopList(Engine& e, GameObject* body, float top, size_t rows) {
    return scrollList(e, body, "List", "Rows", {20, 20, 20, top},
                      static_cast<float>(rows) * kShopRowStep + 50);
}

GameObject* shopRow(Engine& e, GameObject* list, size_t i) {
    const float y = -(10 + kShopRowHeight / 2 + static_cast<float>(i) * kShopRowStep);
    GameObject* row =
        node(e, list, "Row" + std::to_string(i), top.offset(0, y).size(980, kShopRowHeight));
    row->rect().anchorMin = {0, 1};
    row->rect().anchorMax = {1, 1};
    row->rect().sizeDelta = {-20, kShopRowHeight};
    drawn(row, palette::dusk, Image::Shape::Rounded, 24);
    return row;
}

// Stretches o across its parent from leftEdge to rightMargin short of the right edge: a row's
// texts end before its button however wide the row is drawn.
GameObject* spanRow(GameObject* o, float leftEdge, float rightMargin) {
    RectTransform& r = o->rect();
    r.anchorMin.x = 0;
    r.anchorMax.x = 1;
    r.sizeDelta.x = -(leftEdge + rightMargin);
    r.anchoredPosition.x = (leftEdge - rightMargin) / 2;
    return o;
}
// Where a row's texts start (after the icon) and how far they stay from its right edge: the
// row button and a gap.
constexpr float kRowTextLeft = 135, kRowTextRight = 10 + 260 + 20;

// Icon and name on the row; the item's totals and level on its upgrade face, as only a
// bought item has any.
void rowIconAndName(Engine& e, GameObject* row, GameObject* upg, size_t i, const Caption& name,
                    Text** nameText, Text** totals, Text** level) {
    GameObject* icon = node(e, row, "Icon", left.offset(66, 28).size(96, 96));
    drawn(icon, rowColour(i), Image::Shape::Circle);
    text(fill(e, icon, "No"), std::to_string(i + 1), 40, palette::ink)->bold = true;
    // The row's texts in the condensed cut: the longest names and totals keep 18 px in the
    // narrow shop panel, with larger text as well.
    Text* n = label(e, row, "Name", name, left.offset(0, 52).size(0, 60),
                    {40, palette::cream, HAlign::Left, true, true});
    spanRow(&n->gameObject(), kRowTextLeft, kRowTextRight);
    if (nameText) *nameText = n;
    *totals = label(e, upg, "Totals", "", left.offset(0, -34).size(0, 104),
                    {36, palette::cream, HAlign::Left, false, true});
    spanRow(&(*totals)->gameObject(), kRowTextLeft, kRowTextRight);
    GameObject* badge = node(e, upg, "Level", left.offset(66, -60).size(112, 56));
    drawn(badge, palette::night, Image::Shape::Rounded, 18);
    *level = text(fill(e, badge, "Text"), "0", 36, palette::gold);
    (*level)->bold = true;
}

// Upgrade face content: the upgrade button with its step over its price (the burst as the
// button's first child in the idle shop).
Button* upgradeFace(Engine& e, GameObject* face, bool effectInButton, Text** price, Text** step) {
    Button* b = rowButton(e, face, "UpgradeButton", kRowButton, palette::goldDeep);
    if (effectInButton) upgradeBurst(e, &b->gameObject(), kRowButton.w, kRowButton.h);
    *step = label(e, &b->gameObject(), "Step", "+0", kRowButtonTop, {36});
    *price = label(e, &b->gameObject(), "Text", "$0", kRowButtonBottom,
                   {40, palette::cream, HAlign::Center, true});
    return b;
}

Button* buyFace(Engine& e, GameObject* face, Text** price) {
    Button* b = rowButton(e, face, "BuyButton", kRowButton, palette::mintDeep);
    label(e, &b->gameObject(), "Caption", tr("shop.buy"), kRowButtonTop, {36});
    *price = label(e, &b->gameObject(), "Text", "$0", kRowButtonBottom,
                   {40, palette::cream, HAlign::Center, true});
    return b;
}

GameObject* face(Engine& e, GameObject* row, const char* name) {
    GameObject* f = fill(e, row, name);
    return f;
}

}  // namespace

void registerLabResources(Engine& e, const GameContent&) {
    e.registerResource("Effect/CoinEffect", [](Engine& en, GameObject* parent) {
        return coinEffect(en, parent, palette::gold, "CoinEffect");
    });
    e.registerResource("Effect/CoinEffectKahraman", [](Engine& en, GameObject* parent) {
        return coinEffect(en, parent, palette::mint, "CoinEffectKahraman");
    });
    e.registerResource("Effect/CashYagmur",
                       [](Engine& en, GameObject* parent) { return cashRain(en, parent); });
}

void buildLabView(Engine& e, GameObject* body, const GameContent& content) {
    // Income and the cash save run whatever screen is open (the closed-time stamp lives
    // on its own object from the start scene on, across every scene).
    GameObject* services = e.createObject("LabServices");
    services->addComponent<idleEarner>();
    buildOfflinePanel(e);
    GameObject* namePanel = buildNamePanel(e);

    GameObject* room = fill(e, body, "LabRoom");
    drawn(fill(e, room, "Wall"), palette::labWall, Image::Shape::Rect)->gradientTo =
        palette::labWallDeep;
    GameObject* floor = node(e, room, "Floor", bottom);
    floor->rect().anchorMin = {0, 0};
    floor->rect().anchorMax = {1, 0.3f};
    floor->rect().pivot = {0.5f, 0};
    floor->rect().sizeDelta = {0, 0};
    drawn(floor, palette::labFloor, Image::Shape::Rect)->gradientTo = palette::labFloorDeep;
    for (float ax : {0.2f, 0.8f})
        deco(e, room, ax < 0.5f ? "ShelfLeft" : "ShelfRight", at(ax, 0.62f).size(360, 18),
             palette::shelf, Image::Shape::Rect)
            ->border = palette::shelfEdge;
    for (float ax : {0.15f, 0.87f})
        deco(e, room, ax < 0.5f ? "DeskLeft" : "DeskRight", at(ax, 0.3f).size(270, 26),
             palette::desk, Image::Shape::Rect);

    // The central machine: the lab animator pulses it while the player taps.
    GameObject* machine = node(e, room, "LabMachine", at(0.5f, 0.42f).size(320, 380));
    edged(drawn(machine, palette::machine, Image::Shape::Rounded, 40), palette::sky, 6)
        ->gradientTo = palette::machineDeep;
    const Place window = at(0.5f, 0.62f);
    deco(e, machine, "Window", window.size(200, 150), palette::sky.withAlpha(180),
         Image::Shape::Rounded, 30)
        ->gradientTo = palette::ocean;
    deco(e, machine, "Core", window.size(80), palette::gold, Image::Shape::Circle);
    for (int i = 0; i < 3; ++i)
        deco(e, machine, "Light" + std::to_string(i), at(0.3f + 0.2f * i, 0.2f).size(40),
             i == 1 ? palette::coral : palette::mint, Image::Shape::Circle);
    auto* labAnims = machine->addComponent<Animator>();
    {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Lab";
        c->states.push_back({"Idle", 2.0f, true, AnimEffect::Pulse, 0.015f, ""});
        c->states.push_back(
            {"ClickEarning", 0.35f, true, AnimEffect::Pulse, 0.06f, "idleClickEarning"});
        labAnims->setController(c);
    }

    // Decorations bought as blueprints, hidden until bought.
    GameObject* decorations = fill(e, room, "Decorations");
    auto* decor = room->addComponent<itemSahneAyarlamasi>();
    GameObject** objs[] = {
        &decor->FanusFareObj, &decor->Tup1Obj,          &decor->KagitlarObj, &decor->KumsaatiObj,
        &decor->Tup2Obj,      &decor->MikroskopObj,     &decor->MedicineObj, &decor->Tup3Obj,
        &decor->PcObj,        &decor->ElementlerTopObj, &decor->TiktokObj,   &decor->FireTupObj,
        &decor->Tup5Obj,      &decor->MakineKalpObj,    &decor->BeyinObj,    &decor->tabloObj1,
        &decor->tabloObj2,    &decor->tabloObj3,        &decor->tabloObj4};
    static const char* kDecoNames[19] = {
        "FanusFare", "Tup1",   "Kagitlar",      "Kumsaati", "Tup2",    "Mikroskop", "Medicine",
        "Tup3",      "Pc",     "ElementlerTop", "Tiktok",   "FireTup", "Tup5",      "MakineKalp",
        "Beyin",     "tablo1", "tablo2",        "tablo3",   "tablo4"};
    for (int n = 1; n <= 19; ++n) {
        const DecoPlace& p = kDecoPlaces[n - 1];
        const bool small = n == 2 || n == 5 || n == 8 || n == 12 || n == 13;
        GameObject* o = node(e, decorations, kDecoNames[n - 1],
                             at(p.ax, p.ay).offset(0, small ? 56.0f : 60.0f).size(130));
        if (small) o->rect().localScale = {0.8f, 0.8f};
        drawDecoration(e, o, content.art, n);
        o->setActive(false);
        *objs[n - 1] = o;
    }

    GameObject* minions = fill(e, room, "Minions");
    auto* mm = room->addComponent<MinionsManager>();
    mm->minion1 = minionFigure(e, minions, "minion1", 0.38f);
    mm->minion2 = minionFigure(e, minions, "minion2", 0.62f);
    mm->minion3 = minionFigure(e, minions, "minion3", 0.5f);
    mm->minion3->rect().anchoredPosition = {0, -70};

    // The tap area: the whole lab view.
    GameObject* tapArea = fill(e, room, "TapArea");
    image(tapArea, Color(0, 0, 0, 0), Image::Shape::Rect);
    auto* gm = room->addComponent<GameManager>();
    tapArea->addComponent<Button>()->bind("GameManager.TouchScreen", [gm] { gm->TouchScreen(); });
    label(e, room, "TapHint", tr("lab.tapHint"), bottom.offset(0, 200).size(900, 56), {38});

    GameObject* touch = node(e, room, "TouchPoint", at(0.5f, 0.56f).size(10));
    GameObject* effects = fill(e, room, "Effects");
    gm->_SetNameUi = namePanel;
    gm->_LabAnims = labAnims;
    gm->EffectsParent = effects;
    gm->touchposition = touch;
    room->addComponent<LabAnimationEvents>()->_game = gm;
}

// The "tap the lab" hint over the machine, until the first taps have earned experience.
void buildTapHint(Engine& e, GameObject* labBody) {
    GameObject* holder = fill(e, labBody, "TapGuide");
    auto* tg = holder->addComponent<tapguide>();
    // High enough that a hero being made on the machine does not cover it.
    GameObject* hint = node(e, holder, "Hint", at(0.5f, 0.42f).offset(0, 380).size(820, 110));
    drawn(hint, palette::gold.withAlpha(235), Image::Shape::Rounded, 40);
    text(fill(e, hint, "Text", 10), tr("guide.tapthelab"), 44, palette::ink)->bold = true;
    hint->setActive(false);
    tg->guide = hint;
}

namespace {

// What tells the two item shops apart on screen.
// A row's component and, for a row that shows its own name, where that text goes.
struct ItemRow {
    LabItemShop* shop;
    Text** name;
};

struct ItemShopLook {
    const char* className;  // the row's class, which names its actions
    const char* lines[2];   // the totals lines' names
    Color second;           // colour of the second totals line
    bool burstInButton;     // the idle burst is the upgrade button's first child; the tap
                            // burst is the upgrade face's first child
    std::string nameKey;    // table keys of the item names, numbered from 1
};

// The header with the totals, the list and its opener, then one row per item. The rows'
// components come from makeRow; the opener's totals lines are wired by wireTotals.
void buildItemShop(Engine& e, GameObject* body, const LabShopContent& c, const ItemShopLook& look,
                   LabItemList* (*makeOpener)(GameObject*, Text*, Text*),
                   ItemRow (*makeRow)(GameObject*, size_t, const LabShopContent&)) {
    GameObject* header = node(e, body, "Totals", top.offset(0, -70).size(940, 120));
    drawn(header, palette::night, Image::Shape::Rounded, 24);
    Text* first = label(e, header, look.lines[0], "", center.offset(0, 26).size(880, 50),
                        {36, palette::gold});
    Text* second =
        label(e, header, look.lines[1], "", center.offset(0, -26).size(880, 50), {36, look.second});
    GameObject* list = shopList(e, body, 150, c.names.size());
    LabItemList* opener = makeOpener(list->parent(), first, second);
    opener->_rect = list;
    opener->rowStep = kShopRowStep;
    const std::string cls = look.className;
    for (size_t i = 0; i < c.names.size(); ++i) {
        GameObject* row = shopRow(e, list, i);
        auto [shop, name] = makeRow(row, i, c);
        GameObject* upg = nullptr;
        GameObject* buy = nullptr;
        if (look.burstInButton) {
            buy = face(e, row, "Buy");
            upg = face(e, row, "Upg");
        } else {
            upg = face(e, row, "Upg");
            shop->_upganimEff = upgradeBurst(e, upg, 960, kShopRowHeight)->getComponent<Animator>();
            buy = face(e, row, "Buy");
        }
        shop->_Buy = buy;
        shop->_Upg = upg;
        shop->_UpgBut =
            upgradeFace(e, upg, look.burstInButton, &shop->_cashUpgrade, &shop->_birimUpgrade);
        if (look.burstInButton)
            shop->_upganimEff =
                shop->_UpgBut->gameObject().findChild("Effect")->getComponent<Animator>();
        shop->_UpgBut->interactable = false;
        shop->_UpgBut->bind(cls + ".Upgradeit", [shop] { shop->Upgradeit(); });
        shop->_SatinalBut = buyFace(e, buy, &shop->_Satinalmafiyati);
        shop->_SatinalBut->bind(cls + ".Satinal", [shop] { shop->Satinal(); });
        upg->setActive(false);
        rowIconAndName(e, row, upg, i, trOr(look.nameKey + std::to_string(i + 1), c.names[i]), name,
                       &shop->_totals, &shop->_upgKac);
        // Later rows show once the item before them is bought.
        if (i > 0) row->setActive(false);
    }
}

}  // namespace

void buildIdleShop(Engine& e, GameObject* body, const GameContent& content) {
    static const ItemShopLook look{
        "idleitemShop", {"CraftPoint", "CoinsPerSecond"}, palette::mint, true, "item.idle"};
    buildItemShop(
        e, body, content.lab.idle, look,
        [](GameObject* o, Text* a, Text* b) -> LabItemList* {
            auto* opener = o->addComponent<idleitemsOpener>();
            opener->_craftpoint = a;
            opener->_coinspersecond = b;
            return opener;
        },
        [](GameObject* row, size_t i, const LabShopContent& c) -> ItemRow {
            auto* shop = row->addComponent<idleitemShop>();
            if (i == 0) {
                shop->starterFiyat = c.starterFiyat;
                shop->starterCoins = c.starterCoins;
                shop->starterYaraticilik = c.starterYaraticilik;
            }
            return {shop, nullptr};  // the idle row's name is fixed
        });
}

void buildClickerShop(Engine& e, GameObject* body, const GameContent& content) {
    static const ItemShopLook look{
        "ClickeritemShop", {"CoinPerTap", "ExpPerTap"}, palette::sky, false, "item.tap"};
    buildItemShop(
        e, body, content.lab.tap, look,
        [](GameObject* o, Text* a, Text* b) -> LabItemList* {
            auto* opener = o->addComponent<ClickeritemsOpener>();
            opener->_coinpertap = a;
            opener->_xpperclick = b;
            return opener;
        },
        [](GameObject* row, size_t i, const LabShopContent& c) -> ItemRow {
            auto* shop = row->addComponent<ClickeritemShop>();
            shop->isim = c.names[i];
            const std::string key = "item.tap" + std::to_string(i + 1);
            if (Lang::tables().texts[0].count(key)) shop->isimKey = key;
            if (i == 0) {
                shop->starterFiyat = c.starterFiyat;
                shop->starterCoins = c.starterCoins;
                shop->starterExp = c.starterExp;
            }
            return {shop, &shop->_isim};  // the tap row's name comes from its component
        });
}

void buildBlueprintShop(Engine& e, GameObject* body, const GameContent& content) {
    const auto& cards = content.lab.blueprints;
    GameObject* header = node(e, body, "Wallet", top.offset(0, -60).size(940, 100));
    drawn(header, palette::night, Image::Shape::Rounded, 24);
    auto* rules = header->addComponent<GenelShoppingRules>();
    deco(e, header, "CashIcon", left.offset(60, 0).size(60), palette::gold, Image::Shape::Circle);
    rules->PARA = label(e, header, "Cash", "0", left.offset(250, 0).size(280, 60),
                        {42, palette::gold, HAlign::Left});
    deco(e, header, "CrystalIcon", center.offset(120, 0).size(50), palette::sky, Image::Shape::Rect)
        ->gameObject()
        .rect()
        .rotation = 45;
    rules->BTC = label(e, header, "Crystals", "0", center.offset(300, 0).size(260, 60),
                       {42, palette::sky, HAlign::Left});

    GameObject* list =
        scrollList(e, body, "Cards", "CardList", {20, 20, 20, 130},
                   kCardIntroHeight + static_cast<float>(cards.size()) * kCardStep + 20);
    auto* opener = list->parent()->addComponent<BlueprintContent>();
    opener->_rect = list;
    opener->cardStep = kCardStep;

    // Child 0: the intro banner, so card numbers (sibling positions) start at 1.
    GameObject* intro = node(e, list, "Intro",
                             top.offset(0, -kCardIntroHeight / 2).size(940, kCardIntroHeight - 20));
    intro->rect().anchorMin = {0, 1};
    intro->rect().anchorMax = {1, 1};
    intro->rect().sizeDelta = {-20, kCardIntroHeight - 20};
    image(intro, palette::dusk, Image::Shape::Rounded, 28)->gradientTo = palette::panel;
    label(e, intro, "Title", tr("blueprint.title"), top.offset(0, -60).size(860, 80),
          {56, palette::gold, HAlign::Center, true});
    label(e, intro, "Text", tr("blueprint.intro"), center.offset(0, -36).size(860, 190), {36});

    for (size_t i = 0; i < cards.size(); ++i) {
        const BlueprintCard& bc = cards[i];
        const int no = static_cast<int>(i) + 1;
        const float y = -(kCardIntroHeight + kCardHeight / 2 + static_cast<float>(i) * kCardStep);
        GameObject* card =
            node(e, list, "Card" + std::to_string(no), top.offset(0, y).size(940, kCardHeight));
        card->rect().anchorMin = {0, 1};
        card->rect().anchorMax = {1, 1};
        card->rect().sizeDelta = {-20, kCardHeight};
        drawn(card, palette::dusk, Image::Shape::Rounded, 24);
        auto* p = card->addComponent<SatinAlinanPaketler>();
        p->baslik = bc.baslik;
        p->Altyazi = bc.Altyazi;
        p->baslikKey = tableKey("blueprint.title" + std::to_string(no));
        p->AltyaziKey = tableKey("blueprint.subtitle" + std::to_string(no));
        p->Fiyat = bc.Fiyat;
        p->cristalFiyat = bc.cristalFiyat;
        p->yesilDiamondFiyat = bc.yesilDiamondFiyat;
        p->maviDiamondFiyat = bc.maviDiamondFiyat;
        p->morDiamondFiyat = bc.morDiamondFiyat;
        p->minionSayiBool = bc.kind == "minion";
        p->herocraftBool = bc.kind == "craft";
        p->idlecashBool = bc.kind == "idle";
        p->clickcashBool = bc.kind == "tap";
        p->ofisCashBool = bc.kind == "office";
        p->HeroCraftDeger = p->herocraftBool ? bc.value : 0;
        p->idleCashYuzdeDeger = p->idlecashBool ? bc.value : 0;
        p->clickCashYuzdeDeger = p->clickcashBool ? bc.value : 0;
        p->ofisCashYuzdeDeger = p->ofisCashBool ? bc.value : 0;
        // Title, subtitle, bonus and price: the card reads them by name.
        const float textLeft = 372 - 220;
        spanRow(&label(e, card, "Title", "", left.offset(0, 96).size(0, 56),
                       {40, palette::cream, HAlign::Left, true, true})
                     ->gameObject(),
                textLeft, kRowTextRight);
        spanRow(&label(e, card, "Subtitle", "", left.offset(0, 24).size(0, 88),
                       {36, palette::cream, HAlign::Left, false, true})
                     ->gameObject(),
                textLeft, kRowTextRight);
        GameObject* buy = node(e, card, "BuyButton", kRowButton);
        image(buy, p->minionSayiBool ? palette::skyDeep : palette::mintDeep, Image::Shape::Rounded,
              22);
        buy->addComponent<Button>();
        text(fill(e, buy, "Price", 6), "", 40, palette::cream)->bold = true;
        Caption bonus = "";
        if (p->minionSayiBool)
            bonus = tr("blueprint.minionCost",
                       {std::to_string(bc.cristalFiyat), std::to_string(bc.yesilDiamondFiyat)});
        spanRow(&label(e, card, "Bonus", bonus, left.offset(0, -80).size(0, 88),
                       {36, palette::gold, HAlign::Left, false, true})
                     ->gameObject(),
                textLeft, kRowTextRight);
        GameObject* icon = node(e, card, "Icon", left.offset(80, 0).size(130, 130));
        icon->rect().localScale = {0.78f, 0.78f};
        if (p->minionSayiBool) {
            deco(e, icon, "Minion", center.size(90, 110), palette::gold, Image::Shape::Rounded, 44);
            deco(e, icon, "Goggle", center.offset(0, 20).size(50), palette::chrome,
                 Image::Shape::Circle);
        } else {
            drawDecoration(e, icon, content.art, no);
        }
        GameObject* mark = node(e, card, "Bought", kRowButton);
        image(mark, palette::night.withAlpha(230), Image::Shape::Rounded, 22)->border =
            palette::mint;
        text(fill(e, mark, "Text"), tr("blueprint.owned"), 40, palette::mint)->bold = true;
        mark->setActive(false);
    }
}

}  // namespace qm
