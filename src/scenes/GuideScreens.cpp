/*
 * Builds the object trees of the guided first play. registerGuideResources stores a builder for
 * the guide itself under a resource name, and buildGuide adds the shop guides, the guide's creator
 * and the tour to the scene. Panels, pages and pointers are mostly created inactive and handed to
 * script components through their fields, which leaves showing them to those scripts. Buttons are
 * found by the action name bound to them, so these strings must match the ones used where the
 * buttons are built.
 */
#include "platform/ui/BackTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "scenes/Build.h"
#include "scenes/GuideBuilders.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"
#include "ui/DenekShopGuide.h"
#include "ui/ElementShopGuide.h"
#include "ui/GuideBlocker.h"
#include "ui/GuideCreator.h"
#include "ui/GuideDim.h"
#include "ui/GuideHand.h"
#include "ui/GuideNextButton.h"
#include "ui/GuidePointer.h"
#include "ui/GuidesScript.h"
#include "ui/SelfGuide1_9.h"
#include "ui/ShowsWhileShown.h"
#include "ui/StartGuide.h"

namespace qm {

using namespace build;

namespace {

// The guide is drawn at 0.83 of its creator's size; the creator is that much larger than
// the canvas, so the guide covers the screen exactly.
constexpr float kGuideScale = 0.83f;

// Searches depth first, the object itself before its children, and returns the first one whose
// Button has a listener with this action. Active state is not looked at, so a button in a closed
// panel is found too. A null root gives null.
GameObject* findBound(GameObject* root, const std::string& action) {
    if (!root) return nullptr;
    if (auto* b = root->getComponent<Button>())
        for (auto& l : b->listeners())
            if (l.action == action) return root;
    for (auto& c : root->children())
        if (GameObject* f = findBound(c.get(), action)) return f;
    return nullptr;
}

Button* buttonBound(GameObject* root, const std::string& action) {
    GameObject* o = findBound(root, action);
    return o ? o->getComponent<Button>() : nullptr;
}

// With raycast off the strip only darkens; taps are held back by the separate "Fakers" layer.
GameObject* dimPiece(Engine& e, GameObject* parent, const char* name) {
    GameObject* o = node(e, parent, name, center.size(10));
    image(o, palette::ink.withAlpha(170), Image::Shape::Rect)->raycast = false;
    return o;
}

GameObject* bar(Engine& e, GameObject* parent, const char* name) {
    GameObject* o = node(e, parent, name, center.size(10));
    image(o, palette::gold, Image::Shape::Rounded, 5)->raycast = false;
    return o;
}

// The frame, bubble and caption images all have raycast off, because the hand lies over the
// control it points at and must not take the tap meant for it.
GameObject* buildHand(Engine& e, GameObject* guide) {
    GameObject* hand = fill(e, guide, "GuideHand");
    auto* h = hand->addComponent<GuideHand>();
    h->_frame = node(e, hand, "Frame", center.size(10));
    // The bars are children of the frame, so the one animator on the frame pulses all four
    // together.
    for (const char* n : {"Top", "Bottom", "Left", "Right"}) bar(e, h->_frame, n);
    h->_frame->addComponent<Animator>()->setController(
        oneState("GuideFrame", AnimEffect::Pulse, 0.9f, 0.04f));

    h->_bubble = node(e, hand, "Bubble", center.size(150));
    Image* bi = image(h->_bubble, palette::gold, Image::Shape::Rounded, 64);
    bi->border = palette::ink;
    bi->borderWidth = 6;
    bi->raycast = false;
    // Clear of the rounded ends, and shrunk to fit there: "▼ DOKUN" is wider than "▼ TAP".
    Text* tap = text(fill(e, h->_bubble, "Text", 20), tr("guide.tap"), 50, palette::ink);
    tap->bold = true;
    tap->wrap = false;
    h->_bubbleText = tap;
    h->_bubble->addComponent<Animator>()->setController(
        oneState("GuideBubble", AnimEffect::Pulse, 0.8f, 0.12f));

    h->_tip = node(e, hand, "Tip", center.size(10));

    h->_caption = node(e, hand, "Caption", center.size(960, 210));
    Image* ci = image(h->_caption, palette::cream, Image::Shape::Rounded, 30);
    ci->border = palette::gold;
    ci->borderWidth = 6;
    ci->raycast = false;
    // Starts empty because the text depends on the pointer being shown; each pointer carries its
    // own caption key.
    h->_captionText = text(fill(e, h->_caption, "Text", 24), "", 50, palette::ink);
    h->_captionText->bold = true;
    // Shrinks only where larger text would not fit the caption's three lines.
    h->_captionText->bestFit = true;
    return hand;
}

GameObject* buildFinalPart(Engine& e, GameObject* guide, StartGuide* sg) {
    // Its own dim takes the lab's taps around it: the gift is the one thing to press.
    GameObject* dim = fill(e, guide, "FinalDim");
    image(dim, Color(0, 0, 0, 170), Image::Shape::Rect);
    dim->setActive(false);
    GameObject* panel = node(e, guide, "FinalPart", center.size(1000, 1060));
    // The dim is a sibling of the panel, not a child, so it would not follow the panel's active
    // state by itself. This component gets it as its target.
    panel->addComponent<ShowsWhileShown>()->target = dim->ref();
    Image* pi = image(panel, palette::panel, Image::Shape::Rounded, 40);
    pi->border = palette::gold;
    pi->borderWidth = 6;
    Text* title = text(node(e, panel, "Title", top.offset(0, -110).size(900, 120)),
                       tr("guide.final.title"), 72, palette::gold);
    title->bold = true;
    title->bestFit = false;
    buildIcon(e, panel, "chest", center.offset(-150, 200).size(200));
    buildIcon(e, panel, "chestLegend", center.offset(150, 200).size(200));
    Text* body = text(node(e, panel, "Text", center.offset(0, -40).size(900, 260)),
                      tr("guide.final.text"), 48, palette::cream);
    body->bestFit = false;
    Button* gift = button(e, panel, "GiftButton", tr("guide.final.gift"),
                          bottom.offset(0, 140).size(600, 180), palette::mint);
    // Relies on button() naming its label child "Text".
    Text* gt = gift->gameObject().findChild("Text")->getComponent<Text>();
    gt->color = palette::ink;
    gt->fontSize = 54;
    gt->bestFit = false;
    // sg sits on the guide object above this panel, so the captured raw pointer lives as long as
    // the button does.
    gift->bind("StartGuide.FinalizeEt", [sg] { sg->FinalizeEt(); });
    // The panel says it all: the hand only points, without a caption.
    buildGuidePointer(e, panel, "GiftEli", GuidePointer::object(&gift->gameObject()), "")
        ->setActive(true);
    // The pointer inside was switched on above, so it appears together with the panel and needs no
    // call of its own.
    panel->setActive(false);
    return panel;
}

// Runs when the resource is created, not when it is registered. StartGuide is added first because
// the later steps fill its fields and the gift button calls it.
GameObject* buildGuidesAll(Engine& e, GameObject* parent) {
    GameObject* g = e.createObject("GuidesAll", parent);
    g->rect().stretch();
    auto* sg = g->addComponent<StartGuide>();

    GameObject* dim = fill(e, g, "Background");
    auto* d = dim->addComponent<GuideDim>();
    d->_top = dimPiece(e, dim, "Top");
    d->_bottom = dimPiece(e, dim, "Bottom");
    d->_left = dimPiece(e, dim, "Left");
    d->_right = dimPiece(e, dim, "Right");
    dim->setActive(false);
    sg->_background = dim;

    GameObject* fakers = fill(e, g, "Fakers");
    // Alpha 0 keeps the layer unseen. It is there to catch taps, so raycast is left at its
    // default, unlike on the dim strips.
    image(fakers, Color(0, 0, 0, 0), Image::Shape::Rect);
    fakers->addComponent<GuideBlocker>();
    // The back key cannot close a panel the guide is waiting in.
    fakers->addComponent<BackTarget>()->onBack = [] {};
    fakers->setActive(false);
    sg->Fakers = fakers;

    // The pointer gets a way to find its button, not the button itself, so the bar may be built or
    // rebuilt independently of the guide. Renaming an action where the button is bound means
    // renaming it here as well.
    sg->GuideDeneks = buildGuidePointer(
        e, g, "GuideDeneks", GuidePointer::action("BottomButtons.idleearners"), "guide.step.denek");
    sg->GuideDeneks->getComponent<GuidePointer>()->captionArgs = {"bar.IdleShopButton"};
    sg->GuideElements = buildGuidePointer(e, g, "GuideElements",
                                          GuidePointer::action("BottomButtons.clickerearners"),
                                          "guide.step.element");
    sg->GuideElements->getComponent<GuidePointer>()->captionArgs = {"bar.TapShopButton"};
    sg->Heroesbtn = buildGuidePointer(
        e, g, "Heroesbtn", GuidePointer::action("BottomButtons.RentHero"), "guide.step.heroes");
    sg->Heroesbtn->getComponent<GuidePointer>()->captionArgs = {"bar.HeroesButton"};
    sg->Officesbtn = buildGuidePointer(
        e, g, "Officesbtn", GuidePointer::action("BottomButtons.Officess"), "guide.step.offices");
    sg->Officesbtn->getComponent<GuidePointer>()->captionArgs = {"bar.OfficesButton"};
    sg->HeroCreation =
        buildGuidePointer(e, g, "HeroCreation",
                          GuidePointer::action("KahramanYaratmaEkrani.ClickYarat"), "guide.create");
    sg->HeroCollect =
        buildGuidePointer(e, g, "HeroCollect",
                          GuidePointer::action("GameManager.HeroAndGunCollect"), "guide.collect");
    // Both lookups may come back empty, for example in a scene without the lab. The field then
    // keeps its initial value and the rest of the guide is still built.
    if (GameObject* lab = e.find("KarakterYapimi", false))
        if (GameObject* s = lab->findChild("Slider"))
            sg->_sliderHeroYarat = s->getComponent<Slider>();

    sg->FinalPart = buildFinalPart(e, g, sg);
    // Fakers has an empty back handler of its own, but it can be hidden; this one on the root
    // covers that time.
    g->addComponent<BackTarget>()->onBack = [] {};
    buildHand(e, g);
    return g;
}

// The pages of one lab shop's guide, over the shop's panel.
template <class G>
void buildShopGuide(Engine& e, GameObject* panel, const char* shop, const char* step) {
    // A scene without this shop's panel simply gets no guide for it.
    if (!panel) return;
    const std::string s = shop;
    auto* g = panel->addComponent<G>();
    // Looked up once, here: the shop's buttons must already exist with their actions bound when
    // the guide is built. For the shop "idleitemShop" the name sought is "idleitemShop.Satinal".
    g->satinalbtn = buttonBound(panel, s + ".Satinal");
    g->upgradebtn = buttonBound(panel, s + ".Upgradeit");
    GameObject* close = panel->findChild("Close");
    g->Kapat = close;
    // A panel without a "Close" child leaves both close fields null.
    g->kapadimbtn = close ? close->getComponent<Button>() : nullptr;

    GameObject* full = fill(e, panel, "ShopGuide");
    full->setActive(false);
    g->FullGuide = full;
    g->Guide1 = fill(e, full, "Guide1");
    g->Guide1->setActive(false);
    // With step "denek" the caption keys become "guide.denek.buy", "guide.denek.upgrade" and
    // "guide.denek.close".
    const std::string k = std::string("guide.") + step;
    g->Guide2 = buildGuidePointer(e, g->Guide1, "Guide2",
                                  GuidePointer::actionBelow(panel, s + ".Satinal"), k + ".buy");
    // Active from the start, but hidden while Guide1 or FullGuide is inactive. Showing those two
    // therefore brings up the buy hint first, while Guide3 stays off until it is switched on.
    g->Guide2->setActive(true);
    g->Guide3 = buildGuidePointer(
        e, g->Guide1, "Guide3", GuidePointer::actionBelow(panel, s + ".Upgradeit"), k + ".upgrade");
    // Placed under the full guide and not under Guide1, so the close hint can show after Guide1
    // has been hidden.
    g->Guide4 = buildGuidePointer(e, full, "Guide4", GuidePointer::object(close), k + ".close");
}

// The nine-page tour.
void buildTour(Engine& e, GameObject* canvas) {
    GameObject* root = node(e, canvas, "GuidesPanel", center.offset(0, -140).size(960, 760));
    Image* ri = image(root, palette::panel, Image::Shape::Rounded, 40);
    ri->border = palette::sky;
    ri->borderWidth = 5;
    auto* gs = root->addComponent<GuidesScript>();
    Text* title = text(node(e, root, "Title", top.offset(0, -80).size(860, 100)), tr("tour.title"),
                       58, palette::sky);
    title->bold = true;
    GameObject* pages = fill(e, root, "Pages");
    // Addresses of the script's fields in page order, so that the loop can fill them by index.
    // Page n uses entry n - 1: page 6 fills GuideMentalHealth here and Guide6 below. Both arrays
    // must keep the same order.
    Text** texts[9] = {&gs->Education,         &gs->Btc,         &gs->Hire, &gs->Map, &gs->Game,
                       &gs->GuideMentalHealth, &gs->GuideHealth, &gs->Mail, &gs->Fan};
    GameObject** pageFields[9] = {&gs->Guide1, &gs->Guide2, &gs->Guide3, &gs->Guide4, &gs->Guide5,
                                  &gs->Guide6, &gs->Guide7, &gs->Guide8, &gs->Guide9};
    for (int n = 1; n <= 9; ++n) {
        GameObject* p = fill(e, pages, "Guide" + std::to_string(n));
        p->addComponent<SelfGuide1_9>();
        text(node(e, p, "Count", top.offset(0, -170).size(860, 60)), std::to_string(n) + " / 9", 40,
             palette::cream.withAlpha(200));
        // Created without words; the script receives the Text through its field and can fill it in
        // later.
        Text* t =
            text(node(e, p, "Text", center.offset(0, 20).size(860, 280)), "", 48, palette::cream);
        t->bestFit = false;
        *texts[n - 1] = t;
        Button* b =
            button(e, p, n < 9 ? "Next" : "Finish", tr(n < 9 ? "tour.next" : "tour.finish"),
                   bottom.offset(0, 110).size(400, 150), n < 9 ? palette::sky : palette::mint);
        b->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
        // Pages 1 to 8 lead on and carry the GuideNextButton component. Page 9 has no next page,
        // so its button ends the tour instead.
        if (n < 9) {
            b->bind("GuidesScript.NextButton", [gs] { gs->NextButton(); });
            b->gameObject().addComponent<GuideNextButton>()->_btn = b;
        } else {
            b->bind("GuidesScript.Finnish", [gs] { gs->Finnish(); });
        }
        // This includes page 1, so activating the panel alone shows no page; the script has to
        // pick one.
        p->setActive(false);
        *pageFields[n - 1] = p;
    }
    // Back leaves the tour through the same call as the last page's button, so both ways out end
    // in the same state.
    root->addComponent<BackTarget>()->onBack = [gs] { gs->Finnish(); };
    // Opened by the guide once its gift is taken.
    root->setActive(false);
}

}  // namespace

// The object has no size and no image; it only holds data. find is stored and not called here, so
// the target need not exist yet. The pointer is returned inactive, and a caller that wants it
// shown with its parent must activate it.
GameObject* buildGuidePointer(Engine& e, GameObject* parent, const std::string& name,
                              std::function<GameObject*(Engine&)> find,
                              const std::string& caption) {
    GameObject* o = e.createObject(name, parent);
    o->rect().sizeDelta = {0, 0};
    auto* p = o->addComponent<GuidePointer>();
    p->find = std::move(find);
    p->caption = caption;
    o->setActive(false);
    return o;
}

// Only the builder is stored. The search for the lab's slider therefore happens when the guide is
// created, by which time the lab can be in the scene.
void registerGuideResources(Engine& e) {
    e.registerResource("guides/GuidesAll",
                       [](Engine& en, GameObject* parent) { return buildGuidesAll(en, parent); });
}

// Call this after the shop panels are complete, since their buttons are looked up at once. Either
// shop may be null.
void buildGuide(Engine& e, GameObject* canvas, GameObject* idleShop, GameObject* clickerShop) {
    buildShopGuide<DenekShopGuide>(e, idleShop, "idleitemShop", "denek");
    buildShopGuide<ElementShopGuide>(e, clickerShop, "ClickeritemShop", "element");

    // Over every screen and both bars, under the name panel and the quit question.
    GameObject* root = e.createObject("GuideCreator");
    root->sortingOrder = 85;
    root->rect().stretch();
    // On a stretched rect sizeDelta is added to the parent's size. 1 / 0.83 - 1 is about 0.205,
    // which adds about 221 x 393 to 1080 x 1920. The resulting 1301 x 2313, drawn at 0.83, is 1080
    // x 1920 again.
    root->rect().sizeDelta = {1080 * (1 / kGuideScale - 1), 1920 * (1 / kGuideScale - 1)};
    root->addComponent<GuideCreator>();

    buildTour(e, canvas);
}

}  // namespace qm
