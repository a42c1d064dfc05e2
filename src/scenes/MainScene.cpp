/*
 * Builds the game's main scene in code: a manager object, the bottom button bar, the lab view, and
 * the full-screen and modal panels laid over it. buildMainScene runs the sequence; the two shell
 * builders return hidden panels with a title bar, an X and an empty body, which other builders
 * then fill. Panel roots are stored in fields of the BottomButtons component, whose methods the
 * bar's tiles call. Creation order matters throughout, because later siblings cover earlier ones
 * and some objects are looked up by child position or name.
 */
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Animator.h"
#include "platform/ui/BackTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollView.h"
#include "rewards/VideoRewardManager.h"
#include "scenes/BoostScreens.h"
#include "scenes/Build.h"
#include "scenes/GuideBuilders.h"
#include "scenes/HeroBuilders.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"
#include "state/AllPlayerSets.h"
#include "state/Experience.h"
#include "state/HackerChecker.h"
#include "ui/BackgroundAktif.h"
#include "ui/BottomButtonCopier.h"
#include "ui/BottomButtons.h"
#include "ui/ButonsHaberciUnlem.h"
#include "ui/CloseButton.h"
#include "ui/ClosebuttonBaska.h"
#include "ui/LeftAreaStas.h"
#include "ui/MarketSelections.h"
#include "ui/ParticleBackground.h"
#include "ui/QuitPrompt.h"
#include "ui/ShopTopMenuitem.h"

namespace qm {

using namespace build;

namespace {

// Scales red, green and blue by f and keeps alpha, dropping fractions: with f = 0.62 a channel of
// 255 becomes 158. Keep f between 0 and 1, since a larger product may not fit in the uint8_t it is
// cast to.
Color darker(Color c, float f) {
    return Color(static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f),
                 static_cast<uint8_t>(c.b * f), c.a);
}

// Fills the top 124 units of a panel, centred 62 below its upper edge; the bodies made by the two
// panel builders start at or below that line. The strip ignores raycasts.
GameObject* titleBar(Engine& e, GameObject* panel, const Caption& title, Color accent, float width,
                     float radius) {
    GameObject* head = node(e, panel, "TitleBar", top.offset(0, -62).size(width, 124));
    Image* hb = image(head, accent, Image::Shape::Rounded, radius);
    hb->gradientTo = darker(accent, 0.62f);
    hb->raycast = false;
    // The title is 260 narrower than the bar, 130 on each side. The X is centred 80 from the right
    // edge and is 100 wide, so it reaches 130 inwards and a long title stops just where it begins.
    GameObject* t = node(e, head, "Title", center.size(width - 260, 100));
    Text* tt = text(t, title, 60, palette::cream);
    tt->bold = true;
    tt->outline = palette::ink;
    return head;
}

// The round "X" in the panel's top-right corner; a direct child so it closes the panel.
Button* closeX(Engine& e, GameObject* panel) {
    return buildCloseButton(e, panel, topRight.offset(-80, -62).size(100, 100));
}

}  // namespace

// Restyles an ordinary button into a round one and returns it without binding an action. The
// caller decides what closing means by adding a component to it.
Button* buildCloseButton(Engine& e, GameObject* parent, const Place& at) {
    Button* b = button(e, parent, "Close", "X", at, palette::coral);
    // Drawn small in the corner, pressed over a finger-sized area.
    b->gameObject().hitPadding = {22, 22};
    Image* img = b->gameObject().getComponent<Image>();
    img->shape = Image::Shape::Circle;
    img->gradientTo = palette::red;
    img->border = palette::cream;
    img->borderWidth = 4;
    // Relies on button() naming its caption child "Text"; the result is used without a check, so
    // renaming that child breaks this lookup.
    Text* t = b->gameObject().findChild("Text")->getComponent<Text>();
    t->fontSize = 56;
    t->outline = palette::ink;
    return b;
}

// Makes a hidden screen that fills the space between the bottom and top bars, leaving both
// visible. The returned shell gives the caller the root to show, the close button, and the body to
// fill.
PanelShell buildFullPanel(Engine& e, GameObject* parent, const std::string& name,
                          const Caption& title, Color accent) {
    PanelShell p;
    p.root = e.createObject(name, parent);
    p.root->rect().stretch(0, 0, kBottomBarHeight, kTopBarHeight);
    Image* bg = image(p.root, palette::panel, Image::Shape::Rect);
    bg->gradientTo = palette::night;
    titleBar(e, p.root, title, accent, 1080, 0);
    // Back to the lab: acts as the bottom bar's first button.
    Button* x = closeX(e, p.root);
    // The index 0 names the bar child whose action this X repeats, so it depends on buildBottomBar
    // keeping the lab tile first.
    x->gameObject().addComponent<BottomButtonCopier>()->KacinciButonKopyalanacak = 0;
    p.close = &x->gameObject();
    // The back key is tied to the same X, so there is one way of closing to maintain. The Screen
    // kind sets these panels apart from the modals, which keep the default kind.
    auto* back = p.root->addComponent<BackTarget>();
    back->kind = BackTarget::Kind::Screen;
    back->closeButton = p.close;
    p.body = e.createObject("Body", p.root);
    p.body->rect().stretch(0, 0, 0, 124);
    // Hidden only after the pieces above exist. Callers still fill the body while the panel is
    // inactive.
    p.root->setActive(false);
    return p;
}

// Makes a hidden 980 by 1380 window for use over the lab or a full panel. The close argument picks
// which closing component goes on the X; a value matching neither test below adds none, so the
// caller would have to supply the behaviour.
PanelShell buildModalPanel(Engine& e, GameObject* parent, const std::string& name,
                           const Caption& title, Color accent, PanelClose close) {
    PanelShell p;
    // The height offset is the midpoint of the free band on a 1920-unit-high layout. With bars of,
    // say, 240 at the bottom and 160 at the top, it gives (240 + 1920 - 160) / 2 = 1000, halfway
    // between 240 and 1760.
    p.root = node(e, parent, name,
                  bottom.offset(0, (kBottomBarHeight + 1920 - kTopBarHeight) / 2).size(980, 1380));
    Image* bg = image(p.root, palette::panel, Image::Shape::Rounded, 44);
    bg->gradientTo = palette::panelDeep;
    bg->border = accent.withAlpha(220);
    bg->borderWidth = 4;
    titleBar(e, p.root, title, accent, 980, 44);
    Button* x = closeX(e, p.root);
    if (close == PanelClose::Bottom) x->gameObject().addComponent<CloseButton>();
    if (close == PanelClose::Baska) x->gameObject().addComponent<ClosebuttonBaska>();
    p.close = &x->gameObject();
    p.root->addComponent<BackTarget>()->closeButton = p.close;
    p.body = e.createObject("Body", p.root);
    // The top inset of 140 clears the 124-high title bar and leaves a gap of 16; the other sides
    // get 24.
    p.body->rect().stretch(24, 24, 24, 140);
    p.root->setActive(false);
    return p;
}

namespace {

// One row of the bottom bar's table. The name serves as both the object's name and the tail of its
// caption key, while the action is used for the binding name and for choosing which tiles get a
// badge. The handler is a member pointer, called on the bar's single BottomButtons component.
struct BarButton {
    const char* name;
    const char* label;
    const char* icon;
    const char* action;
    void (BottomButtons::*handler)();
    Color color;
};

// The lab button comes first because the panels' close buttons copy child 0; then the
// destinations in the order a player needs them.
const std::vector<BarButton>& barButtons() {
    // Built once, on the first call, and shared by reference afterwards, so references to its rows
    // stay valid while the tiles are made.
    static const std::vector<BarButton> all = {
        {"LabButton", "Lab", "flask", "Sahne", &BottomButtons::Sahne, palette::mint},
        {"OfficesButton", "Offices", "office", "Officess", &BottomButtons::Officess, palette::sky},
        {"HeroesButton", "Heroes", "hero", "RentHero", &BottomButtons::RentHero, palette::coral},
        {"IdleShopButton", "Idle", "coin", "idleearners", &BottomButtons::idleearners,
         palette::gold},
        {"TapShopButton", "Tap", "tap", "clickerearners", &BottomButtons::clickerearners,
         palette::coral},
        {"MarketButton", "Market", "bag", "itemShop", &BottomButtons::itemShop, palette::amber},
        {"BoostsButton", "Boosts", "bolt", "pusitems", &BottomButtons::pusitems, palette::gold},
        {"QuestsButton", "Quests", "scroll", "Gorevler", &BottomButtons::Gorevler, palette::cream},
        {"PearlsButton", "Pearls", "pearl", "PearlShop", &BottomButtons::PearlShop,
         palette::pearlPale},
        {"BlueprintsButton", "Prints", "blueprint", "BuyBluePrintPage",
         &BottomButtons::BuyBluePrintPage, palette::sky},
        {"SellButton", "Sell", "sell", "SellitemPage", &BottomButtons::SellitemPage, palette::mint},
        {"RanksButton", "Ranks", "ranks", "LeaderBoardPage", &BottomButtons::LeaderBoardPage,
         palette::gold},
        {"ShopButton", "Shop", "gem", "ShopOpen", &BottomButtons::ShopOpen, palette::sky},
        {"MapButton", "Map", "map", "Map", &BottomButtons::Map, palette::salmon},
        {"MinionsButton", "Minions", "minion", "MinionShop", &BottomButtons::MinionShop,
         palette::yellow},
        {"MenuButton", "Menu", "menu", "MenuBut", &BottomButtons::MenuBut, palette::cream},
    };
    return all;
}

// Adds a "!" disc to a button's top-right corner and returns it hidden. The caller must keep the
// pointer, as that is what lets the badge be shown later. The disc ignores raycasts so it does not
// take presses meant for the button.
GameObject* badge(Engine& e, GameObject* button, const char* name) {
    GameObject* b = node(e, button, name, topRight.offset(-20, -20).size(54, 54));
    Image* img = image(b, palette::alert, Image::Shape::Circle);
    img->border = palette::cream;
    img->borderWidth = 3;
    img->raycast = false;
    GameObject* t = fill(e, b, "Text");
    text(t, "!", 40, palette::cream)->bold = true;
    b->setActive(false);
    return b;
}

// Creates the bar as a root object of its own, not a child of the scene canvas, with a sorting
// order of 10. The returned component still has its panel fields to be set; buildMainScene does
// that as it makes the panels.
BottomButtons* buildBottomBar(Engine& e) {
    GameObject* bar = e.createObject("BottomButtons");
    bar->sortingOrder = 10;
    RectTransform& rt = bar->rect();
    // Anchored to both bottom corners with the pivot on the lower edge: the width follows the
    // screen, so sizeDelta.x is 0, and the bar grows upwards from the bottom.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {0, kBottomBarHeight};
    Image* bg = image(bar, palette::bar, Image::Shape::Rect);
    bg->gradientTo = palette::barDeep;
    auto* bb = bar->addComponent<BottomButtons>();
    auto* badges = bar->addComponent<ButonsHaberciUnlem>();

    // The lab stays at the left (child 0: the panels' close buttons copy it); the other
    // destinations scroll sideways, the most used first, each a finger-sized tile.
    const float labW = 190, tileW = 212, tileH = 200;
    // The scroll window takes what the lab tile leaves: 1080 - 190 = 890 wide, centred at 190 +
    // 445 = 635.
    GameObject* view =
        node(e, bar, "Scroll",
             left.offset(labW + (1080 - labW) / 2, 0).size(1080 - labW, kBottomBarHeight));
    // Fully transparent, so it shows nothing, but its raycast flag is left alone, unlike that of
    // the purely decorative images in this file.
    image(view, Color(0, 0, 0, 0), Image::Shape::Rect);
    auto* scroll = view->addComponent<ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    const auto& all = barButtons();
    GameObject* row = e.createObject("Row", view);
    // Anchor and pivot both sit at the top left, so the row extends rightwards from the window's
    // left edge and begins with its first tile in view.
    row->rect().anchor(0, 1);
    row->rect().pivot = {0, 1};
    // One tile fewer than the table, since the lab tile is not in the row. The 16 entries give 212
    // * 15 + 10 = 3190, and the last tile ends at 3179, just inside. The width follows the table
    // when rows are added.
    row->rect().sizeDelta = {tileW * static_cast<float>(all.size() - 1) + 10, kBottomBarHeight};
    scroll->content = row;
    // Entry 0 goes directly on the bar and stays put; the rest go in the scrolling row. For i = 1
    // the centre is 212 * 0.5 + 5 = 111, so the 200-wide tile spans 11 to 211, and the next starts
    // 12 further on.
    for (size_t i = 0; i < all.size(); ++i) {
        const BarButton& d = all[i];
        GameObject* o =
            i == 0 ? node(e, bar, d.name, left.offset(labW / 2 + 4, 0).size(labW - 16, tileH))
                   : node(e, row, d.name,
                          left.offset(tileW * (static_cast<float>(i) - 0.5f) + 5, 0)
                              .size(tileW - 12, tileH));
        Image* img = image(o, palette::dusk, Image::Shape::Rounded, 26);
        img->gradientTo = palette::panel;
        img->border = d.color.withAlpha(200);
        img->borderWidth = 3;
        auto* b = o->addComponent<Button>();
        buildIcon(e, o, d.icon, center.offset(0, 28).size(80));
        GameObject* label = node(e, o, "Text", bottom.offset(0, 34).size(tileW - 20, 52));
        // The caption is looked up by a key made from the object's name, such as "bar.LabButton",
        // so renaming an entry also needs a new translation key.
        text(label, tr(std::string("bar.") + d.name), 36, palette::cream);
        auto handler = d.handler;
        b->bind(std::string("BottomButtons.") + d.action, [bb, handler] { (bb->*handler)(); });
        // These comparisons must match the action strings in the table. If one is renamed there
        // alone, its badge is not created and the matching field in ButonsHaberciUnlem is not set
        // here.
        if (std::string(d.action) == "idleearners") badges->_unlemidle = badge(e, o, "Unlem");
        if (std::string(d.action) == "clickerearners") badges->_unlemclicker = badge(e, o, "Unlem");
        if (std::string(d.action) == "RentHero") badges->_unlemhero = badge(e, o, "Unlem");
    }
    // The scroll window was added to the bar before the lab tile, so without this move child 0
    // would be the window and the panels' X buttons would copy the wrong object.
    bar->findChild("LabButton")->setAsFirstSibling();
    // A thin line between the fixed lab tile and the scrolling ones.
    GameObject* sep = node(e, bar, "Separator", left.offset(labW, 0).size(3, tileH));
    image(sep, palette::gold.withAlpha(90), Image::Shape::Rect)->raycast = false;
    return bb;
}

// Builds four tabs and a page for each below them. The pages are handed back through the array
// reference as well as to MarketSelections, because buildMainScene passes them on to be filled.
void buildMarket(Engine& e, GameObject* body, GameObject* (&pages)[4]) {
    GameObject* tabs = node(e, body, "MarketSelections", top.offset(0, -85).size(1040, 150));
    auto* ms = tabs->addComponent<MarketSelections>();
    const char* names[4] = {"market.skills", "market.training", "market.rewards", "market.shops"};
    // One controller is shared by the four tab animators, so a change to its states affects every
    // tab.
    auto tabStates = std::make_shared<AnimatorController>();
    tabStates->name = "MarketTab";
    tabStates->states.push_back({"start", 0.6f, false, AnimEffect::Bounce, 0.06f, "start"});
    tabStates->states.push_back({"out", 1, true, AnimEffect::None, 0, "out"});
    tabStates->states.push_back({"idle", 1, true, AnimEffect::None, 0, ""});
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -390, -130, 130 and 390. With tabs 240 wide that leaves gaps of 20, and
        // the set spans 1020 of the strip's 1040.
        float x = -390 + 260 * static_cast<float>(i);
        GameObject* tab = node(e, tabs, std::string("Tab") + std::to_string(i + 1),
                               center.offset(x, 0).size(240, 146));
        Image* img = image(tab, palette::dusk, Image::Shape::Rounded, 45);
        img->border = palette::gold.withAlpha(160);
        img->borderWidth = 3;
        tab->addComponent<Button>();
        tab->addComponent<Animator>()->setController(tabStates);
        auto* item = tab->addComponent<ShopTopMenuitem>();
        GameObject* sel = fill(e, tab, "Selected", 0);
        Image* si = image(sel, palette::tab, Image::Shape::Rounded, 45);
        si->gradientTo = palette::tabDeep;
        si->raycast = false;
        // The highlight and the page below must agree at the start: both are on for index 0 and
        // off for the others. The highlight is created before the label, so the text stays on top
        // of it.
        sel->setActive(i == 0);
        item->_selected = sel;
        GameObject* t = fill(e, tab, "Text", 4);
        text(t, tr(names[i]), 36, palette::cream);

        pages[i] = e.createObject(std::string("ShopPage") + std::to_string(i + 1), body);
        // The tab strip ends 160 below the body's top (centre 85, half height 75), so a page
        // starting at 170 leaves a gap of 10.
        pages[i]->rect().stretch(0, 0, 0, 170);
        pages[i]->setActive(i == 0);
    }
    ms->ShopPage1 = pages[0];
    ms->ShopPage2 = pages[1];
    ms->ShopPage3 = pages[2];
    ms->ShopPage4 = pages[3];
}

// Adds the two chest buttons and gives LeftAreaStas what it needs to run them: the chest panel,
// both button objects and both count labels.
void buildChestButtons(Engine& e, GameObject* canvas, GameObject* chestUi) {
    GameObject* area =
        node(e, canvas, "LeftAreaStas", topLeft.offset(94, -kTopBarHeight - 190).size(170, 340));
    auto* left = area->addComponent<LeftAreaStas>();
    left->_ChestUi = chestUi;
    // Makes one hidden chest button. The count label is written through the last argument,
    // straight into a field of LeftAreaStas, while the object and its Button come back as a pair:
    // one to show or hide, the other to bind.
    auto chest = [&](const char* name, const char* icon, float y, Color c, Text** label) {
        GameObject* o = node(e, area, name, top.offset(0, y).size(150, 150));
        Image* img = image(o, palette::ink.withAlpha(220), Image::Shape::Rounded, 30);
        img->border = c;
        img->borderWidth = 4;
        auto* b = o->addComponent<Button>();
        buildIcon(e, o, icon, center.offset(0, 8).size(100));
        // The disc under the count is its own drawing, so the count reads against it.
        const Place countAt = bottomRight.offset(-20, 20).size(58, 58);
        image(node(e, o, "CountDisc", countAt), c, Image::Shape::Circle)->raycast = false;
        *label = text(node(e, o, "Count", countAt), "0", 36, palette::ink);
        (*label)->bold = true;
        o->setActive(false);
        return std::pair{o, b};
    };
    // Here bb is the basic chest's Button, not the BottomButtons component that carries that name
    // elsewhere in this file.
    auto [basic, bb] = chest("ChestBasic", "chest", -78, palette::gold, &left->_basictext);
    auto [legend, lb] =
        chest("ChestLegend", "chestLegend", -250, palette::purple, &left->_legendtext);
    left->_chestBasic = basic;
    left->_chestLegend = legend;
    bb->bind("LeftAreaStas.OpenBasic", [left] { left->OpenBasic(); });
    lb->bind("LeftAreaStas.OpenLegend", [left] { left->OpenLegend(); });
}

// "Leave the lab?" over everything, with its own dimming.
QuitPrompt* buildQuitPrompt(Engine& e) {
    GameObject* root = e.createObject("QuitPrompt");
    root->rect().stretch();
    // Well above the bottom bar's order of 10, so the prompt covers the bar too, not just the
    // scene canvas.
    root->sortingOrder = 95;
    image(root, palette::ink.withAlpha(200), Image::Shape::Rect);
    auto* q = root->addComponent<QuitPrompt>();
    q->_panel = root;
    GameObject* win = node(e, root, "Window", center.size(900, 560));
    Image* wi = image(win, palette::panel, Image::Shape::Rounded, 36);
    wi->border = palette::gold;
    wi->borderWidth = 4;
    GameObject* title = node(e, win, "Title", top.offset(0, -90).size(820, 100));
    text(title, tr("quit.title"), 60, palette::gold)->bold = true;
    GameObject* line = node(e, win, "Text", top.offset(0, -220).size(820, 120));
    text(line, tr("quit.line"), 40, palette::cream);
    Button* stay = button(e, win, "Stay", tr("quit.stay"), bottom.offset(-200, 110).size(340, 150),
                          palette::mint);
    stay->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    stay->bind("QuitPrompt.Stay", [q] { q->Stay(); });
    Button* quit = button(e, win, "Quit", tr("quit.quit"), bottom.offset(200, 110).size(340, 150),
                          palette::coral);
    quit->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    quit->bind("QuitPrompt.Quit", [q] { q->Quit(); });
    // Pressing back while the prompt is open counts as Stay, so a second back press does not quit
    // the game.
    root->addComponent<BackTarget>()->closeButton = &stay->gameObject();
    root->setActive(false);
    return q;
}

}  // namespace

// Works in three stages: create the bars and empty shells, hand their roots to BottomButtons, then
// fill the bodies. The filling calls use pointers from the earlier stages, so a new panel needs
// its shell made and registered before its content is built.
void buildMainScene(Engine& e, const GameContent& content, const Settings& settings) {
    GameObject* game = e.createObject("GameManager");
    game->addComponent<AllPlayerSets>();
    game->addComponent<Experience>();
    game->addComponent<HackerChecker>();
    addAutoCloudSave(game, settings);

    // The top bar survives loads; a new main scene reuses the one that is there.
    if (!e.find("TopCanvas", false)) buildTopBar(e);

    GameObject* canvas = e.createObject("SahneCanvas");
    canvas->rect().stretch();
    auto* bg = image(canvas, palette::labSky, Image::Shape::Rect);
    bg->gradientTo = palette::night;
    bg->raycast = false;

    BottomButtons* bb = buildBottomBar(e);

    // The lab view, under every other screen.
    GameObject* lab = e.createObject("Lab", canvas);
    // Uses the same insets as the full panels, so an open one covers the lab exactly.
    lab->rect().stretch(0, 0, kBottomBarHeight, kTopBarHeight);
    GameObject* labBody = e.createObject("Body", lab);
    labBody->rect().stretch();
    bb->_sahne = lab;
    // The back key on the lab asks before the game ends.
    QuitPrompt* quit = buildQuitPrompt(e);
    // The lab has no close button to press, so its back target runs a callback. The callback holds
    // a Handle instead of a raw pointer and does nothing if the prompt no longer exists.
    auto* labBack = lab->addComponent<BackTarget>();
    labBack->kind = BackTarget::Kind::Screen;
    // The prompt is a root of its own, not a part of the lab.
    labBack->onBack = [quit = Handle<QuitPrompt>(quit)] {
        if (QuitPrompt* q = quit.get()) q->Open();
    };

    // Sparkles over the lab only; full-screen panels cover them.
    GameObject* sparks = fill(e, canvas, "ParticleBackground");
    auto* ps = sparks->addComponent<ParticleSystem>();
    ps->fromBottom = true;
    ps->rateOverTime = 3;
    ps->lifetime = 7;
    ps->speed = 110;
    ps->size = 12;
    ps->color = palette::gold.withAlpha(70);
    sparks->addComponent<ParticleBackground>()->_particle = ps;

    PanelShell offices =
        buildFullPanel(e, canvas, "OfficeScreen", tr("panel.OfficeScreen"), palette::sky);
    PanelShell heroes = buildFullPanel(e, canvas, "HeroList", tr("panel.HeroList"), palette::coral);
    PanelShell pearls =
        buildFullPanel(e, canvas, "PearlShop", tr("panel.PearlShop"), palette::pearl);
    PanelShell market = buildFullPanel(e, canvas, "Market", tr("panel.Market"), palette::amber);
    bb->_ofisler = offices.root;
    bb->_rentheros = heroes.root;
    bb->Pearlshop = pearls.root;
    bb->Market = market.root;
    BoostScreens rewards;
    // Fills rewards.marketPages, which must happen before rewards is passed to buildBoostScreens
    // further down.
    buildMarket(e, market.body, rewards.marketPages);

    // Its place in the sequence sets what is dimmed: created after the full panels and before the
    // modals, it lies over the former and under the latter.
    GameObject* dim = fill(e, canvas, "BackgroundAktif");
    image(dim, palette::ink.withAlpha(170), Image::Shape::Rect);
    dim->addComponent<BackgroundAktif>();

    // The name doubles as the translation key's tail: "IdleShop" takes its title from
    // "panel.IdleShop". Changing a name here changes the object's name and the key together.
    auto modal = [&](const char* name, Color accent, PanelClose close) {
        return buildModalPanel(e, canvas, name, tr(std::string("panel.") + name), accent, close);
    };
    PanelShell idle = modal("IdleShop", palette::gold, PanelClose::Baska);
    PanelShell clicker = modal("ClickerShop", palette::coral, PanelClose::Baska);
    PanelShell blueprint = modal("BlueprintShop", palette::sky, PanelClose::Bottom);
    PanelShell sell = modal("SellItem", palette::mint, PanelClose::Bottom);
    PanelShell boosts = modal("PowerUps", palette::boost, PanelClose::Bottom);
    PanelShell quests = modal("Quests", palette::violet, PanelClose::Bottom);
    PanelShell ranks = modal("LeaderBoard", palette::gold, PanelClose::Bottom);
    PanelShell menu = modal("Menu", palette::steel, PanelClose::Bottom);
    PanelShell shopper = modal("Shopper", palette::sky, PanelClose::Bottom);
    PanelShell chests = modal("ChestUi", palette::purple, PanelClose::Bottom);
    bb->idleitems = idle.root;
    bb->clickeritems = clicker.root;
    bb->buyBlueprint = blueprint.root;
    bb->sellitem = sell.root;
    bb->boosterPus = boosts.root;
    bb->quests = quests.root;
    bb->LeaderBoard = ranks.root;
    bb->Menu = menu.root;
    bb->shopper = shopper.root;

    GameObject* gift = buildGiftPanel(e, canvas);
    buildChestButtons(e, canvas, chests.root);
    // Chests sit on the lab's left edge, under the full-screen panels.
    canvas->findChild("LeftAreaStas")
        ->setSiblingIndex(static_cast<size_t>(canvas->findChild("OfficeScreen")->siblingIndex()));

    buildLabView(e, labBody, content);
    buildTapHint(e, labBody);
    buildIdleShop(e, idle.body, content);
    buildClickerShop(e, clicker.body, content);
    buildBlueprintShop(e, blueprint.body, content);
    buildOfficeScreen(e, offices, content);
    buildHeroList(e, heroes, content);
    buildLeaderboard(e, ranks.body, settings);
    buildScorePost(e, pearls.body, settings);
    // The cloud panel is built first, as an argument, and goes on the menu's root instead of its
    // body, so the body's insets do not confine it.
    buildSettingsMenu(e, menu.body, settings, buildCloudPanel(e, menu.root, settings));
    buildPearlShop(e, pearls.root, pearls.body, content);
    buildGiftButton(e, labBody, gift);
    // In the free band above the lab's bottom buttons; full screens cover it.
    buildSaveNotice(e, labBody, bottom.offset(0, 250).size(1040, 200), true);
    // These fields tell buildBoostScreens where to put its content, so they are set before the
    // call. Most are bodies only; chests is passed as a whole shell, with its root and close
    // button.
    rewards.canvas = canvas;
    rewards.powerUps = boosts.body;
    rewards.chests = chests;
    rewards.shopper = shopper.body;
    rewards.quests = quests.body;
    rewards.sell = sell.body;
    buildBoostScreens(e, rewards, content.rewards);
    // Hero entries, creation in the lab and the office choosers join the screens above.
    wireHeroScreens(e, content, &settings);
    // The guided first play over all of it.
    buildGuide(e, canvas, idle.root, clicker.root);

    // Rewarded videos, offered from the top bar.
    auto* videos = e.createObject("RewardAdsManager")->addComponent<VideoRewardManager>();
    videos->appId = settings.get("adAppId");
    videos->adUnitId = settings.get("adUnitId");
}

}  // namespace qm
