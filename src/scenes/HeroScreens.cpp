// The hero screens: the hero list with its epic tab and rest capsules, the lab's hero
// creation, the office choosers and their card resources.
#include <functional>
#include <memory>

#include "heroes/AreYouSure.h"
#include "heroes/CharacterRentLimitter.h"
#include "heroes/DinlenmeyeKoy.h"
#include "heroes/HeroCreateButton.h"
#include "heroes/HeroCreationArea.h"
#include "heroes/HeroDinlenmeUi.h"
#include "heroes/HeroRent.h"
#include "heroes/HeroRentEpic.h"
#include "heroes/HeroRentLoading.h"
#include "heroes/HeroSelectDinlenme.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/LabAnimationsController.h"
#include "heroes/LabHeroEnabler.h"
#include "heroes/PremiumHeroRentMavi.h"
#include "heroes/PremiumHeroRentMor.h"
#include "heroes/PremiumHeroRentYesil.h"
#include "heroes/RentHeroTabs.h"
#include "locale/Feedbackmanager.h"
#include "offices/HeroOfisSystem.h"
#include "offices/HeroSelectContent.h"
#include "offices/HeroSelectUi.h"
#include "offices/OfisKiralaUpgrade.h"
#include "offices/YardimciCagir.h"
#include "offices/YardimciSelectUi.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BackTarget.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scenes/Build.h"
#include "scenes/GuideBuilders.h"
#include "scenes/HeroBuilders.h"
#include "scenes/HeroPictures.h"
#include "scenes/Scenes.h"
#include "state/GameManager.h"
#include "ui/GuidePointer.h"
#include "ui/StartGuide.h"

namespace qm {

namespace {

using namespace build;

// Card sizes and the rows they stand in.
constexpr float kCardW = 1000, kCardH = 300, kCardPitch = 330, kListTop = 90;
// The rest capsules under the epic cards: a title, then two rows of two.
constexpr float kRestH = 1280, kCapsuleW = 490, kCapsuleH = 540;
// A finger needs 144 canvas units (72 px in the phone frame) each way.
constexpr float kFinger = 144;

// Puts the "hero." prefix on the key, so say("Rent") reads the table entry "hero.Rent". Texts that
// live under "office." must go through tr directly, as the chooser cards do.
Tr say(const std::string& key, std::vector<std::string> args = {}) {
    return tr("hero." + key, std::move(args));
}

// Crystal leaves the switch and shares the return below it, so the function also has a value for a
// gem outside the listed cases. With no default label, a compiler that checks switches can point
// here when a new gem is added.
Color gemColour(Gem g) {
    switch (g) {
        case Gem::Green:
            return palette::gemGreen;
        case Gem::Blue:
            return palette::gemBlue;
        case Gem::Purple:
            return palette::gemPurple;
        case Gem::Crystal:
            break;
    }
    return palette::crystalPale;
}

// The table key of a gem's name.
std::string gemWord(Gem g) {
    // The result is part of a table key, not text to show: Green gives "hero.EpicGreen" on an epic
    // card and "hero.Green" on a capsule. Changing a word here means changing both sets of keys.
    switch (g) {
        case Gem::Green:
            return "Green";
        case Gem::Blue:
            return "Blue";
        case Gem::Purple:
            return "Purple";
        case Gem::Crystal:
            break;
    }
    return "Crystal";
}

// Finds the label through the child named "Text" and gives nullptr when there is no such child.
// The callers here write through the result without a test, so it is meant for buttons made by the
// build helpers.
Text* buttonText(Button* b) {
    GameObject* t = b->gameObject().findChild("Text");
    return t ? t->getComponent<Text>() : nullptr;
}

// A button whose drawing may be smaller than a finger: its hit area grows to one, and its
// label is dark on the light button colours.
Button* fingered(Button* b, const Place& at, float textSize) {
    Text* t = buttonText(b);
    t->fontSize = textSize;
    t->color = palette::ink;
    // The padding is added on both sides, hence the half. An 80 by 80 button gets (144 - 80) / 2 =
    // 32 each way and reacts over 144 by 144; a 300 by 110 one gets 17 above and below. Its width
    // would give -78, which the max turns into 0 so that a large button never loses hit area.
    b->gameObject().hitPadding = {std::max(0.0f, (kFinger - at.w) / 2),
                                  std::max(0.0f, (kFinger - at.h) / 2)};
    return b;
}
// For a button whose listener a component binds itself.
Button* plainButton(Engine& e, GameObject* parent, const std::string& name, const Caption& caption,
                    const Place& at, Color c, float textSize = 38) {
    return fingered(button(e, parent, name, caption, at, c), at, textSize);
}
// A labelled button bound to an action.
template <class Fn>
Button* action(Engine& e, GameObject* parent, const std::string& name, const Caption& caption,
               const Place& at, Color c, const std::string& bound, Fn fn, float textSize = 38) {
    // The bound name is more than a label: the rent guide finds its button by it, and
    // buildHeroCreation searches the lab for a button by its listener's name. Keep such names the
    // same on both sides. A further bind with another name can follow, as on the first hero's
    // card.
    Button* b = plainButton(e, parent, name, caption, at, c, textSize);
    b->bind(bound, fn);
    return b;
}

// A picture drawn by a resource, filling a holder.
GameObject* picture(Engine& e, GameObject* holder, const std::string& path) {
    // The path has to be registered before a card is built. For the hero pictures
    // registerHeroResources does that, through registerHeroPictures.
    return e.instantiate(path, holder);
}

Image* decor(GameObject* o, Color c, Image::Shape shape = Image::Shape::Rounded,
             float radius = 24) {
    Image* img = image(o, c, shape, radius);
    // A decoration must not take taps, or it would cover the button or scroll view it is drawn
    // over. Use image directly, as dimmer and the capsule glass do, where the surface itself has
    // to catch them.
    img->raycast = false;
    return img;
}

// The static is made on the first call and then shared, so all the cards point at the same const
// controller. The two functions below work the same way.
std::shared_ptr<const AnimatorController> cardPulse() {
    static const std::shared_ptr<const AnimatorController> c =
        controller("HeroCard", {{"Selected", 1.2f, true, AnimEffect::Pulse, 0.02f, ""}});
    return c;
}

std::shared_ptr<const AnimatorController> collectBurst() {
    static const std::shared_ptr<const AnimatorController> c =
        controller("HeroCollect", {{"Collect", 1.3f, false, AnimEffect::Spin, 1.0f, ""}});
    return c;
}

std::shared_ptr<const AnimatorController> restAnim() {
    static const std::shared_ptr<const AnimatorController> c =
        controller("Rest", {{"Sleeping", 2.4f, true, AnimEffect::Bounce, 0.03f, ""}});
    return c;
}

// The particles cover the whole parent and are created active. Both users switch the object off
// straight after and hand it to a component, so the sparkle stays hidden until it is asked for.
GameObject* sparkle(Engine& e, GameObject* parent, const std::string& name, Color c) {
    GameObject* o = fill(e, parent, name);
    auto* p = o->addComponent<ParticleSystem>();
    p->color = c.withAlpha(200);
    p->rateOverTime = 8;
    p->lifetime = 1.2f;
    p->speed = 60;
    p->size = 10;
    return o;
}

GameObject* dimmer(Engine& e, GameObject* parent, const std::string& name) {
    GameObject* o = fill(e, parent, name);
    image(o, Color(0, 0, 0, 170), Image::Shape::Rect);  // takes the taps behind it
    return o;
}

// A vertical scroll view filling `area` (less margins) with its content list.
GameObject* scrollList(Engine& e, GameObject* area, const std::string& name, float top,
                       float bottom, float height, GameObject** scrollOut = nullptr) {
    GameObject* scroll = e.createObject(name, area);
    // The stretch takes left, right, bottom and top margins in that order, while this function's
    // own parameters name top before bottom.
    scroll->rect().stretch(20, 20, bottom, top);
    auto* sv = scroll->addComponent<ScrollView>();
    GameObject* list = e.createObject("Icerik", scroll);
    // Both anchors lie on the top edge and span its width, so a sizeDelta of {0, height} means "as
    // wide as the view, exactly this tall". With the pivot at the top left the list hangs down
    // from the top, and the cards' negative y offsets count from there.
    list->rect().anchorMin = {0, 1};
    list->rect().anchorMax = {1, 1};
    list->rect().pivot = {0, 1};
    list->rect().sizeDelta = {0, height};
    sv->content = list;
    if (scrollOut) *scrollOut = scroll;
    return list;
}

// ---- hero list cards ---------------------------------------------------------------

// One card frame for every kind of hero card, with the parts all of them show, by name:
// "Cerceve" (the frame), "Resim" (the picture), "Isim" (the name), then the kind's panels,
// "Secili" (the selection sparkle) and "Vazgec" (the dismiss button).
struct HeroCardFrame {
    GameObject* card = nullptr;
    Text* name = nullptr;
    GameObject* selected = nullptr;
    GameObject* dismiss = nullptr;
};

// A hero's name from the tables (a rented hero keeps the name it got).
Caption heroCaption(int number, const std::string& name) {
    // The table text under "hero.name" plus the number wins, and the name from the content is the
    // fallback. The number is the picture number, so an epic card asks for kEpicBase + index and
    // not for its row.
    return trOr("hero.name" + std::to_string(number), name);
}

// The index is the card's row and counts from 1: row 1 starts at 90 below the list's top, row 2 at
// 90 + 330 = 420. A card is 300 high, so 30 units stay free between two rows. The picture number
// is separate, because epic and premium cards restart their rows at 1 but take their pictures from
// kEpicBase + index.
HeroCardFrame heroCardFrame(Engine& e, GameObject* list, int index, const std::string& objectName,
                            int pictureNo, const std::string& heroName, Color accent,
                            Color nameColour) {
    HeroCardFrame f;
    f.card = node(e, list, objectName,
                  top.offset(0, -(kListTop + (index - 1) * kCardPitch)).size(kCardW, kCardH));
    // With the pivot on the top edge the offset above is where the card begins. A centred pivot
    // would push each card up by half its height, and the first one over the list's heading.
    f.card->rect().pivot = {0.5f, 1};
    f.card->addComponent<Animator>()->setController(cardPulse());
    Image* bg = decor(fill(e, f.card, "Cerceve"), palette::heroCard);
    bg->gradientTo = palette::heroCardDeep;
    bg->border = accent.withAlpha(160);
    bg->borderWidth = 4;
    // The picture stays inside the frame's left part.
    GameObject* portrait = node(e, f.card, "Resim", left.offset(150, 0).size(230, 270));
    // The picture takes the size of its holder, so the 230 by 270 holder is what keeps it inside
    // the 300 high card.
    picture(e, portrait, "Herolar/karakter" + std::to_string(pictureNo));
    f.name = label(e, f.card, "Isim", heroCaption(pictureNo, heroName),
                   top.offset(-10, -50).size(460, 60), {40, nameColour, HAlign::Center, true});
    return f;
}

// The sparkle and the dismiss button, last on every card (drawn over its panels).
void heroCardEnd(Engine& e, HeroCardFrame& f, Color accent, AreYouSure* prompt,
                 GameObject** selected, GameObject** dismissOut) {
    *selected = sparkle(e, f.card, "Secili", accent);
    (*selected)->setActive(false);
    // All cards open the same prompt object. The button starts hidden and is handed back through
    // dismissOut, so the card's component decides when a hero can be dismissed.
    Button* dismiss = action(
        e, f.card, "Vazgec", "X", topRight.offset(-50, -50).size(80, 80), palette::coral,
        "AreYouSure.KarakterKovOpenSure",
        [prompt = Handle<AreYouSure>(prompt)] {
            // The prompt does not belong to the card: buildHeroList moves it out of the panel's
            // body later. The listener therefore keeps a Handle and tests it on each tap, instead
            // of trusting a raw pointer to live as long as the card.
            if (prompt) prompt->KarakterKovOpenSure();
        },
        40);
    *dismissOut = &dismiss->gameObject();
    (*dismissOut)->setActive(false);
}

// The right-hand panel of a card: a caption and a button under it.
GameObject* cardPanel(Engine& e, GameObject* card, const std::string& name) {
    // The rent, upgrade and waiting panels of a card are all made here and so lie on the same
    // spot. They are alternatives: the builders leave the first one active and hide the others,
    // and whoever shows one has to hide the rest.
    return node(e, card, name, right.offset(-185, -30).size(330, 220));
}

// The middle block: a caption and the hero's office earnings (or income share) below.
Text* earnings(Engine& e, GameObject* card, const std::string& name, const Tr& caption,
               const std::string& valueName) {
    // The returned text is two levels down, as "Yazi" inside the object called valueName inside
    // the block called name. It starts empty and is stored in the card's component, which has to
    // fill it.
    GameObject* earn = node(e, card, name, center.offset(-10, -40).size(400, 130));
    label(e, earn, "Baslik", caption, top.offset(0, -22).size(400, 44), {36, palette::sky});
    GameObject* value = node(e, earn, valueName, bottom.offset(0, 34).size(400, 64));
    return label(e, value, "Yazi", "", center.size(400, 64),
                 {44, palette::mint, HAlign::Center, true});
}

// Here n is the row, the picture number and the hero number at once. The card is built in its not
// yet rented state, and the component gets direct pointers to the parts it has to change. The
// prompt must be complete by now, since its AreUsure object is copied into the card.
void buildHeroCard(Engine& e, GameObject* list, int n, const HeroEntry& h, AreYouSure* prompt) {
    HeroCardFrame f = heroCardFrame(e, list, n, "Hero" + std::to_string(n), n, h.name,
                                    palette::gold, palette::cream);
    auto* c = f.card->addComponent<HeroRent>();
    c->isim = h.name;
    // The name is stored twice, as plain text from the content and as a table key, under the same
    // "hero.name" number that heroCaption uses for the label. Keep the two keys in step, or the
    // card and its component would name different heroes.
    c->isimKey = tableKey("hero.name" + std::to_string(n));
    c->fiyat = h.price;
    c->hiz = h.speed;
    c->birim = h.step;
    // Hero 1 is special in three places of this function: this flag, the extra listener for the
    // guide, and the lock that starts hidden.
    c->birincimi = n == 1;
    c->_areUsure = prompt->AreUsure;
    c->_isim = f.name;

    c->SatinAlPanel = cardPanel(e, f.card, "SatinAlPanel");
    label(e, c->SatinAlPanel, "Baslik", say("Rent"), top.offset(0, -30).size(320, 50),
          {38, palette::gold, HAlign::Center, true});
    // The listener may hold the raw component pointer because the button is a descendant of the
    // card that carries the component. "$0" is a starting text; the component gets the button's
    // own label in _Satinalmafiyati and can rewrite it.
    c->satinAlbtn = action(
        e, c->SatinAlPanel, "SatinAl", "$0", bottom.offset(0, 72).size(300, 110), palette::mint,
        "HeroRent.SatinAlThis", [c] { c->SatinAlThis(); }, 40);
    c->_Satinalmafiyati = buttonText(c->satinAlbtn);
    // The tutorial step moves on when the first hero is rented.
    if (n == 1)
        c->satinAlbtn->bind("CharacterRentLimitter.Rentit", [&e] {
            // The guide is looked up on the tap, because CharacterRentLimitter is added to the
            // panel only after the cards exist. The guide's hand finds this button through the
            // name bound here, so the name must match the one given to actionBelow.
            if (auto* g = e.findComponent<CharacterRentLimitter>()) g->Rentit();
        });

    c->UpgradePanel = cardPanel(e, f.card, "UpgradePanel");
    c->_upgKac = label(e, c->UpgradePanel, "Seviye", "", top.offset(0, -22).size(320, 44),
                       {36, palette::gold, HAlign::Center, true});
    c->_hizText =
        label(e, c->UpgradePanel, "Hiz", "", top.offset(0, -66).size(320, 46), {36, palette::sky});
    c->upgradebtn = action(
        e, c->UpgradePanel, "Upgrade", "$0", bottom.offset(0, 56).size(300, 100), palette::gold,
        "HeroRent.UpgradeThis", [c] { c->UpgradeThis(); }, 40);
    c->_upgradeText = buttonText(c->upgradebtn);
    // Hidden because the hero is not rented yet; the rent panel in the same place is the one that
    // starts visible.
    c->UpgradePanel->setActive(false);

    c->_Heroidlex = earnings(e, f.card, "Kazanc", say("OfficeEarnings"), "Deger");

    c->WaitingPanel = cardPanel(e, f.card, "WaitingPanel");
    label(e, c->WaitingPanel, "Yazi", say("Creating"), top.offset(0, -60).size(320, 100),
          {36, palette::gold, HAlign::Center, true})
        ->wrap = true;
    label(e, c->WaitingPanel, "Ipucu", say("TapToSpeedUp"), bottom.offset(0, 55).size(320, 100),
          {36, palette::cream})
        ->wrap = true;
    c->WaitingPanel->setActive(false);

    heroCardEnd(e, f, palette::gold, prompt, &c->_selectedparticle, &c->_dismissbtn);

    // Made after heroCardEnd so that it is drawn over the whole card, the dismiss button and the
    // sparkle included. Building it earlier would leave those two on top of the lock.
    GameObject* lock = fill(e, f.card, "ClosedNow");
    decor(lock, palette::lock);
    GameObject* lockIcon = node(e, lock, "Kilit", left.offset(150, 10).size(120, 140));
    decor(lockIcon, palette::lockIcon, Image::Shape::Rounded, 20);
    node(e, lockIcon, "Halka", top.offset(0, 20).size(80, 70))->addComponent<Image>()->color =
        palette::lockIcon;
    label(e, lock, "Yazi", say("Locked"), center.offset(80, 45).size(680, 60),
          {44, palette::muted, HAlign::Center, true});
    label(e, lock, "Ipucu", say("LockedHint"), center.offset(80, -40).size(680, 100),
          {36, palette::muted})
        ->wrap = true;
    // Hero 1 starts open and the others start locked. The component keeps the object in ClosedNow,
    // which is its way to lift the lock.
    lock->setActive(n != 1);
    c->ClosedNow = lock;
}

// The index is the row in the epic list, and kEpicBase + index is the picture and name number, so
// the order of the content's epic entries decides which picture a hero gets. The gem's colour
// serves as frame, name and button colour.
void buildEpicCard(Engine& e, GameObject* list, int index, const EpicHeroEntry& h,
                   AreYouSure* prompt) {
    const Color gem = gemColour(h.colour);
    HeroCardFrame f = heroCardFrame(e, list, index, "Epic" + std::to_string(index),
                                    kEpicBase + index, h.name, gem, gem);
    auto* c = f.card->addComponent<HeroRentEpic>();
    // At most one of the three flags is true and it tells the component which gem the price is in.
    // A Crystal entry would leave all three false, as this card has no flag for it.
    c->Yesiloz = h.colour == Gem::Green;
    c->Mavioz = h.colour == Gem::Blue;
    c->MorOz = h.colour == Gem::Purple;
    c->isim = h.name;
    c->isimKey = tableKey("hero.name" + std::to_string(kEpicBase + index));
    c->fiyat = h.price;
    c->hiz = h.speed;
    c->birim = h.step;
    c->BaslangicKazanci = h.earningsPerLevel;
    c->_areUsure = prompt->AreUsure;
    c->_isim = f.name;

    c->SatinAlPanel = cardPanel(e, f.card, "SatinAlPanel");
    label(e, c->SatinAlPanel, "Baslik", say("Epic" + gemWord(h.colour)),
          top.offset(0, -30).size(320, 50), {36, palette::cream, HAlign::Center, true});
    // No action is bound here, unlike on the normal card: the component attaches its own listener.
    // A bind added at this point would be a second listener on the same tap.
    c->satinAlbtn = plainButton(e, c->SatinAlPanel, "SatinAl", "0",
                                bottom.offset(0, 72).size(300, 110), gem, 40);
    c->_Satinalmafiyati = buttonText(c->satinAlbtn);

    c->UpgradePanel = cardPanel(e, f.card, "UpgradePanel");
    c->_upgKac = label(e, c->UpgradePanel, "Seviye", "", top.offset(0, -30).size(320, 50),
                       {36, palette::gold, HAlign::Center, true});
    c->upgradebtn = plainButton(e, c->UpgradePanel, "Upgrade", "1",
                                bottom.offset(0, 72).size(300, 110), gem, 40);
    c->_cashUpgrade = buttonText(c->upgradebtn);
    // Both this panel and the waiting panel below start hidden, which leaves the buying panel as
    // the visible one.
    c->UpgradePanel->setActive(false);

    c->_Heroidlex = earnings(e, f.card, "Kazanc", say("OfficeEarnings"), "Deger");

    c->WaitingPanel = cardPanel(e, f.card, "WaitingPanel");
    label(e, c->WaitingPanel, "Yazi", say("Creating"), center.size(320, 110),
          {36, palette::gold, HAlign::Center, true})
        ->wrap = true;
    c->WaitingPanel->setActive(false);
    heroCardEnd(e, f, gem, prompt, &c->_selectedparticle, &c->_dismissbtn);
}

// The three premium classes share their field names except for the price, which each keeps in a
// member of its own. The caller therefore passes a pointer to that member, and also the class
// name, which becomes the first half of the bound action names.
template <class Card>
void buildPremiumCard(Engine& e, GameObject* list, int index, const PremiumHeroEntry& h,
                      AreYouSure* prompt, int32_t Card::*price, const std::string& cls) {
    const Color gem = gemColour(h.colour);
    HeroCardFrame f = heroCardFrame(e, list, index, "Premium" + std::to_string(index),
                                    kEpicBase + index, h.name, gem, gem);
    auto* c = f.card->addComponent<Card>();
    c->isim = h.name;
    c->isimKey = tableKey("hero.name" + std::to_string(kEpicBase + index));
    c->HeroidleX = h.idleX;
    c->hiz = h.speed;
    c->guc = h.power;
    c->birim = h.step;
    // Writes through the member pointer: for PremiumHeroRentMavi this sets mavioz, for
    // PremiumHeroRentMor it sets moroz.
    c->*price = h.price;
    c->_areUsure = prompt->AreUsure;
    c->_isim = f.name;

    c->RentPanel = cardPanel(e, f.card, "RentPanel");
    label(e, c->RentPanel, "Baslik", say("Premium"), top.offset(0, -30).size(320, 50),
          {36, palette::cream, HAlign::Center, true});
    c->kiralabtn = action(
        e, c->RentPanel, "Kirala", "0", bottom.offset(0, 72).size(300, 110), gem, cls + ".RentThis",
        [c] { c->RentThis(); }, 40);
    c->_Satinalmafiyati = buttonText(c->kiralabtn);

    c->UpgradePanel = cardPanel(e, f.card, "UpgradePanel");
    c->_upgKac = label(e, c->UpgradePanel, "Seviye", "", top.offset(0, -22).size(320, 44),
                       {36, palette::gold, HAlign::Center, true});
    c->_upgradeText =
        label(e, c->UpgradePanel, "Adim", "", top.offset(0, -66).size(320, 46), {36, palette::sky});
    c->upgradebtn = action(
        e, c->UpgradePanel, "Upgrade", "0", bottom.offset(0, 56).size(300, 100), gem,
        cls + ".UpgradeThis", [c] { c->UpgradeThis(); }, 40);
    c->_cashUpgrade = buttonText(c->upgradebtn);
    c->UpgradePanel->setActive(false);

    // Takes the place of the earnings block of the other cards. Speed and power share the top
    // line, each 196 wide in a 400 wide box, which leaves 8 units between them.
    GameObject* stats = node(e, f.card, "Degerler", center.offset(-10, -45).size(400, 170));
    c->_hiz =
        label(e, stats, "Hiz", "", topLeft.offset(100, -22).size(196, 44), {36, palette::sky});
    c->_guc =
        label(e, stats, "Guc", "", topRight.offset(-100, -22).size(196, 44), {36, palette::coral});
    label(e, stats, "Baslik", say("LabShare"), center.offset(0, -5).size(400, 44),
          {36, palette::sky});
    // The field has the same name as on the other cards, but its caption here is the lab share and
    // not the office earnings.
    c->_Heroidlex = label(e, stats, "Pay", "", bottom.offset(0, 28).size(400, 56),
                          {40, palette::mint, HAlign::Center, true});

    heroCardEnd(e, f, gem, prompt, &c->_selectedparticle, &c->_dismissbtn);
    // Added after heroCardEnd so that the curtain lies over the panels and the dismiss button too.
    // It starts hidden, and its text says that another hero is busy.
    c->_blackperde = fill(e, f.card, "Perde");
    decor(c->_blackperde, Color(8, 6, 20, 200));
    label(e, c->_blackperde, "Yazi", say("AnotherBusy"), center.size(800, 60),
          {38, palette::muted});
    c->_blackperde->setActive(false);
}

// The cancel prompt of a creation (and of an active premium hero).
AreYouSure* buildCancelPrompt(Engine& e, GameObject* body) {
    // The component sits on the holder, which stays active, and only the AreUsure child is
    // switched on and off. Hiding the holder instead would switch off the component along with its
    // window.
    GameObject* holder = fill(e, body, "IptalSorusu");
    auto* c = holder->addComponent<AreYouSure>();
    // The card builders copy this pointer into their components, so it has to exist before the
    // first card is built and must not be replaced afterwards.
    c->AreUsure = dimmer(e, holder, "AreUsure");
    GameObject* box = node(e, c->AreUsure, "Kutu", center.size(860, 480));
    decor(box, palette::panel)->border = palette::coral;
    box->getComponent<Image>()->borderWidth = 4;
    label(e, box, "Soru", say("DismissQuestion"), top.offset(0, -120).size(780, 170),
          {40, palette::cream})
        ->wrap = true;
    action(e, box, "Evet", say("Yes"), bottom.offset(-180, 100).size(300, 144), palette::coral,
           "AreYouSure.KarakterKov", [c] { c->KarakterKov(); });
    Button* no =
        action(e, box, "Hayir", say("No"), bottom.offset(180, 100).size(300, 144), palette::mint,
               "AreYouSure.KarakterKovOpenSureFalse", [c] { c->KarakterKovOpenSureFalse(); });
    // Names "No" as the close button, so that leaving the prompt by the back action counts as a
    // refusal and never dismisses the hero.
    c->AreUsure->addComponent<BackTarget>()->closeButton = &no->gameObject();
    c->AreUsure->setActive(false);
    return c;
}

// ---- resources of the office choosers and the capsule selection ---------------------------

GameObject* chooserCard(Engine& e, GameObject* parent, const std::string& name, float h) {
    // The card is put at the parent's top with no offset of its own, so a list holding several
    // must move them apart. The pivot on the top edge makes a card's y position its upper edge,
    // whatever height was asked for.
    GameObject* card = node(e, parent, name, top.size(860, h));
    card->rect().pivot = {0.5f, 1};
    decor(card, palette::heroCard)->gradientTo = palette::heroCardDeep;
    return card;
}

// The parts a card's component looks up by name: "Isim", "Kazanc", "Kafa", "Sec".
GameObject* heroChooserCard(Engine& e, GameObject* parent) {
    // Runs when "ofis/HeroUi" is instantiated. The component gets no pointers here and finds the
    // parts by their names, so renaming a child breaks the card without a compile error.
    GameObject* card = chooserCard(e, parent, "HeroUi", 190);
    card->addComponent<HeroSelectUi>();
    label(e, card, "Isim", "", left.offset(400, 34).size(380, 56),
          {40, palette::cream, HAlign::Left, true});
    GameObject* line = node(e, card, "Cizgi", left.offset(400, 0).size(380, 4));
    decor(line, palette::gold.withAlpha(90), Image::Shape::Rect);
    label(e, card, "Kazanc", "", left.offset(400, -38).size(380, 54),
          {40, palette::mint, HAlign::Left});
    // An empty holder: its size, 160 by 160, decides how large the head picture put under it
    // becomes.
    node(e, card, "Kafa", left.offset(110, 0).size(160, 160));
    // The card writes its own label ("Assign", "Assigned", "Resting").
    plainButton(e, card, "Sec", "", right.offset(-140, 0).size(240, 156), palette::mint, 40);
    return card;
}

GameObject* noHeroCard(Engine& e, GameObject* parent) {
    GameObject* card = node(e, parent, "HeroUiYok", top.offset(0, -20).size(860, 220));
    card->rect().pivot = {0.5f, 1};
    decor(card, palette::heroCardDeep);
    label(e, card, "Yazi", tr("office.NoHeroes"), center.offset(0, 50).size(800, 60),
          {42, palette::gold, HAlign::Center, true});
    label(e, card, "Ipucu", tr("office.NoHeroesHint"), center.offset(0, -40).size(800, 110),
          {40, palette::cream})
        ->wrap = true;
    return card;
}

// The parts a helper card looks up by name: "Rozetler" (with "Junior", "Senior",
// "Executive"), "Isim", "Sinif", "Bonus", "Kafa", "Sec"; Assign above Delete at the right.
GameObject* helperCard(Engine& e, GameObject* parent) {
    GameObject* card = chooserCard(e, parent, "YardimciUi", 300);
    auto* c = card->addComponent<YardimciSelectUi>();
    // The three badges fill the same 50 by 50 spot and all start hidden. They are meant to be
    // shown one at a time, as the last one drawn would cover the others.
    GameObject* badges = node(e, card, "Rozetler", topLeft.offset(50, -40).size(50, 50));
    // The first element is spelled out as a std::pair because the list's type is deduced from it;
    // the two plain braces after it are then converted to that type. Without it the loop would not
    // compile.
    for (auto [name, col] : {std::pair{"Junior", palette::mint},
                             {"Senior", palette::sky},
                             {"Executive", palette::gold}}) {
        GameObject* b = fill(e, badges, name);
        decor(b, col, Image::Shape::Circle);
        b->setActive(false);
    }
    label(e, card, "Isim", "", left.offset(440, 70).size(420, 54),
          {38, palette::cream, HAlign::Left, true});
    label(e, card, "Sinif", "", left.offset(440, 14).size(420, 46),
          {36, palette::sky, HAlign::Left});
    label(e, card, "Bonus", "", left.offset(440, -52).size(420, 92),
          {36, palette::mint, HAlign::Left})
        ->wrap = true;
    node(e, card, "Kafa", left.offset(120, 0).size(170, 170));
    // Assign and Delete share the right edge of a 300 high card. Their centres are 76 from the top
    // and the bottom, so 300 - 152 = 148 apart, and at 144 high each they stay 4 units clear of
    // each other. A lower card would make the finger areas overlap.
    plainButton(e, card, "Sec", tr("office.Assign"), topRight.offset(-120, -76).size(210, 144),
                palette::mint, 36);
    c->_cikarmabtn = action(
        e, card, "Sil", tr("office.Delete"), bottomRight.offset(-120, 76).size(210, 144),
        palette::coral, "YardimciSelectUi.DeleteHelper", [c] { c->DeleteHelper(); }, 36);
    return card;
}

// Unlike the two chooser cards above, this one hands its parts to the component as pointers, so
// the names of the children are free to change. The button's label starts empty and is kept in
// _durum.
GameObject* restItem(Engine& e, GameObject* parent) {
    GameObject* item = chooserCard(e, parent, "HeroUiDinlenme", 180);
    auto* c = item->addComponent<HeroDinlenmeUi>();
    c->_kafabolgesi = node(e, item, "Kafa", left.offset(110, 0).size(150, 150));
    c->_isim = label(e, item, "Isim", "", left.offset(400, 0).size(360, 60),
                     {38, palette::cream, HAlign::Left});
    c->_sec = action(
        e, item, "Sec", "", right.offset(-150, 0).size(260, 144), palette::sky,
        "HeroDinlenmeUi.Dinlendir", [c] { c->Dinlendir(); }, 36);
    c->_durum = buttonText(c->_sec);
    return item;
}

}  // namespace

// Has to run before a hero list is built or a chooser fills itself, since both create their parts
// by these paths. The builders are only stored here; each runs when its path is instantiated, with
// the parent given then.
void registerHeroResources(Engine& e, const GameContent& content) {
    registerHeroPictures(e, content.art);
    e.registerResource("ofis/HeroUi", heroChooserCard);
    e.registerResource("ofis/HeroUiYok", noHeroCard);
    e.registerResource("ofis/YardimciUi", helperCard);
    e.registerResource("ofis/HeroUiDinlenme", restItem);
}

// ---- hero list --------------------------------------------------------------------------

void buildHeroList(Engine& e, const PanelShell& panel, const GameContent& content) {
    // The order matters: first the tabs and their two scroll lists, then the prompt, then the
    // cards that point at it, then the capsules. Only after that is the epic area hidden and the
    // prompt moved. The loading cover and the guide's hands come last so that they are drawn over
    // the rest of the body.
    GameObject* body = panel.body;
    const HeroContent& hc = content.heroes;
    auto* tabs = body->addComponent<RentHeroTabs>();
    AreYouSure* prompt = nullptr;

    GameObject* tabRow = node(e, body, "Sekmeler", top.offset(0, -100).size(1000, 120));
    Button* legendTab = action(
        e, tabRow, "Heroes", say("TabHeroes"), left.offset(250, 0).size(480, 120),
        palette::heroCard, "RentHeroTabs.LegendOpen", [tabs] { tabs->LegendOpen(); }, 40);
    Button* epicTab = action(
        e, tabRow, "Epic", say("TabEpic"), right.offset(-250, 0).size(480, 120), palette::heroCard,
        "RentHeroTabs.EpicOpen", [tabs] { tabs->EpicOpen(); }, 40);
    // The action helper gives labels the dark colour meant for light buttons, but the tabs stand
    // on the dark card colour and need a light one. The padding brings them to finger height: 120
    // + 2 * 12 = 144.
    for (Button* t : {legendTab, epicTab}) {
        buttonText(t)->color = palette::cream;
        t->gameObject().hitPadding = {0, 12};
    }
    tabs->_legendtab = node(e, tabRow, "HeroesIsaret", bottomLeft.offset(250, -18).size(440, 10));
    decor(tabs->_legendtab, palette::gold, Image::Shape::Rounded, 5);
    tabs->_epictab = node(e, tabRow, "EpicIsaret", bottomRight.offset(-250, -18).size(440, 10));
    decor(tabs->_epictab, palette::gemPurple, Image::Shape::Rounded, 5);

    // Normal heroes.
    tabs->_legendArea = fill(e, body, "LegendArea");
    GameObject* heroScroll = nullptr;
    // The height is worked out from the rows. The last card ends at 90 + kHeroCount * 330 - 30 and
    // the list 70 units below that, so the last card can be scrolled clear of the edge.
    GameObject* heroList = scrollList(e, tabs->_legendArea, "HeroScroll", 190, 10,
                                      kListTop + kHeroCount * kCardPitch + 40, &heroScroll);
    fill(e, heroScroll, "icerikler");  // the cards' visibility area
    label(e, heroList, "Baslik", say("ListHint"), top.offset(0, -40).size(960, 60),
          {36, palette::sky});

    // Epic and premium heroes, then the rest capsules.
    tabs->_epicArea = fill(e, body, "EpicArea");
    GameObject* epicScroll = nullptr;
    // Room for exactly six cards, whatever the content holds: 90 + 6 * 330 + 20 = 2090. The sixth
    // card ends at 2040, 50 above the capsules, while a seventh would start at 2070 and run into
    // them. With more than six epic and premium heroes together this number has to grow.
    const float restTop = kListTop + 6 * kCardPitch + 20;
    GameObject* epicList =
        scrollList(e, tabs->_epicArea, "EpicScroll", 190, 10, restTop + kRestH + 20, &epicScroll);
    label(e, epicList, "Baslik", say("EpicHint"), top.offset(0, -40).size(960, 60),
          {36, palette::lilacPale});

    prompt = buildCancelPrompt(e, body);
    // Stops at the shorter of kHeroCount and the content's list, so a short list gives fewer cards
    // instead of reading past its end. The scroll height still counts kHeroCount rows.
    for (int n = 1; n <= kHeroCount && n <= static_cast<int>(hc.heroes.size()); ++n)
        buildHeroCard(e, heroList, n, hc.heroes[static_cast<size_t>(n - 1)], prompt);
    // One counter runs through both loops. With three epic entries the first premium card is row 4
    // and uses picture kEpicBase + 4, so adding an epic hero shifts the picture and name numbers
    // of all premium ones.
    int index = 1;
    for (const auto& h : hc.epic) buildEpicCard(e, epicList, index++, h, prompt);
    for (const auto& h : hc.premium) {
        // The colour picks the component class, and the class decides where the price is stored.
        // Every colour besides Blue and Purple, Crystal included, takes the green branch.
        switch (h.colour) {
            case Gem::Blue:
                buildPremiumCard<PremiumHeroRentMavi>(e, epicList, index++, h, prompt,
                                                      &PremiumHeroRentMavi::mavioz,
                                                      "PremiumHeroRentMavi");
                break;
            case Gem::Purple:
                buildPremiumCard<PremiumHeroRentMor>(e, epicList, index++, h, prompt,
                                                     &PremiumHeroRentMor::moroz,
                                                     "PremiumHeroRentMor");
                break;
            default:
                buildPremiumCard<PremiumHeroRentYesil>(e, epicList, index++, h, prompt,
                                                       &PremiumHeroRentYesil::yesiloz,
                                                       "PremiumHeroRentYesil");
                break;
        }
    }
    // The pivot is moved to the top edge next, so that -restTop is where the capsule block begins
    // and its 1280 units extend downwards.
    GameObject* rest = node(e, epicList, "RestArea", top.offset(0, -restTop).size(kCardW, kRestH));
    rest->rect().pivot = {0.5f, 1};
    buildCapsules(e, rest, content);
    // Hidden only now that its cards and capsules are built; the panel thus opens on the normal
    // heroes, with the marker under the first tab.
    tabs->_epicArea->setActive(false);
    tabs->_epictab->setActive(false);
    // The prompt is modal: the modal flag dims the whole canvas, so the prompt sits on the
    // canvas above that dim, like the office choosers.
    GameObject* layer = panel.root->parent() ? panel.root->parent() : body;
    // The cards hold pointers to the prompt's component and window, not to its place in the tree,
    // so they stay valid after the move. A panel without a parent keeps the prompt in its own
    // body.
    prompt->gameObject().setParent(layer);
    prompt->gameObject().setAsLastSibling();

    // Loading cover and the guided first rent.
    auto* loading = body->addComponent<HeroRentLoading>();
    loading->_kapak = fill(e, body, "Yukleniyor");
    decor(loading->_kapak, Color(20, 16, 40, 235), Image::Shape::Rect);
    label(e, loading->_kapak, "Yazi", say("Loading"), center.size(800, 80), {44, palette::gold});
    loading->_epicbtn = epicTab;
    GameObject* close = panel.close;
    // The close object is used from here on without a test, so the panel must come with one, and
    // it needs a Button for the loading component.
    loading->_closebtn = close->getComponent<Button>();
    // The panel's close button draws small; its finger area is grown here.
    close->hitPadding = {26, 26};

    auto* guide = body->addComponent<CharacterRentLimitter>();
    guide->_close = close;
    // The hand looks below the body for the button bound under this action name, which is the rent
    // button of hero 1. The cards have to be built under the body for it to be found.
    guide->_herorenktiklamaEli = buildGuidePointer(
        e, body, "KiralaEli", GuidePointer::actionBelow(body, "CharacterRentLimitter.Rentit"),
        "guide.rent");
    guide->_closetiklatmaEli =
        buildGuidePointer(e, body, "KapatEli", GuidePointer::object(close), "guide.rentclose");
    if (close)
        if (auto* b = close->getComponent<Button>())
            b->bind("CharacterRentLimitter.Close", [&e] {
                // A listener of the guide's own on the close button. The guide is searched for on
                // the tap, and nothing happens when the scene has none.
                if (auto* g = e.findComponent<CharacterRentLimitter>()) g->Close();
            });
}

// ---- lab ----------------------------------------------------------------------------------

void buildHeroCreation(Engine& e, GameObject* labBody, const GameContent&,
                       const Settings* settings) {
    // The creation screen k is the centre of this function: the slider, the stage, the collect
    // button and the rating prompt are built around it and stored in its fields. The parts that
    // belong to a later moment, such as the bar, the collect button and the prompt, start hidden.
    GameObject* holder = fill(e, labBody, "HeroYaratma");

    GameObject* stage = node(e, holder, "Sahne", center.offset(0, -60).size(420, 560));
    auto* labAnim = stage->addComponent<Animator>();
    auto* labCtl = stage->addComponent<LabAnimationsController>();
    labCtl->_LabAnims = LabAnimationsController::labController();

    GameObject* collectAnim = node(e, stage, "CollectAnim", bottom.offset(0, 40).size(460, 140));
    decor(collectAnim, palette::sky.withAlpha(60), Image::Shape::Circle);
    GameObject* lights = node(e, stage, "Yerisiklari", bottom.offset(0, 40).size(380, 100));
    decor(lights, palette::gold.withAlpha(90), Image::Shape::Circle);
    lights->setActive(false);
    // Made after the two glows, so the hero that is put here is drawn in front of them.
    GameObject* area = fill(e, stage, "KarakterArea");

    // Left of the gift box in the lab's top-right corner.
    GameObject* screen = node(e, holder, "KarakterYapimi", top.offset(-90, -150).size(780, 170));
    auto* k = screen->addComponent<KahramanYaratmaEkrani>();
    auto* creation = screen->addComponent<HeroCreationArea>();
    creation->_areabar = fill(e, screen, "Bar");
    decor(creation->_areabar, Color(20, 16, 40, 200));
    label(e, creation->_areabar, "Baslik", say("CreatingBar"), top.offset(0, -34).size(740, 50),
          {36, palette::gold});
    GameObject* sliderObj = node(e, screen, "Slider", bottom.offset(0, 50).size(720, 60));
    auto* slider = sliderObj->addComponent<Slider>();
    slider->fillColor = palette::mint;
    slider->background = palette::panel;
    k->_progressText = label(e, sliderObj, "Deger", "", center.size(700, 56),
                             {36, palette::cream, HAlign::Center, true});
    k->_progressText->outline = palette::ink;
    // The slider is a sibling of the bar and not its child, so both objects are stored and both
    // are hidden separately below. Showing the bar alone would leave it without its progress.
    creation->_slider = sliderObj;
    creation->_areabar->setActive(false);
    sliderObj->setActive(false);
    k->_karakterslider = slider;
    k->KarakterArea = area;
    k->_LabsAnims = labAnim;
    k->_CollectAnim = collectAnim;
    k->_CollectAnimController = collectBurst();
    k->Yerisiklari = lights;
    // Found by name when this runs, so the lab's own buttons have to be built before the hero
    // creation is added to it.
    k->rightLeftButon = labBody->findDeep("RightLeftButtons");
    // The same slider as in k, so the lab's animations follow the progress bar of the creation
    // screen and not a copy of it.
    labCtl->_slider = slider;

    Button* collect =
        action(e, holder, "Collect", say("CollectHero"), center.offset(0, -420).size(520, 144),
               palette::gold, "GameManager.HeroAndGunCollect", [&e] {
                   // Looked up on the tap, so the button can be built before the scene has a
                   // GameManager. Without one the tap does nothing.
                   if (auto* gm = e.findComponent<GameManager>()) gm->HeroAndGunCollect();
               });
    k->_collectButton = &collect->gameObject();
    k->_collectButton->setActive(false);

    Button* newHero = plainButton(e, holder, "YeniHero", say("NewHero"),
                                  bottomLeft.offset(180, 92).size(300, 120), palette::coral, 38);
    auto* create = newHero->gameObject().addComponent<HeroCreateButton>();
    // Bound after the button is made because the component lives on the button's own object: the
    // listener needs the component, and the component needs the button. Sharing one object, they
    // also go away together, which is why a raw pointer is enough.
    newHero->bind("HeroCreateButton.Open", [create] { create->Open(); });
    create->_button = newHero;
    create->_particle = sparkle(e, &newHero->gameObject(), "Parilti", palette::gold);
    create->_particle->setActive(false);

    // The rating prompt after the 2nd (and 10th) hero.
    GameObject* feedback = dimmer(e, holder, "FeedbackUi");
    auto* fb = feedback->addComponent<Feedbackmanager>();
    // Settings may be null; rateUrl then keeps the value the component starts with.
    if (settings) fb->rateUrl = settings->get("rateUrl");
    GameObject* box = node(e, feedback, "Kutu", center.size(860, 540));
    decor(box, palette::panel)->border = palette::gold;
    box->getComponent<Image>()->borderWidth = 4;
    label(e, box, "Baslik", say("RateTitle"), top.offset(0, -80).size(780, 70),
          {48, palette::gold, HAlign::Center, true});
    label(e, box, "Yazi", say("RateText"), top.offset(0, -200).size(780, 130), {36, palette::cream})
        ->wrap = true;
    action(e, box, "Puanla", say("Rate"), bottom.offset(-180, 100).size(300, 144), palette::mint,
           "Feedbackmanager.Feedbacknow", [fb] { fb->Feedbacknow(); });
    Button* later = action(e, box, "Sonra", say("Later"), bottom.offset(180, 100).size(300, 144),
                           palette::coral, "Feedbackmanager.Close2", [fb] { fb->Close2(); });
    // "Later" is named as the close button, so the back action puts the rating off and does not
    // open the rating page.
    feedback->addComponent<BackTarget>()->closeButton = &later->gameObject();
    feedback->setActive(false);
    k->_FeedbackUi = feedback;

    auto* enabler = holder->addComponent<LabHeroEnabler>();
    // In spite of its name this field takes the creation screen, not the Slider component.
    enabler->_slider = k;

    // A tap on the lab also feeds the creation bar.
    GameObject* tapArea = nullptr;
    // A std::function, because the lambda has to call itself by name. It goes through the tree
    // depth first, parents before children, and the test at its start ends the search once a match
    // is found. The tap area is recognised by its listener "GameManager.TouchScreen", so renaming
    // that action would leave it unfound.
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (tapArea) return;
        if (auto* b = o->getComponent<Button>())
            for (auto& l : b->listeners())
                if (l.action == "GameManager.TouchScreen") tapArea = o;
        for (auto& ch : o->children()) walk(ch.get());
    };
    walk(labBody);
    // Adds a second listener beside the existing one, so a tap does both jobs. The tap area is not
    // part of the creation screen, hence the Handle that is tested before the call. When no area
    // was found, taps on the lab do not feed the bar.
    if (tapArea)
        tapArea->getComponent<Button>()->bind("KahramanYaratmaEkrani.ClickYarat",
                                              [k = Handle<KahramanYaratmaEkrani>(k)] {
                                                  if (k) k->ClickYarat();
                                              });
}

// ---- office choosers ------------------------------------------------------------------------

namespace {

// The office chooser page may come with its title, list area "icerik" and close button;
// otherwise the page gets its own window.
struct ChooserParts {
    GameObject* area;   // where the scroll view goes
    GameObject* close;  // the page's close button
    GameObject* dim;    // the office's dim behind the page
};

// Area is always set on return, but close and dim may still be null: chooserClose makes a missing
// button, and the callers use the page itself when there is no dim. The hero flag selects which of
// an office's two page pointers is compared.
ChooserParts chooserParts(Engine& e, GameObject* page, const Tr& title, bool hero) {
    ChooserParts p{};
    p.area = page->findChild("icerik");
    if (!p.area) {
        // A page without a list area counts as bare and gets a title too, but a background image
        // it already has is kept.
        if (!page->getComponent<Image>()) image(page, palette::panel, Image::Shape::Rounded, 30);
        label(e, page, "Baslik", title, top.offset(-40, -60).size(680, 80),
              {46, palette::gold, HAlign::Center, true});
        p.area = node(e, page, "icerik", center.offset(0, -50).size(880, 820));
    }
    p.close = page->findChild("Close");
    // Pages and offices are matched by pointer: the office whose chooser field is this very page
    // supplies the dim. The offices' page fields must therefore be set before the chooser is
    // built, or dim stays null.
    auto look = [&](GameObject& o) {
        if (auto* office = o.getComponent<OfisKiralaUpgrade>())
            if ((hero ? office->_HeroSecSayfasi : office->_YardimciSecSayfasi) == page)
                p.dim = office->_Background.get();
    };
    // The offices are the children of "Ofisler"; the whole tree only when there is none.
    if (GameObject* row = e.find("Ofisler", false))
        for (const auto& office : row->children()) look(*office);
    else
        e.forEach(look);
    return p;
}

// The chooser's loading text.
GameObject* chooserLoading(Engine& e, const ChooserParts& p) {
    // Left visible, while the close button starts hidden; together they are the state in which the
    // list is still being filled.
    return &label(e, p.area, "Yukleniyor", tr("office.Loading"), center.size(600, 60), {38})
                ->gameObject();
}

// Its close button bound to the list's Close (hidden until the list is ready).
GameObject* chooserClose(Engine& e, GameObject* page, ChooserParts& p, const std::string& action,
                         std::function<void()> close) {
    // Uses the page's own button when there is one, which must then carry a Button component. The
    // parameter called action hides the helper of that name in this function, so a new button is
    // made with plainButton and bound in the shared step below.
    if (!p.close)
        p.close = &plainButton(e, page, "Close", "X", topRight.offset(-70, -62).size(120, 100),
                               palette::coral, 44)
                       ->gameObject();
    p.close->getComponent<Button>()->bind(action, std::move(close));
    p.close->setActive(false);
    return p.close;
}

}  // namespace

// The list component goes on the scrolled content itself, not on the scroll view, so the hero
// cards can be put beside the spacer. The content starts 200 high, which has nothing to do with
// the number of heroes.
void buildHeroChooser(Engine& e, GameObject* page, const GameContent&) {
    ChooserParts p = chooserParts(e, page, tr("office.ChooseHero"), true);
    GameObject* list = scrollList(e, p.area, "Scroll", 10, 10, 200);
    list->setName("Liste");
    auto* c = list->addComponent<HeroSelectContent>();
    node(e, list, "Ust", top.size(10, 20));  // child 0: the list's top spacer
    c->_background = p.dim ? p.dim : page;
    c->_loading = chooserLoading(e, p);
    c->_closebtn =
        chooserClose(e, page, p, "HeroSelectContent.Close", [c = Handle<HeroSelectContent>(c)] {
            // The close button may be part of the page and outlast the list, so the listener holds
            // a Handle and does nothing once the list is gone.
            if (c) c->Close();
        });
}

// Built like the hero chooser, with a hire row on top. The list begins 175 below the area's top
// because the hire button, centred at 84 and 144 high, reaches down to 156.
void buildHelperChooser(Engine& e, GameObject* page, const GameContent& content) {
    ChooserParts p = chooserParts(e, page, tr("office.ChooseHelper"), false);
    // The hire row sits above the list.
    GameObject* list = scrollList(e, p.area, "Scroll", 175, 10, 200);
    list->setName("Liste");
    auto* c = list->addComponent<YardimciCagir>();
    c->baslangicfiyati = content.heroes.helperBasePrice;
    node(e, list, "Ust", top.size(10, 20));  // child 0: the list's top spacer
    c->_background = p.dim ? p.dim : page;
    c->_maxyardimcitext = label(e, p.area, "Sayi", "", topLeft.offset(225, -84).size(410, 60),
                                {36, palette::sky, HAlign::Center, true});
    c->_hire =
        action(e, p.area, "Kirala", tr("office.Hire"), topRight.offset(-220, -84).size(400, 144),
               palette::mint, "YardimciCagir.YeniYardimciGonder", [c = Handle<YardimciCagir>(c)] {
                   if (c) c->YeniYardimciGonder();
               });
    // The button has two lines. Its own label is lifted to leave the lowest 70 units free, and the
    // price below, centred at 38 and 54 high, fills 11 to 65 of them. The two numbers have to
    // change together.
    c->_hire->gameObject().findChild("Text")->rect().stretch(8, 8, 70, 6);
    c->_fiyatimiz =
        label(e, &c->_hire->gameObject(), "Fiyat", "", bottom.offset(0, 38).size(380, 54),
              {36, palette::ink, HAlign::Center, true});
    c->_loading = chooserLoading(e, p);
    c->_closebtn = chooserClose(e, page, p, "YardimciCagir.Close", [c = Handle<YardimciCagir>(c)] {
        if (c) c->Close();
    });
}

// ---- rest capsules ------------------------------------------------------------------------

void buildCapsules(Engine& e, GameObject* parent, const GameContent& content) {
    // All capsules share one selection window, which is built first so that each capsule can be
    // given a pointer to it. The heading and hint end at 160 below the block's top, above the
    // capsules that begin at 180.
    label(e, parent, "Baslik", say("Capsules"), top.offset(0, -40).size(900, 60),
          {40, palette::sky, HAlign::Center, true});
    label(e, parent, "Ipucu", say("CapsulesHint"), top.offset(0, -115).size(960, 90),
          {36, palette::cream})
        ->wrap = true;

    // The selection is shared by the capsules and drawn over the whole screen.
    GameObject* root = parent;
    while (root->parent()) root = root->parent();
    // Hangs on the topmost ancestor and not on the capsule block, which lies in a scrolled list
    // and is hidden with the epic tab. There it covers the full screen and is drawn over the
    // panel.
    GameObject* selection = dimmer(e, root, "DinlenmeSecimi");
    GameObject* window = node(e, selection, "HeroSec", center.size(940, 1200));
    decor(window, palette::panel)->border = palette::sky.withAlpha(160);
    window->getComponent<Image>()->borderWidth = 4;
    label(e, window, "Baslik", say("WhoRests"), top.offset(-40, -60).size(680, 80),
          {46, palette::sky, HAlign::Center, true});
    auto* sel = window->addComponent<HeroSelectDinlenme>();
    // This is the scrolled content and not the scroll view, so the items can be added straight to
    // it after the spacer.
    sel->_rect = scrollList(e, window, "Scroll", 130, 30, 200);
    node(e, sel->_rect, "Ust", top.size(10, 20));  // child 0: the list's top spacer
    sel->_background = selection;
    // The object that buildHeroInfo makes under this name. It is fetched once here and is null if
    // the search finds nothing at this moment.
    sel->_Herobilgi = e.find("HeroBilgi", false);
    sel->_loading =
        &label(e, window, "Yukleniyor", tr("office.Loading"), center.size(600, 60), {38})
             ->gameObject();
    Button* close = action(
        e, window, "Kapat", "X", topRight.offset(-70, -62).size(120, 100), palette::coral,
        "HeroSelectDinlenme.Close", [sel] { sel->Close(); }, 44);
    sel->_closebtn = &close->gameObject();
    sel->_closebtn->setActive(false);
    // The close button starts hidden, so the back target also gets a direct call to the same
    // Close. The raw pointer holds because the window is a child of the object carrying the back
    // target.
    auto* back = selection->addComponent<BackTarget>();
    back->closeButton = sel->_closebtn;
    back->onBack = [sel] { sel->Close(); };
    selection->setActive(false);

    // Two rows of two, wide enough for their words.
    GameObject* row = node(e, parent, "Kapsuller",
                           top.offset(0, -180 - (kCapsuleH + 10)).size(1000, 2 * kCapsuleH + 20));
    // With a centred pivot the block lies around -180 - 550 = -730. It is 2 * 540 + 20 = 1100
    // high, so it reaches from 180 to 1280 below the top, which is exactly kRestH. A change of the
    // capsule height has to be carried into kRestH.
    row->rect().pivot = {0.5f, 0.5f};
    const size_t count = content.heroes.capsules.size();
    const float w = kCapsuleW - 10;
    for (size_t i = 0; i < count; ++i) {
        const CapsuleEntry& ce = content.heroes.capsules[i];
        const Color gem = gemColour(ce.currency);
        // The column is i % 2 and the row i / 2, a whole-number division made before the cast.
        // Capsule 0 is centred at (255, -280), capsule 1 at (745, -280) and capsule 3 at (745,
        // -840). The block has room for two rows, so a fifth capsule would lie below it.
        const float x = (static_cast<float>(i % 2) + 0.5f) * kCapsuleW + 10;
        const float y = -(static_cast<float>(i / 2) + 0.5f) * (kCapsuleH + 20);
        GameObject* cap =
            node(e, row, "Kapsul" + std::to_string(i), topLeft.offset(x, y).size(w, kCapsuleH));
        // A plain image and not decor, because the glass is also the capsule's button and must
        // receive taps.
        Image* glass = image(cap, palette::capsuleGlass, Image::Shape::Rounded, 60);
        glass->gradientTo = palette::capsuleGlassDeep;
        glass->border = gem.withAlpha(200);
        glass->borderWidth = 5;
        auto* c = cap->addComponent<DinlenmeyeKoy>();
        c->DiamondFiyat = ce.price;
        // One flag per currency, and the colour alone decides which is true. Unlike the epic
        // cards, capsules can also be paid for in crystals.
        c->Cristalle = ce.currency == Gem::Crystal;
        c->Yesille = ce.currency == Gem::Green;
        c->Maviyle = ce.currency == Gem::Blue;
        c->Morla = ce.currency == Gem::Purple;
        c->KapsulSaniyesi = ce.cycleSeconds;
        c->KapsulKacVeriyor = ce.crystalsPerCycle;
        // The same window and dim for all the capsules, so only one selection can be open at a
        // time.
        c->HeroSec = window;
        c->_background = selection;
        c->_AnimatorLoader = restAnim();
        cap->addComponent<Button>()->bind("DinlenmeyeKoy.HeroEkraniAc", [c] { c->HeroEkraniAc(); });

        c->KarakterBolumu = node(e, cap, "KarakterBolumu", center.offset(0, 50).size(w - 140, 260));
        // No controller is set on this animator; the component gets the animator and restAnim
        // separately, so it can start the sleeping motion when a hero is inside.
        c->_AtanacakBolge = c->KarakterBolumu->addComponent<Animator>();
        c->_kazancText = label(e, cap, "Kazanc", "", top.offset(0, -44).size(w - 40, 50),
                               {36, palette::crystalPale});

        c->SatisArea = fill(e, cap, "SatisArea");
        decor(c->SatisArea, Color(10, 8, 24, 200), Image::Shape::Rounded, 60);
        label(e, c->SatisArea, "Kilit", say("ForSale"), center.offset(0, 80).size(w - 40, 60),
              {40, palette::cream, HAlign::Center, true});
        label(e, c->SatisArea, "Para", say(gemWord(ce.currency)),
              center.offset(0, 20).size(w - 40, 50), {36, gem});
        Button* buy = action(
            e, c->SatisArea, "SatinAl", "0", bottom.offset(0, 90).size(w - 80, 110), gem,
            "DinlenmeyeKoy.SatinAl", [c] { c->SatinAl(); }, 40);
        c->_fiyattext = buttonText(buy);

        // A capsule shows either the sale area or this one, and inside this one either the empty
        // or the working part. Built as for sale, it has this area hidden, with the empty part
        // already active inside, so switching the area on shows an empty capsule first.
        c->NormalArea = fill(e, cap, "NormalArea");
        c->BostaArea = fill(e, c->NormalArea, "BostaArea");
        label(e, c->BostaArea, "Yazi", say("CapsuleEmpty"), center.offset(0, 10).size(w - 40, 170),
              {36, palette::sky})
            ->wrap = true;
        c->CalisiyorArea = fill(e, c->NormalArea, "CalisiyorArea");
        c->_karakterismi = label(e, c->CalisiyorArea, "Isim", "",
                                 bottom.offset(0, 200).size(w - 40, 48), {36, palette::cream});
        GameObject* bar =
            node(e, c->CalisiyorArea, "Dongu", bottom.offset(0, 162).size(w - 80, 22));
        c->_cycleSlider = bar->addComponent<Slider>();
        c->_cycleSlider->fillColor = palette::crystalPale;
        action(
            e, c->CalisiyorArea, "Cikart", say("Wake"), bottom.offset(0, 82).size(w - 80, 100),
            palette::coral, "DinlenmeyeKoy.HeroyuCikart", [c] { c->HeroyuCikart(); }, 38);
        c->CalisiyorArea->setActive(false);
        c->NormalArea->setActive(false);
    }
}

// ---- hero entries ---------------------------------------------------------------------------

void buildHeroInfo(Engine& e, GameObject* sceneRoot) {
    // Makes one entry per hero number, all of them under "KurulmamisHerolar" at first, while
    // "HeroBilgi" starts with nothing but its spacer. Each entry is given both parents, so it can
    // tell the two groups apart or change between them.
    GameObject* holder = e.createObject("HeroKayitlari", sceneRoot);
    GameObject* info = e.createObject("HeroBilgi", holder);
    e.createObject("Ust", info);  // child 0, as the choosers' lists start with a spacer
    GameObject* notMade = e.createObject("KurulmamisHerolar", holder);
    std::vector<int> numbers;
    // Normal heroes are 1 to kHeroCount, and exactly three numbers above kEpicBase follow. The
    // three is fixed and not read from the content, so a fourth epic hero needs a change here as
    // well.
    for (int n = 1; n <= kHeroCount; ++n) numbers.push_back(n);
    for (int n = kEpicBase + 1; n <= kEpicBase + 3; ++n) numbers.push_back(n);
    for (int n : numbers) {
        // The object's name is the bare hero number, for instance "3", the same value that is
        // stored in heronum.
        GameObject* entry = e.createObject(std::to_string(n), notMade);
        auto* h = entry->addComponent<HeroOfisSystem>();
        h->heronum = n;
        h->AtanmamisHerolar = info;
        h->KurulmamisHerolar = notMade;
    }
}

}  // namespace qm

namespace qm {

// Adds the hero parts to whichever of the four places the scene has: the canvas, the lab and the
// two chooser pages. A place that is not found is skipped, so the same call suits scenes with only
// some of them.
void wireHeroScreens(Engine& e, const GameContent& content, const Settings* settings) {
    // The object that buildHeroInfo creates serves as the mark of a finished scene. Without this
    // test a second call would build the lab screen twice and bind its listeners again.
    if (e.find("HeroBilgi", false)) return;  // this scene has them already
    // Needs a name: as an unnamed temporary it would end on this line, instead of staying open
    // until all the parts below are built.
    Engine::BuildScope scope(e);
    if (GameObject* canvas = e.find("SahneCanvas", false)) buildHeroInfo(e, canvas);
    if (GameObject* lab = e.findPath("Lab/Body")) buildHeroCreation(e, lab, content, settings);
    if (GameObject* page = e.find("HeroSecSayfasi", false)) buildHeroChooser(e, page, content);
    if (GameObject* page = e.find("YardimciSecSayfasi", false))
        buildHelperChooser(e, page, content);
}

}  // namespace qm
