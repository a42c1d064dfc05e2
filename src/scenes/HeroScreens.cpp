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
#include "scenes/HeroBuilders.h"
#include "scenes/HeroPictures.h"
#include "scenes/Scenes.h"
#include "state/GameManager.h"
#include "ui/StartGuide.h"

namespace qm {

namespace {

using namespace build;

// Card sizes and the rows they stand in.
constexpr float kCardW = 1000, kCardH = 300, kCardPitch = 320, kListTop = 90;
constexpr float kChooserPitch = 208, kHelperPitch = 230, kRestPitch = 200;

const Color kCard = Color::hex(0x3A3170);
const Color kCardDark = Color::hex(0x231D47);
const Color kGreen = Color::hex(0x49C46B), kBlue = Color::hex(0x4C8DF0),
            kPurple = Color::hex(0xA65BE8);
const Color kCrystal = Color::hex(0x8FF3F0);

Color gemColour(Gem g) {
    switch (g) {
        case Gem::Green:
            return kGreen;
        case Gem::Blue:
            return kBlue;
        case Gem::Purple:
            return kPurple;
        case Gem::Crystal:
            break;
    }
    return kCrystal;
}

const char* gemName(Gem g) {
    switch (g) {
        case Gem::Green:
            return "GREEN";
        case Gem::Blue:
            return "BLUE";
        case Gem::Purple:
            return "PURPLE";
        case Gem::Crystal:
            break;
    }
    return "CRYSTAL";
}

Text* label(Engine& e, GameObject* parent, const std::string& name, float ax, float ay, float x,
            float y, float w, float h, const std::string& s, float size, Color c = palette::cream,
            HAlign align = HAlign::Center) {
    GameObject* o = node(e, parent, name, ax, ay, x, y, w, h);
    return text(o, s, size, c, align);
}

template <class Fn>
Button* action(Engine& e, GameObject* parent, const std::string& name, const std::string& caption,
               float ax, float ay, float x, float y, float w, float h, Color c,
               const std::string& bound, Fn fn) {
    Button* b = button(e, parent, name, caption, ax, ay, x, y, w, h, c);
    b->bind(bound, fn);
    return b;
}

Text* buttonText(Button* b) {
    GameObject* t = b->gameObject().child(0);
    return t ? t->getComponent<Text>() : nullptr;
}

// A picture drawn by a resource, filling a holder.
GameObject* picture(Engine& e, GameObject* holder, const std::string& path) {
    return e.instantiate(path, holder);
}

Image* decor(GameObject* o, Color c, Image::Shape shape = Image::Shape::Rounded,
             float radius = 24) {
    Image* img = image(o, c, shape, radius);
    img->raycast = false;
    return img;
}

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
    scroll->rect().stretch(20, 20, bottom, top);
    auto* sv = scroll->addComponent<ScrollView>();
    GameObject* list = e.createObject("Icerik", scroll);
    list->rect().anchorMin = {0, 1};
    list->rect().anchorMax = {1, 1};
    list->rect().pivot = {0, 1};
    list->rect().sizeDelta = {0, height};
    sv->content = list;
    if (scrollOut) *scrollOut = scroll;
    return list;
}

// ---- hero list cards ---------------------------------------------------------------

GameObject* cardShell(Engine& e, GameObject* list, int index, const std::string& name) {
    GameObject* card =
        node(e, list, name, 0.5f, 1, 0, -(kListTop + (index - 1) * kCardPitch), kCardW, kCardH);
    card->rect().pivot = {0.5f, 1};
    card->addComponent<Animator>()->setController(cardPulse());
    return card;
}

struct CardParts {
    GameObject* bg;
    GameObject* portrait;
    GameObject* name;
};

CardParts cardBasics(Engine& e, GameObject* card, int heroNo, const std::string& heroName,
                     Color accent) {
    CardParts p;
    p.bg = fill(e, card, "Cerceve");  // 0
    Image* bg = decor(p.bg, kCard);
    bg->gradientTo = kCardDark;
    bg->border = accent.withAlpha(160);
    bg->borderWidth = 4;
    p.portrait = node(e, card, "Resim", 0, 0.5f, 150, 0, 240, 280);  // 1
    picture(e, p.portrait, "Herolar/karakter" + std::to_string(heroNo));
    (void)heroName;
    return p;
}

void buildHeroCard(Engine& e, GameObject* list, int n, const HeroEntry& h, AreYouSure* prompt) {
    GameObject* card = cardShell(e, list, n, "Hero" + std::to_string(n));
    auto* c = card->addComponent<HeroRent>();
    c->isim = h.name;
    c->fiyat = h.price;
    c->hiz = h.speed;
    c->birim = h.step;
    c->birincimi = n == 1;
    c->_areUsure = prompt->AreUsure;
    cardBasics(e, card, n, h.name, palette::gold);

    c->SatinAlPanel = node(e, card, "SatinAlPanel", 1, 0.5f, -190, -30, 340, 200);  // 2
    label(e, c->SatinAlPanel, "Baslik", 0.5f, 1, 0, -30, 320, 50, "RENT", 34, palette::gold);
    c->satinAlbtn = action(e, c->SatinAlPanel, "SatinAl", "$0", 0.5f, 0, 0, 60, 300, 100,
                           palette::mint, "HeroRent.SatinAlThis", [c] { c->SatinAlThis(); });
    // The tutorial step moves on when the first hero is rented.
    if (n == 1)
        c->satinAlbtn->bind("CharacterRentLimitter.Rentit", [&e] {
            if (auto* g = e.findComponent<CharacterRentLimitter>()) g->Rentit();
        });

    c->UpgradePanel = node(e, card, "UpgradePanel", 1, 0.5f, -190, -30, 340, 200);  // 3
    c->_upgKac =
        label(e, c->UpgradePanel, "Seviye", 0.5f, 1, 0, -25, 320, 46, "LEVEL 0", 34, palette::gold);
    c->_hizText = label(e, c->UpgradePanel, "Hiz", 0.5f, 1, 0, -68, 320, 40, "", 28, palette::sky);
    c->upgradebtn = action(e, c->UpgradePanel, "Upgrade", "$0", 0.5f, 0, 0, 55, 300, 100,
                           palette::gold, "HeroRent.UpgradeThis", [c] { c->UpgradeThis(); });
    c->_upgradeText = buttonText(c->upgradebtn);
    c->_upgradeText->color = palette::ink;
    c->UpgradePanel->setActive(false);

    GameObject* nameRow = node(e, card, "Isim", 0.5f, 1, 40, -50, 420, 60);  // 4
    c->_isim = text(nameRow, h.name, 40, palette::cream);
    c->_isim->bold = true;

    GameObject* earn = node(e, card, "Kazanc", 0.5f, 0.5f, 40, -40, 420, 110);  // 5
    label(e, earn, "Baslik", 0.5f, 1, 0, -20, 420, 40, "OFFICE EARNINGS", 26, palette::sky);
    GameObject* value = node(e, earn, "Deger", 0.5f, 0, 0, 35, 420, 60);
    label(e, value, "Yazi", 0.5f, 0.5f, 0, 0, 420, 60, "", 44, palette::mint)->bold = true;

    c->WaitingPanel = node(e, card, "WaitingPanel", 1, 0.5f, -190, -20, 340, 220);  // 6
    label(e, c->WaitingPanel, "Yazi", 0.5f, 0.5f, 0, 30, 320, 110, "CREATING IN THE LAB", 34,
          palette::gold);
    label(e, c->WaitingPanel, "Ipucu", 0.5f, 0.5f, 0, -55, 320, 60, "Tap the lab to speed it up",
          24);
    c->WaitingPanel->setActive(false);

    c->_selectedparticle = sparkle(e, card, "Secili", palette::gold);  // 7
    c->_selectedparticle->setActive(false);

    Button* dismiss =
        action(e, card, "Vazgec", "X", 1, 1, -40, -40, 64, 64, palette::coral,
               "AreYouSure.KarakterKovOpenSure", [prompt] { prompt->KarakterKovOpenSure(); });
    c->_dismissbtn = &dismiss->gameObject();  // 8
    c->_dismissbtn->setActive(false);

    GameObject* lock = fill(e, card, "ClosedNow");  // 9
    decor(lock, Color::hex(0x19152F));
    GameObject* lockIcon = node(e, lock, "Kilit", 0, 0.5f, 150, 10, 120, 140);
    decor(lockIcon, Color::hex(0x5B527F), Image::Shape::Rounded, 20);
    node(e, lockIcon, "Halka", 0.5f, 1, 0, 20, 80, 70)->addComponent<Image>()->color =
        Color::hex(0x5B527F);
    label(e, lock, "Yazi", 0.5f, 0.5f, 60, 20, 700, 60, "LOCKED", 44, Color::hex(0x8C84B0))->bold =
        true;
    label(e, lock, "Ipucu", 0.5f, 0.5f, 60, -45, 700, 50,
          "Create the hero before it to open this card", 26, Color::hex(0x8C84B0));
    lock->setActive(n != 1);
}

void buildEpicCard(Engine& e, GameObject* list, int index, const EpicHeroEntry& h,
                   AreYouSure* prompt) {
    GameObject* card = cardShell(e, list, index, "Epic" + std::to_string(index));
    auto* c = card->addComponent<HeroRentEpic>();
    c->Yesiloz = h.colour == Gem::Green;
    c->Mavioz = h.colour == Gem::Blue;
    c->MorOz = h.colour == Gem::Purple;
    c->isim = h.name;
    c->fiyat = h.price;
    c->hiz = h.speed;
    c->birim = h.step;
    c->BaslangicKazanci = h.earningsPerLevel;
    c->_areUsure = prompt->AreUsure;
    const Color gem = gemColour(h.colour);
    cardBasics(e, card, kEpicBase + index, h.name, gem);

    c->SatinAlPanel = node(e, card, "SatinAlPanel", 1, 0.5f, -190, -30, 340, 200);
    label(e, c->SatinAlPanel, "Baslik", 0.5f, 1, 0, -30, 320, 50,
          std::string("EPIC - ") + gemName(h.colour), 30, gem);
    c->satinAlbtn = button(e, c->SatinAlPanel, "SatinAl", "0", 0.5f, 0, 0, 60, 300, 100, gem);
    c->_Satinalmafiyati = buttonText(c->satinAlbtn);

    c->UpgradePanel = node(e, card, "UpgradePanel", 1, 0.5f, -190, -30, 340, 200);
    c->_upgKac =
        label(e, c->UpgradePanel, "Seviye", 0.5f, 1, 0, -30, 320, 50, "LEVEL 0", 34, palette::gold);
    c->upgradebtn = button(e, c->UpgradePanel, "Upgrade", "1", 0.5f, 0, 0, 60, 300, 100, gem);
    c->_cashUpgrade = buttonText(c->upgradebtn);
    c->UpgradePanel->setActive(false);

    GameObject* nameRow = node(e, card, "Isim", 0.5f, 1, 40, -50, 420, 60);
    c->_isim = text(nameRow, h.name, 40, gem);
    c->_isim->bold = true;
    GameObject* earn = node(e, card, "Kazanc", 0.5f, 0.5f, 40, -40, 420, 110);
    label(e, earn, "Baslik", 0.5f, 1, 0, -20, 420, 40, "OFFICE EARNINGS", 26, palette::sky);
    c->_Heroidlex = label(e, earn, "Deger", 0.5f, 0, 0, 35, 420, 60, "", 44, palette::mint);

    c->WaitingPanel = node(e, card, "WaitingPanel", 1, 0.5f, -190, -20, 340, 220);
    label(e, c->WaitingPanel, "Yazi", 0.5f, 0.5f, 0, 30, 320, 110, "CREATING IN THE LAB", 34,
          palette::gold);
    c->WaitingPanel->setActive(false);
    c->_selectedparticle = sparkle(e, card, "Secili", gem);
    c->_selectedparticle->setActive(false);
    Button* dismiss =
        action(e, card, "Vazgec", "X", 1, 1, -40, -40, 64, 64, palette::coral,
               "AreYouSure.KarakterKovOpenSure", [prompt] { prompt->KarakterKovOpenSure(); });
    c->_dismissbtn = &dismiss->gameObject();
    c->_dismissbtn->setActive(false);
}

template <class Card>
void buildPremiumCard(Engine& e, GameObject* list, int index, const PremiumHeroEntry& h,
                      AreYouSure* prompt, int32_t Card::*price, const std::string& cls) {
    GameObject* card = cardShell(e, list, index, "Premium" + std::to_string(index));
    auto* c = card->addComponent<Card>();
    c->isim = h.name;
    c->HeroidleX = h.idleX;
    c->hiz = h.speed;
    c->guc = h.power;
    c->birim = h.step;
    c->*price = h.price;
    c->_areUsure = prompt->AreUsure;
    const Color gem = gemColour(h.colour);
    cardBasics(e, card, kEpicBase + index, h.name, gem);

    c->RentPanel = node(e, card, "RentPanel", 1, 0.5f, -190, -30, 340, 200);
    label(e, c->RentPanel, "Baslik", 0.5f, 1, 0, -30, 320, 50,
          std::string("PREMIUM - ") + gemName(h.colour), 28, gem);
    c->kiralabtn = action(e, c->RentPanel, "Kirala", "0", 0.5f, 0, 0, 60, 300, 100, gem,
                          cls + ".RentThis", [c] { c->RentThis(); });
    c->_Satinalmafiyati = buttonText(c->kiralabtn);

    c->UpgradePanel = node(e, card, "UpgradePanel", 1, 0.5f, -190, -20, 340, 230);
    c->_upgKac =
        label(e, c->UpgradePanel, "Seviye", 0.5f, 1, 0, -20, 320, 40, "LEVEL 0", 30, palette::gold);
    c->_upgradeText =
        label(e, c->UpgradePanel, "Adim", 0.5f, 1, 0, -58, 320, 36, "", 24, palette::sky);
    c->upgradebtn = action(e, c->UpgradePanel, "Upgrade", "0", 0.5f, 0, 0, 55, 300, 96, gem,
                           cls + ".UpgradeThis", [c] { c->UpgradeThis(); });
    c->_cashUpgrade = buttonText(c->upgradebtn);
    c->UpgradePanel->setActive(false);

    GameObject* nameRow = node(e, card, "Isim", 0.5f, 1, 40, -50, 420, 60);
    c->_isim = text(nameRow, h.name, 40, gem);
    c->_isim->bold = true;
    GameObject* stats = node(e, card, "Degerler", 0.5f, 0.5f, 40, -40, 420, 130);
    c->_hiz = label(e, stats, "Hiz", 0, 1, 105, -20, 200, 40, "", 26, palette::sky);
    c->_guc = label(e, stats, "Guc", 1, 1, -105, -20, 200, 40, "", 26, palette::coral);
    label(e, stats, "Baslik", 0.5f, 0.5f, 0, -5, 420, 36, "LAB INCOME SHARE", 24, palette::sky);
    c->_Heroidlex = label(e, stats, "Pay", 0.5f, 0, 0, 25, 420, 56, "", 40, palette::mint);

    c->_selectedparticle = sparkle(e, card, "Secili", gem);
    c->_selectedparticle->setActive(false);
    Button* dismiss =
        action(e, card, "Vazgec", "X", 1, 1, -40, -40, 64, 64, palette::coral,
               "AreYouSure.KarakterKovOpenSure", [prompt] { prompt->KarakterKovOpenSure(); });
    c->_dismissbtn = &dismiss->gameObject();
    c->_dismissbtn->setActive(false);
    c->_blackperde = fill(e, card, "Perde");
    decor(c->_blackperde, Color(8, 6, 20, 200));
    label(e, c->_blackperde, "Yazi", 0.5f, 0.5f, 0, 0, 800, 60, "ANOTHER HERO IS BUSY", 34,
          Color::hex(0x8C84B0));
    c->_blackperde->setActive(false);
}

// The cancel prompt of a creation (and of an active premium hero).
AreYouSure* buildCancelPrompt(Engine& e, GameObject* body) {
    GameObject* holder = fill(e, body, "IptalSorusu");
    auto* c = holder->addComponent<AreYouSure>();
    c->AreUsure = dimmer(e, holder, "AreUsure");
    GameObject* box = node(e, c->AreUsure, "Kutu", 0.5f, 0.5f, 0, 0, 860, 460);
    decor(box, palette::panel)->border = palette::coral;
    box->getComponent<Image>()->borderWidth = 4;
    label(e, box, "Soru", 0.5f, 1, 0, -110, 780, 140,
          "Send this hero away? Its price is paid back.", 40);
    action(e, box, "Evet", "YES", 0.5f, 0, -180, 90, 300, 110, palette::coral,
           "AreYouSure.KarakterKov", [c] { c->KarakterKov(); });
    Button* no =
        action(e, box, "Hayir", "NO", 0.5f, 0, 180, 90, 300, 110, palette::mint,
               "AreYouSure.KarakterKovOpenSureFalse", [c] { c->KarakterKovOpenSureFalse(); });
    c->AreUsure->addComponent<BackTarget>()->closeButton = &no->gameObject();
    c->AreUsure->setActive(false);
    return c;
}

// The close button the main scene gave the panel (outside the body), if any.
GameObject* panelClose(GameObject* body) {
    GameObject* panel = body ? body->parent() : nullptr;
    if (!panel) return nullptr;
    GameObject* found = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        for (auto& ch : o->children()) {
            if (found || ch.get() == body) continue;
            if (auto* b = ch->getComponent<Button>())
                if (b->action().find("lose") != std::string::npos) found = ch.get();
            walk(ch.get());
        }
    };
    walk(panel);
    return found;
}

GameObject* hintHand(Engine& e, GameObject* parent, const std::string& name, float ax, float ay,
                     float x, float y) {
    GameObject* o = node(e, parent, name, ax, ay, x, y, 120, 120);
    decor(o, palette::gold.withAlpha(220), Image::Shape::Circle);
    label(e, o, "Yazi", 0.5f, 0.5f, 0, 0, 110, 60, "TAP", 30, palette::ink)->bold = true;
    o->addComponent<Animator>()->setController(cardPulse());
    o->setActive(false);
    return o;
}

// ---- resources of the office choosers and the capsule selection ---------------------------

GameObject* heroChooserCard(Engine& e, GameObject* parent) {
    GameObject* card = node(e, parent, "HeroUi", 0.5f, 1, 0, 0, 900, 190);
    card->rect().pivot = {0.5f, 1};
    decor(card, kCard)->gradientTo = kCardDark;
    card->addComponent<HeroSelectUi>();
    label(e, card, "Isim", 0, 0.5f, 430, 30, 420, 60, "", 38, palette::cream, HAlign::Left)->bold =
        true;                                                            // 0
    GameObject* line = node(e, card, "Cizgi", 0, 0.5f, 430, 0, 420, 4);  // 1: not read by the card
    decor(line, palette::gold.withAlpha(90), Image::Shape::Rect);
    label(e, card, "Kazanc", 0, 0.5f, 430, -35, 420, 50, "", 32, palette::mint, HAlign::Left);  // 2
    node(e, card, "Kafa", 0, 0.5f, 110, 0, 160, 160);                                           // 3
    button(e, card, "Sec", "Assign", 1, 0.5f, -130, 0, 220, 100, palette::mint);                // 4
    return card;
}

GameObject* noHeroCard(Engine& e, GameObject* parent) {
    GameObject* card = node(e, parent, "HeroUiYok", 0.5f, 1, 0, -20, 900, 190);
    card->rect().pivot = {0.5f, 1};
    decor(card, kCardDark);
    label(e, card, "Yazi", 0.5f, 0.5f, 0, 20, 820, 60, "No heroes yet", 40, palette::gold)->bold =
        true;
    label(e, card, "Ipucu", 0.5f, 0.5f, 0, -40, 820, 50,
          "Rent one in the hero list and create it in the lab", 28);
    return card;
}

GameObject* helperCard(Engine& e, GameObject* parent) {
    GameObject* card = node(e, parent, "YardimciUi", 0.5f, 1, 0, 0, 900, 210);
    card->rect().pivot = {0.5f, 1};
    decor(card, kCard)->gradientTo = kCardDark;
    auto* c = card->addComponent<YardimciSelectUi>();
    GameObject* badges = node(e, card, "Rozetler", 0, 1, 60, -40, 60, 60);  // 0
    for (auto [name, col] : {std::pair{"Junior", palette::mint},
                             {"Senior", palette::sky},
                             {"Executive", palette::gold}}) {
        GameObject* b = fill(e, badges, name);
        decor(b, col, Image::Shape::Circle);
        b->setActive(false);
    }
    label(e, card, "Isim", 0, 0.5f, 420, 50, 400, 54, "", 36, palette::cream, HAlign::Left)->bold =
        true;                                                                                  // 1
    label(e, card, "Sinif", 0, 0.5f, 420, 0, 400, 40, "", 28, palette::sky, HAlign::Left);     // 2
    label(e, card, "Bonus", 0, 0.5f, 420, -50, 400, 44, "", 30, palette::mint, HAlign::Left);  // 3
    node(e, card, "Kafa", 0, 0.5f, 130, 0, 170, 170);                                          // 4
    button(e, card, "Sec", "Assign", 1, 0.5f, -130, 40, 210, 90, palette::mint);               // 5
    c->_cikarmabtn = action(e, card, "Sil", "Delete", 1, 0.5f, -130, -55, 210, 70, palette::coral,
                            "YardimciSelectUi.DeleteHelper", [c] { c->DeleteHelper(); });
    return card;
}

GameObject* restItem(Engine& e, GameObject* parent) {
    GameObject* item = node(e, parent, "HeroUiDinlenme", 0.5f, 1, 0, 0, 860, 180);
    item->rect().pivot = {0.5f, 1};
    decor(item, kCard)->gradientTo = kCardDark;
    auto* c = item->addComponent<HeroDinlenmeUi>();
    c->_kafabolgesi = node(e, item, "Kafa", 0, 0.5f, 110, 0, 150, 150);
    c->_isim =
        label(e, item, "Isim", 0, 0.5f, 400, 0, 380, 60, "", 36, palette::cream, HAlign::Left);
    c->_sec = action(e, item, "Sec", "Rest", 1, 0.5f, -130, 0, 220, 100, palette::sky,
                     "HeroDinlenmeUi.Dinlendir", [c] { c->Dinlendir(); });
    c->_durum = buttonText(c->_sec);
    return item;
}

}  // namespace

void registerHeroResources(Engine& e, const GameContent&) {
    registerHeroPictures(e);
    e.registerResource("ofis/HeroUi", heroChooserCard);
    e.registerResource("ofis/HeroUiYok", noHeroCard);
    e.registerResource("ofis/YardimciUi", helperCard);
    e.registerResource("ofis/HeroUiDinlenme", restItem);
}

// ---- hero list --------------------------------------------------------------------------

void buildHeroList(Engine& e, GameObject* body, const GameContent& content) {
    const HeroContent& hc = content.heroes;
    auto* tabs = body->addComponent<RentHeroTabs>();
    AreYouSure* prompt = nullptr;

    GameObject* tabRow = node(e, body, "Sekmeler", 0.5f, 1, 0, -60, 1000, 100);
    action(e, tabRow, "Heroes", "HEROES", 0, 0.5f, 250, 0, 480, 90, kCard,
           "RentHeroTabs.LegendOpen", [tabs] { tabs->LegendOpen(); });
    Button* epicTab = action(e, tabRow, "Epic", "EPIC", 1, 0.5f, -250, 0, 480, 90, kCard,
                             "RentHeroTabs.EpicOpen", [tabs] { tabs->EpicOpen(); });
    tabs->_legendtab = node(e, tabRow, "HeroesIsaret", 0, 0, 250, -6, 440, 10);
    decor(tabs->_legendtab, palette::gold, Image::Shape::Rounded, 5);
    tabs->_epictab = node(e, tabRow, "EpicIsaret", 1, 0, -250, -6, 440, 10);
    decor(tabs->_epictab, kPurple, Image::Shape::Rounded, 5);

    // Normal heroes.
    tabs->_legendArea = fill(e, body, "LegendArea");
    GameObject* heroScroll = nullptr;
    GameObject* heroList = scrollList(e, tabs->_legendArea, "HeroScroll", 120, 10,
                                      kListTop + kHeroCount * kCardPitch + 40, &heroScroll);
    GameObject* viewport = fill(e, heroScroll, "icerikler");  // the cards' visibility area
    (void)viewport;
    label(e, heroList, "Baslik", 0.5f, 1, 0, -40, 900, 60, "Rent a hero, then create it in the lab",
          30, palette::sky);

    // Epic and premium heroes, then the rest capsules.
    tabs->_epicArea = fill(e, body, "EpicArea");
    GameObject* epicScroll = nullptr;
    const float restTop = kListTop + 6 * kCardPitch + 20;
    GameObject* epicList =
        scrollList(e, tabs->_epicArea, "EpicScroll", 120, 10, restTop + 760, &epicScroll);
    label(e, epicList, "Baslik", 0.5f, 1, 0, -40, 900, 60, "Epic heroes are paid with diamonds", 30,
          kPurple);

    prompt = buildCancelPrompt(e, body);
    for (int n = 1; n <= kHeroCount && n <= static_cast<int>(hc.heroes.size()); ++n)
        buildHeroCard(e, heroList, n, hc.heroes[static_cast<size_t>(n - 1)], prompt);
    int index = 1;
    for (const auto& h : hc.epic) buildEpicCard(e, epicList, index++, h, prompt);
    for (const auto& h : hc.premium) {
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
    GameObject* rest = node(e, epicList, "RestArea", 0.5f, 1, 0, -restTop, kCardW, 740);
    rest->rect().pivot = {0.5f, 1};
    buildCapsules(e, rest, content);
    tabs->_epicArea->setActive(false);
    tabs->_epictab->setActive(false);
    // The prompt draws over both tabs.
    prompt->gameObject().setAsLastSibling();

    // Loading cover and the guided first rent.
    auto* loading = body->addComponent<HeroRentLoading>();
    loading->_kapak = fill(e, body, "Yukleniyor");
    decor(loading->_kapak, Color(20, 16, 40, 235), Image::Shape::Rect);
    label(e, loading->_kapak, "Yazi", 0.5f, 0.5f, 0, 0, 800, 80, "Loading heroes...", 44,
          palette::gold);
    loading->_epicbtn = epicTab;
    GameObject* close = panelClose(body);
    if (close) loading->_closebtn = close->getComponent<Button>();

    auto* guide = body->addComponent<CharacterRentLimitter>();
    guide->_close = close;
    guide->_herorenktiklamaEli = hintHand(e, body, "KiralaEli", 1, 1, -190, -470);
    guide->_closetiklatmaEli = hintHand(e, body, "KapatEli", 1, 1, -80, -40);
    if (close)
        if (auto* b = close->getComponent<Button>())
            b->bind("CharacterRentLimitter.Close", [&e] {
                if (auto* g = e.findComponent<CharacterRentLimitter>()) g->Close();
            });
}

// ---- lab ----------------------------------------------------------------------------------

void buildHeroCreation(Engine& e, GameObject* labBody, const GameContent&,
                       const Settings* settings) {
    GameObject* holder = fill(e, labBody, "HeroYaratma");

    GameObject* stage = node(e, holder, "Sahne", 0.5f, 0.5f, 0, -60, 420, 560);
    auto* labAnim = stage->addComponent<Animator>();
    auto* labCtl = stage->addComponent<LabAnimationsController>();
    labCtl->_LabAnims = LabAnimationsController::labController();

    GameObject* collectAnim = node(e, stage, "CollectAnim", 0.5f, 0, 0, 40, 460, 140);
    decor(collectAnim, palette::sky.withAlpha(60), Image::Shape::Circle);
    GameObject* lights = node(e, stage, "Yerisiklari", 0.5f, 0, 0, 40, 380, 100);
    decor(lights, palette::gold.withAlpha(90), Image::Shape::Circle);
    lights->setActive(false);
    GameObject* area = fill(e, stage, "KarakterArea");

    GameObject* screen = node(e, holder, "KarakterYapimi", 0.5f, 1, 0, -150, 860, 170);
    auto* k = screen->addComponent<KahramanYaratmaEkrani>();
    auto* creation = screen->addComponent<HeroCreationArea>();
    creation->_areabar = fill(e, screen, "Bar");
    decor(creation->_areabar, Color(20, 16, 40, 200));
    label(e, creation->_areabar, "Baslik", 0.5f, 1, 0, -30, 800, 50,
          "CREATING A HERO - TAP THE LAB", 30, palette::gold);
    GameObject* sliderObj = node(e, screen, "Slider", 0.5f, 0, 0, 55, 800, 56);
    auto* slider = sliderObj->addComponent<Slider>();
    slider->fillColor = palette::mint;
    slider->background = Color::hex(0x2A2350);
    k->_progressText =
        label(e, sliderObj, "Deger", 0.5f, 0.5f, 0, 0, 780, 50, "", 30, palette::ink);
    k->_progressText->bold = true;
    creation->_slider = sliderObj;
    creation->_areabar->setActive(false);
    sliderObj->setActive(false);
    k->_karakterslider = slider;
    k->KarakterArea = area;
    k->_LabsAnims = labAnim;
    k->_CollectAnim = collectAnim;
    k->_CollectAnimController = collectBurst();
    k->Yerisiklari = lights;
    k->rightLeftButon = labBody->findDeep("RightLeftButtons");
    labCtl->_slider = slider;

    Button* collect = action(e, holder, "Collect", "COLLECT HERO", 0.5f, 0.5f, 0, -420, 520, 130,
                             palette::gold, "GameManager.HeroAndGunCollect", [&e] {
                                 if (auto* gm = e.findComponent<GameManager>())
                                     gm->HeroAndGunCollect();
                             });
    buttonText(collect)->color = palette::ink;
    k->_collectButton = &collect->gameObject();
    k->_collectButton->setActive(false);

    Button* newHero =
        button(e, holder, "YeniHero", "NEW HERO", 0, 0, 170, 80, 280, 100, palette::coral);
    auto* create = newHero->gameObject().addComponent<HeroCreateButton>();
    newHero->bind("HeroCreateButton.Open", [create] { create->Open(); });
    create->_button = newHero;
    create->_particle = sparkle(e, &newHero->gameObject(), "Parilti", palette::gold);
    create->_particle->setActive(false);

    // The rating prompt after the 2nd (and 10th) hero.
    GameObject* feedback = dimmer(e, holder, "FeedbackUi");
    auto* fb = feedback->addComponent<Feedbackmanager>();
    if (settings) fb->rateUrl = settings->get("rateUrl");
    GameObject* box = node(e, feedback, "Kutu", 0.5f, 0.5f, 0, 0, 860, 520);
    decor(box, palette::panel)->border = palette::gold;
    box->getComponent<Image>()->borderWidth = 4;
    label(e, box, "Baslik", 0.5f, 1, 0, -80, 780, 70, "Enjoying Quillmoor?", 48, palette::gold)
        ->bold = true;
    label(e, box, "Yazi", 0.5f, 1, 0, -190, 780, 120, "A rating on the store helps the lab grow.",
          34);
    action(e, box, "Puanla", "RATE", 0.5f, 0, -180, 90, 300, 110, palette::mint,
           "Feedbackmanager.Feedbacknow", [fb] { fb->Feedbacknow(); });
    Button* later = action(e, box, "Sonra", "LATER", 0.5f, 0, 180, 90, 300, 110, palette::coral,
                           "Feedbackmanager.Close2", [fb] { fb->Close2(); });
    feedback->addComponent<BackTarget>()->closeButton = &later->gameObject();
    feedback->setActive(false);
    k->_FeedbackUi = feedback;

    auto* enabler = holder->addComponent<LabHeroEnabler>();
    enabler->_slider = k;

    // A tap on the lab also feeds the creation bar.
    GameObject* tapArea = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (tapArea) return;
        if (auto* b = o->getComponent<Button>())
            for (auto& l : b->listeners())
                if (l.action == "GameManager.TouchScreen") tapArea = o;
        for (auto& ch : o->children()) walk(ch.get());
    };
    walk(labBody);
    if (tapArea)
        tapArea->getComponent<Button>()->bind("KahramanYaratmaEkrani.ClickYarat",
                                              [k] { k->ClickYarat(); });
}

// ---- office choosers ------------------------------------------------------------------------

namespace {

// The office chooser page may come with its title, list area "icerik" and close button;
// otherwise the page gets its own window.
struct ChooserParts {
    GameObject* area;   // where the scroll view goes (the list's third ancestor's child)
    GameObject* close;  // the page's close button
    GameObject* dim;    // the office's dim behind the page
};

ChooserParts chooserParts(Engine& e, GameObject* page, const std::string& title, bool hero) {
    ChooserParts p{};
    p.area = page->findChild("icerik");
    if (!p.area) {
        if (!page->getComponent<Image>()) image(page, palette::panel, Image::Shape::Rounded, 30);
        label(e, page, "Baslik", 0.5f, 1, 0, -60, 700, 80, title, 46, palette::gold)->bold = true;
        p.area = node(e, page, "icerik", 0.5f, 0.5f, 0, -40, 860, 800);
    }
    p.close = page->findChild("Close");
    e.forEach([&](GameObject& o) {
        if (auto* office = o.getComponent<OfisKiralaUpgrade>())
            if ((hero ? office->_HeroSecSayfasi : office->_YardimciSecSayfasi) == page)
                p.dim = office->_Background;
    });
    return p;
}

// The chooser's loading text, and its close button bound to the list's Close (hidden until
// the list is ready).
GameObject* chooserLoading(Engine& e, const ChooserParts& p) {
    return &label(e, p.area, "Yukleniyor", 0.5f, 0.5f, 0, 0, 600, 60, "Loading...", 36)
                ->gameObject();
}

GameObject* chooserClose(Engine& e, GameObject* page, ChooserParts& p, const std::string& action,
                         std::function<void()> close) {
    if (!p.close)
        p.close =
            &button(e, page, "Close", "X", 1, 1, -60, -60, 80, 80, palette::coral)->gameObject();
    p.close->getComponent<Button>()->bind(action, std::move(close));
    p.close->setActive(false);
    return p.close;
}

}  // namespace

void buildHeroChooser(Engine& e, GameObject* page, const GameContent&) {
    ChooserParts p = chooserParts(e, page, "CHOOSE A HERO", true);
    GameObject* list = scrollList(e, p.area, "Scroll", 10, 10, 200);
    list->setName("Liste");
    auto* c = list->addComponent<HeroSelectContent>();
    node(e, list, "Ust", 0.5f, 1, 0, 0, 10, 20);  // child 0: the list's top spacer
    c->_background = p.dim ? p.dim : page;
    c->_loading = chooserLoading(e, p);
    c->_closebtn = chooserClose(e, page, p, "HeroSelectContent.Close", [c] { c->Close(); });
}

void buildHelperChooser(Engine& e, GameObject* page, const GameContent& content) {
    ChooserParts p = chooserParts(e, page, "CHOOSE A HELPER", false);
    // The hire row sits above the list.
    GameObject* list = scrollList(e, p.area, "Scroll", 150, 10, 200);
    list->setName("Liste");
    auto* c = list->addComponent<YardimciCagir>();
    c->baslangicfiyati = content.heroes.helperBasePrice;
    node(e, list, "Ust", 0.5f, 1, 0, 0, 10, 20);  // child 0: the list's top spacer
    c->_background = p.dim ? p.dim : page;
    c->_maxyardimcitext =
        label(e, p.area, "Sayi", 0, 1, 220, -70, 400, 60, "HELPER : 0/0", 34, palette::sky);
    c->_hire = action(e, p.area, "Kirala", "HIRE", 1, 1, -220, -60, 380, 100, palette::mint,
                      "YardimciCagir.YeniYardimciGonder", [c] { c->YeniYardimciGonder(); });
    GameObject* hireLabel = c->_hire->gameObject().child(0);
    hireLabel->rect().stretch(8, 8, 40, 4);
    c->_fiyatimiz =
        label(e, &c->_hire->gameObject(), "Fiyat", 0.5f, 0, 0, 24, 360, 40, "", 30, palette::ink);
    c->_loading = chooserLoading(e, p);
    c->_closebtn = chooserClose(e, page, p, "YardimciCagir.Close", [c] { c->Close(); });
}

// ---- rest capsules ------------------------------------------------------------------------

void buildCapsules(Engine& e, GameObject* parent, const GameContent& content) {
    label(e, parent, "Baslik", 0.5f, 1, 0, -40, 900, 60, "REST CAPSULES", 40, palette::sky)->bold =
        true;
    label(e, parent, "Ipucu", 0.5f, 1, 0, -90, 900, 40,
          "A resting hero earns crystals; it cannot work meanwhile", 24);

    // The selection is shared by the capsules and drawn over the whole screen.
    GameObject* top = parent;
    while (top->parent()) top = top->parent();
    GameObject* selection = dimmer(e, top, "DinlenmeSecimi");
    GameObject* window = node(e, selection, "HeroSec", 0.5f, 0.5f, 0, 0, 940, 1200);
    decor(window, palette::panel)->border = palette::sky.withAlpha(160);
    window->getComponent<Image>()->borderWidth = 4;
    label(e, window, "Baslik", 0.5f, 1, 0, -60, 700, 80, "WHO RESTS?", 46, palette::sky)->bold =
        true;
    auto* sel = window->addComponent<HeroSelectDinlenme>();
    sel->_rect = scrollList(e, window, "Scroll", 130, 30, 200);
    node(e, sel->_rect, "Ust", 0.5f, 1, 0, 0, 10, 20);  // child 0: the list's top spacer
    sel->_background = selection;
    sel->_Herobilgi = e.find("HeroBilgi", false);
    sel->_loading =
        &label(e, window, "Yukleniyor", 0.5f, 0.5f, 0, 0, 600, 60, "Loading...", 36)->gameObject();
    Button* close = action(e, window, "Kapat", "X", 1, 1, -60, -60, 80, 80, palette::coral,
                           "HeroSelectDinlenme.Close", [sel] { sel->Close(); });
    sel->_closebtn = &close->gameObject();
    sel->_closebtn->setActive(false);
    auto* back = selection->addComponent<BackTarget>();
    back->closeButton = sel->_closebtn;
    back->onBack = [sel] { sel->Close(); };
    selection->setActive(false);

    GameObject* row = node(e, parent, "Kapsuller", 0.5f, 1, 0, -420, 1000, 560);
    const size_t count = content.heroes.capsules.size();
    const float w = 1000.0f / static_cast<float>(count > 0 ? count : 1);
    for (size_t i = 0; i < count; ++i) {
        const CapsuleEntry& ce = content.heroes.capsules[i];
        GameObject* cap = node(e, row, "Kapsul" + std::to_string(i), 0, 0.5f,
                               w * (static_cast<float>(i) + 0.5f), 0, w - 20, 540);
        Image* glass = image(cap, Color::hex(0x24456B), Image::Shape::Rounded, 60);
        glass->gradientTo = Color::hex(0x16223D);
        glass->border = gemColour(ce.currency).withAlpha(200);
        glass->borderWidth = 5;
        auto* c = cap->addComponent<DinlenmeyeKoy>();
        c->DiamondFiyat = ce.price;
        c->Cristalle = ce.currency == Gem::Crystal;
        c->Yesille = ce.currency == Gem::Green;
        c->Maviyle = ce.currency == Gem::Blue;
        c->Morla = ce.currency == Gem::Purple;
        c->KapsulSaniyesi = ce.cycleSeconds;
        c->KapsulKacVeriyor = ce.crystalsPerCycle;
        c->HeroSec = window;
        c->_background = selection;
        c->_AnimatorLoader = restAnim();
        cap->addComponent<Button>()->bind("DinlenmeyeKoy.HeroEkraniAc", [c] { c->HeroEkraniAc(); });

        c->KarakterBolumu = node(e, cap, "KarakterBolumu", 0.5f, 0.5f, 0, 40, w - 70, 300);
        c->_AtanacakBolge = c->KarakterBolumu->addComponent<Animator>();
        c->_kazancText = label(e, cap, "Kazanc", 0.5f, 1, 0, -40, w - 40, 40, "", 22, kCrystal);

        c->SatisArea = fill(e, cap, "SatisArea");
        decor(c->SatisArea, Color(10, 8, 24, 180), Image::Shape::Rounded, 60);
        label(e, c->SatisArea, "Kilit", 0.5f, 0.5f, 0, 60, w - 40, 60, "FOR SALE", 30,
              palette::cream)
            ->bold = true;
        label(e, c->SatisArea, "Para", 0.5f, 0.5f, 0, 10, w - 40, 40, gemName(ce.currency), 24,
              gemColour(ce.currency));
        Button* buy =
            action(e, c->SatisArea, "SatinAl", "0", 0.5f, 0, 0, 80, w - 60, 90,
                   gemColour(ce.currency), "DinlenmeyeKoy.SatinAl", [c] { c->SatinAl(); });
        c->_fiyattext = buttonText(buy);

        c->NormalArea = fill(e, cap, "NormalArea");
        c->BostaArea = fill(e, c->NormalArea, "BostaArea");
        label(e, c->BostaArea, "Yazi", 0.5f, 0.5f, 0, 40, w - 40, 80, "EMPTY\ntap to rest a hero",
              24, palette::sky);
        c->CalisiyorArea = fill(e, c->NormalArea, "CalisiyorArea");
        c->_karakterismi =
            label(e, c->CalisiyorArea, "Isim", 0.5f, 0, 0, 150, w - 30, 40, "", 22, palette::cream);
        GameObject* bar = node(e, c->CalisiyorArea, "Dongu", 0.5f, 0, 0, 115, w - 60, 24);
        c->_cycleSlider = bar->addComponent<Slider>();
        c->_cycleSlider->fillColor = kCrystal;
        action(e, c->CalisiyorArea, "Cikart", "WAKE", 0.5f, 0, 0, 55, w - 60, 70, palette::coral,
               "DinlenmeyeKoy.HeroyuCikart", [c] { c->HeroyuCikart(); });
        c->CalisiyorArea->setActive(false);
        c->NormalArea->setActive(false);
    }
}

// ---- hero entries ---------------------------------------------------------------------------

void buildHeroInfo(Engine& e, GameObject* sceneRoot) {
    GameObject* holder = e.createObject("HeroKayitlari", sceneRoot);
    GameObject* info = e.createObject("HeroBilgi", holder);
    e.createObject("Ust", info);  // child 0, as the choosers' lists start with a spacer
    GameObject* notMade = e.createObject("KurulmamisHerolar", holder);
    std::vector<int> numbers;
    for (int n = 1; n <= kHeroCount; ++n) numbers.push_back(n);
    for (int n = kEpicBase + 1; n <= kEpicBase + 3; ++n) numbers.push_back(n);
    for (int n : numbers) {
        GameObject* entry = e.createObject(std::to_string(n), notMade);
        auto* h = entry->addComponent<HeroOfisSystem>();
        h->heronum = n;
        h->AtanmamisHerolar = info;
        h->KurulmamisHerolar = notMade;
    }
}

}  // namespace qm

namespace qm {

void wireHeroScreens(Engine& e, const GameContent& content, const Settings* settings) {
    if (e.find("HeroBilgi", false)) return;  // this scene has them already
    Engine::BuildScope scope(e);
    if (GameObject* canvas = e.find("SahneCanvas", false)) buildHeroInfo(e, canvas);
    if (GameObject* lab = e.findPath("Lab/Body")) buildHeroCreation(e, lab, content, settings);
    if (GameObject* page = e.find("HeroSecSayfasi", false)) buildHeroChooser(e, page, content);
    if (GameObject* page = e.find("YardimciSecSayfasi", false))
        buildHelperChooser(e, page, content);
}

}  // namespace qm
