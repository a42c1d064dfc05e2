// The office screen: the bank panel, the power display and the scrolling office row
// with its locks, plus the hero and helper chooser pages the offices open.
#include <memory>
#include <string>

#include "locale/Lang.h"
#include "offices/KilitliOfis.h"
#include "offices/OfisBank.h"
#include "offices/OfisBuyLimitter.h"
#include "offices/OfisBuyLoadingEff.h"
#include "offices/OfisGuideFirst.h"
#include "offices/OfisKazancScript.h"
#include "offices/OfisKiralaUpgrade.h"
#include "offices/OfisPowerAlert.h"
#include "offices/OfisRectTransform.h"
#include "offices/OfisSaldiriGucuHesaplama.h"
#include "offices/PowerBalanceUi.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BackTarget.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scenes/Build.h"
#include "scenes/GuideBuilders.h"
#include "scenes/Scenes.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"
#include "ui/ClosebuttonBaska.h"
#include "ui/GuidePointer.h"
#include "ui/HidesWhileShown.h"

namespace qm {

namespace {

using namespace build;

// "3. Print Shop", the name in the player's language.
Caption officeTitle(int n, const std::string& name) {
    // The name is looked up under a numbered key, "office.name3" for office 3. If the first
    // language table lacks that key, the name from the content file is used with the number in
    // front. Otherwise keyArg hands over the key itself, not a finished text, as the second
    // argument of the card title.
    const std::string key = "office.name" + std::to_string(n);
    if (!Lang::tables().texts[0].count(key)) return std::to_string(n) + ". " + name;
    return tr("office.cardTitle", {std::to_string(n), Lang::keyArg(key)});
}

// Taken from the component that manages the row's width, so the places of offices and locks
// computed here follow the same slot size.
constexpr float kSlotW = OfisRectTransform::kOfficeWidth;
// The upper part of the screen is stacked from these heights. Measured down from the top of the
// body, the bank takes 12 to 342, the power strip 354 to 446, and the row starts at 470. Changing
// one of them shifts what is placed below it.
constexpr float kBankH = 330;
constexpr float kPowerH = 92;
constexpr float kGap = 12;
// A finger needs 144 canvas units (72 px in the phone frame) each way.
constexpr float kFinger = 144;

const Color kShade = Color(0, 0, 0, 60);

// Adds the screen's key prefix: say("Rent") looks up "office.Rent".
Tr say(const std::string& key, std::vector<std::string> args = {}) {
    return tr("office." + key, std::move(args));
}

std::string cash(double v) {
    return "$" + ShortScaleString::parseDouble(v, 3, 1000000);
}

// Finds the caption through the child named "Text" and gives null when there is none. The callers
// below use the result at once, so they depend on button() creating a child of that name.
Text* buttonLabel(Button* b) {
    GameObject* t = b->gameObject().findChild("Text");
    return t ? t->getComponent<Text>() : nullptr;
}

// A button whose drawing may be smaller than a finger: the hit area grows to kFinger.
Button* fingerButton(Engine& e, GameObject* parent, const std::string& name, const Caption& s,
                     const Place& at, Color c, float textSize = 36,
                     Color textColor = palette::ink) {
    Button* b = button(e, parent, name, s, at, c);
    Text* t = buttonLabel(b);
    t->fontSize = textSize;
    t->color = textColor;
    // Half of what is missing goes on each side, and a side that is long enough gets nothing. A
    // 200 by 60 button gets 0 across and (144 - 60) / 2 = 42 above and below, which makes the
    // touch area 200 by 144.
    b->gameObject().hitPadding = {std::max(0.0f, (kFinger - at.w) / 2),
                                  std::max(0.0f, (kFinger - at.h) / 2)};
    return b;
}

// A one-shot effect: plays once and stays faded out until replayed.
GameObject* effectText(Engine& e, GameObject* parent, const std::string& name, const Caption& s,
                       const Place& at, Color c, float seconds) {
    Text* t = label(e, parent, name, s, at, {40, c, HAlign::Center, true});
    t->outline = palette::ink;
    GameObject* o = &t->gameObject();
    auto* a = o->addComponent<Animator>();
    // The controller has a single non-looping state that lasts the given number of seconds and
    // shares the object's name.
    a->setController(controller(name, {{"Play", seconds, false, AnimEffect::Fade, 0.1f, ""}}));
    // Hidden from the start, so the text does not flash up while the screen is being built.
    o->setActive(false);
    return o;
}

// A guide pointer on one of the screen's controls.
GameObject* guideAt(Engine& e, GameObject* parent, const std::string& name, GameObject* target,
                    const std::string& caption) {
    // For targets that exist when the screen is built. Buttons made later are pointed at through
    // an action name instead.
    return buildGuidePointer(e, parent, name, GuidePointer::object(target), caption);
}

Slider* bar(Engine& e, GameObject* parent, const std::string& name, const Place& at,
            Color fillColor) {
    // Only the colours are set here. The range and the value are left to the component that
    // receives the slider.
    GameObject* o = node(e, parent, name, at);
    auto* s = o->addComponent<Slider>();
    s->background = palette::panelDeep;
    s->fillColor = fillColor;
    return s;
}

// What the offices have in common: the dimming image, the two chooser pages and one animation
// controller. It has to be filled before buildOffice runs, since that copies the pointers into the
// office's component. The struct itself lives only as long as the building of the screen.
struct Shared {
    GameObject* background = nullptr;
    GameObject* heroPage = nullptr;
    GameObject* helperPage = nullptr;
    std::shared_ptr<const AnimatorController> heroArea;
};

// A round place for a hero or a helper: tapped to choose, "+" and a caption below while empty.
GameObject* place(Engine& e, GameObject* room, const std::string& name, const Place& at, Color ring,
                  const std::string& plusName, const Tr& caption, GameObject** plusOut) {
    // The "+" and its caption hang under one object, returned through plusOut, so the owner can
    // hide both with one call when the place is filled while the ring stays. The caption lies
    // below the circle, on the same spot as the Remove button; the two are for opposite states,
    // empty and filled.
    GameObject* o = node(e, room, name, at);
    auto* img = image(o, palette::seat, Image::Shape::Circle);
    img->border = ring;
    img->borderWidth = 5;
    GameObject* plus = fill(e, o, plusName, 0);
    label(e, plus, "Arti", "+", center.size(100, 100), {72, ring, HAlign::Center, true});
    label(e, plus, "Etiket", caption, bottom.offset(0, -62).size(224, 56),
          {36, ring, HAlign::Center, true});
    *plusOut = plus;
    return o;
}

OfisKiralaUpgrade* buildOffice(Engine& e, GameObject* row, int n, const OfficeEntry& c,
                               float height, const Shared& sh, OfisBank* bank) {
    GameObject* slot = node(e, row, "Ofis" + std::to_string(n),
                            topLeft.offset((n - 1) * kSlotW, 0).size(kSlotW, height));
    // With the pivot at the top left corner the offset is the slot's left edge: office 1 starts at
    // 0 and office 3 at 2 * kSlotW.
    slot->rect().pivot = {0, 1};
    // The component that runs the office. The rest of this function builds objects and stores them
    // in its fields, and the buttons call back into it.
    auto* of = slot->addComponent<OfisKiralaUpgrade>();
    of->sirasi = n;
    of->satisfiyati = c.satisfiyati;
    of->ilkkazandirdigipara = c.ilkkazandirdigipara;
    of->SetKazancTimer = c.SetKazancTimer;
    of->_AnimatorLoader = sh.heroArea;
    of->_Background = sh.background;
    of->_HeroSecSayfasi = sh.heroPage;
    of->_YardimciSecSayfasi = sh.helperPage;

    GameObject* card = fill(e, slot, "Kart", kGap);
    auto* cardImg = image(card, palette::officeCard, Image::Shape::Rounded, 28);
    cardImg->border = palette::officeEdge;
    cardImg->borderWidth = 4;
    // Pictures that are mere decoration are taken out of hit testing, here and below, so they do
    // not catch touches meant for what lies behind them.
    cardImg->raycast = false;
    of->_animBuy = card->addComponent<Animator>();
    of->_animBuy->setController(
        controller("Acildi", {{"Acildi", 0.6f, false, AnimEffect::Pulse, 0.06f, ""}}));
    // Kept disabled so that building the card does not start the opening pulse.
    of->_animBuy->setEnabled(false);

    // Title and stars.
    label(e, card, "Baslik", officeTitle(n, c.name), top.offset(0, -40).size(460, 56),
          {38, palette::cream, HAlign::Center, true});
    GameObject* stars = node(e, card, "Yildizlar", top.offset(0, -90).size(300, 36));
    // The component has five separate star fields, so their addresses are gathered here and the
    // loop can fill them by index.
    GameObject** starFields[] = {&of->_star1, &of->_star2, &of->_star3, &of->_star4, &of->_star5};
    for (int i = 0; i < 5; ++i) {
        // The dark circle is the empty place and stays visible; the gold star inside it is what
        // gets switched on. The centres are 56 apart, from -112 to 112, which fits the 300 wide
        // strip.
        GameObject* slotStar = node(e, stars, "Bos" + std::to_string(i + 1),
                                    center.offset((i - 2) * 56.0f, 0).size(36, 36));
        image(slotStar, palette::panelDeep, Image::Shape::Circle)->raycast = false;
        GameObject* star = node(e, slotStar, "star" + std::to_string(i + 1), center.size(36, 36));
        auto* si = image(star, palette::gold, Image::Shape::Circle);
        si->border = palette::paleGold;
        si->borderWidth = 3;
        si->raycast = false;
        star->setActive(false);
        *starFields[i] = star;
    }

    // Hero area: the room with the hero's and the helper's places, each with its Remove
    // button below it (the button's finger area stays clear of the place above).
    GameObject* room = node(e, card, "AtanacakBolge", top.offset(0, -294).size(456, 360));
    auto* roomImg = image(room, palette::officeRoom, Image::Shape::Rounded, 22);
    roomImg->gradientTo = palette::officeRoomDeep;
    roomImg->raycast = false;
    // No controller is set here. The shared one was handed to the component as _AnimatorLoader.
    of->_AtanacakBolge = room->addComponent<Animator>();

    GameObject* heroBtn = place(e, room, "HeroYeri", center.offset(-110, 4).size(160, 160),
                                palette::sky, "HeroSecButon", say("Hero"), &of->_HeroChooseButon);
    // Capturing the bare component pointer fits here because the button sits inside the
    // component's own slot.
    heroBtn->addComponent<Button>()->bind("OfisKiralaUpgrade.HeroSec", [of] { of->HeroSec(); });
    of->_Hero = node(e, heroBtn, "Hero", center.size(140, 140));
    // The picture is created after the "+" group, so it is moved to the front of the child list to
    // draw beneath it.
    of->_Hero->setAsFirstSibling();
    // The circle's lower edge is at 4 - 80 = -76 in the room. This button is centred at -150 and
    // 60 high, and its touch area reaches 72 up from there, to -78. That leaves 2 units between
    // the two, so moving or enlarging either one makes their touch areas overlap.
    auto* hRemove = fingerButton(e, room, "HeroCikart", say("Remove"),
                                 center.offset(-110, -150).size(200, 60), palette::coral);
    hRemove->bind("OfisKiralaUpgrade.HeroyuCikart", [of] { of->HeroyuCikart(); });
    hRemove->gameObject().setActive(false);
    of->_HeroCikartButon = &hRemove->gameObject();

    GameObject* helperBtn =
        place(e, room, "YardimciYeri", center.offset(115, 4).size(150, 150), palette::mint,
              "YardimciSecButon", say("Helper"), &of->_YardimciChooseButon);
    helperBtn->addComponent<Button>()->bind("OfisKiralaUpgrade.YardimciSec",
                                            [of] { of->YardimciSec(); });
    of->_YardimciKafasi = node(e, helperBtn, "YardimciKafasi", center.size(130, 130));
    of->_YardimciKafasi->setAsFirstSibling();
    // Same height as the hero's button. The helper's circle is smaller and ends at 4 - 75 = -71,
    // which leaves 7 units above the touch area that starts at -78.
    auto* yRemove = fingerButton(e, room, "YardimciCikart", say("Remove"),
                                 center.offset(115, -150).size(200, 60), palette::coral);
    yRemove->bind("OfisKiralaUpgrade.YardimciyiCikart", [of] { of->YardimciyiCikart(); });
    yRemove->gameObject().setActive(false);
    of->_YardimciCikartButon = &yRemove->gameObject();

    // Coins rising from a staffed office.
    GameObject* coins = node(e, room, "ParaEfekti", center.offset(-110, 54).size(160, 120));
    auto* ps = coins->addComponent<ParticleSystem>();
    ps->rateOverTime = 4;
    ps->lifetime = 1.2f;
    ps->speed = 60;
    ps->size = 16;
    ps->gravity = {0, 40};
    ps->color = palette::gold;
    // The emitter is fully set up but inactive, so coins appear once the component switches the
    // object on.
    coins->setActive(false);
    of->_ParaEfekti = coins;

    // Helper effect lines, one per kind, each under its own shown parent, above the places.
    Text** lines[] = {&of->_helperTextSpeedEffect, &of->_helperTextDiscountEffect,
                      &of->_helperTextEarningEffect};
    // Same order as the array of fields above: speed, discount, earnings. The two arrays are
    // matched by index and must be changed together.
    const char* lineNames[] = {"HizEfekti", "IndirimEfekti", "KazancEfekti"};
    for (int i = 0; i < 3; ++i) {
        GameObject* p = node(e, room, lineNames[i], top.offset(0, -48).size(452, 88));
        image(p, Color(0, 0, 0, 120), Image::Shape::Rounded, 14)->raycast = false;
        auto* t = text(fill(e, p, "Text", 2), "", 36, palette::mint);
        t->wrap = true;
        *lines[i] = t;
        // The parent is hidden rather than the text, so the dark backing goes with it. The three
        // lines share one position and would cover each other if shown together.
        p->setActive(false);
    }

    // Cash per cycle; the full-bank sign takes the cycle bar's row (the cycle stands still).
    GameObject* cashArea = node(e, card, "CashShowArea", top.offset(0, -542).size(456, 120));
    image(cashArea, palette::well, Image::Shape::Rounded, 20)->raycast = false;
    of->_anlikkazanc = label(e, cashArea, "AnlikKazanc", "", topLeft.offset(16, -34).size(210, 56),
                             {44, palette::gold, HAlign::Left, true});
    // With the pivot on the left edge, the offset of 16 says where the text box begins instead of
    // where its middle is. The labels below that change their pivot do it for the same reason, on
    // the left or on the right edge.
    of->_anlikkazanc->gameObject().rect().pivot = {0, 0.5f};
    of->_second = label(e, cashArea, "Second", "", topRight.offset(-14, -34).size(224, 56),
                        {36, palette::cream, HAlign::Right});
    of->_second->gameObject().rect().pivot = {1, 0.5f};
    of->_cashaktifSlider =
        bar(e, cashArea, "CashSlider", bottom.offset(0, 26).size(416, 26), palette::gold);
    // Spans 2 to 54 above the area's lower edge while the slider spans 13 to 39, so the sign
    // covers the slider completely. It is created after the slider and so draws over it.
    GameObject* tired = node(e, cashArea, "Yorgun", bottom.offset(0, 28).size(440, 52));
    image(tired, Color(20, 10, 40, 235), Image::Shape::Rounded, 16)->raycast = false;
    text(fill(e, tired, "Text", 2), say("BankFull"), 36, palette::cream);
    tired->setActive(false);
    of->tiredSign = tired;
    cashArea->setActive(false);
    of->_CashShowArea = cashArea;

    // Upgrades.
    GameObject* upg = node(e, card, "UpgradeArea", bottom.offset(0, 110).size(456, 200));
    // Centred 110 above the card's lower edge and 200 high, so the area runs from 10 to 210.
    upg->rect().pivot = {0.5f, 0.5f};
    // Within the 456 wide area this button takes 0 to 300 and the multiplier button 312 to 456,
    // with 12 between them. Both are 144 high, so neither needs extra touch padding.
    auto* upgBtn = button(e, upg, "UpgradeButton", say("Upgrade"),
                          top.offset(-78, -72).size(300, 144), palette::mint);
    GameObject* upgLabel = upgBtn->gameObject().findChild("Text");
    // The caption is lifted 74 from the button's lower edge to leave room for the price, which
    // takes 12 to 68.
    upgLabel->rect().stretch(8, 8, 74, 6);
    upgLabel->getComponent<Text>()->fontSize = 36;
    upgLabel->getComponent<Text>()->color = palette::ink;
    of->_upgradefiyati =
        label(e, &upgBtn->gameObject(), "Fiyat", "", bottom.offset(0, 40).size(284, 56),
              {38, palette::ink, HAlign::Center, true});
    upgBtn->bind("OfisKiralaUpgrade.UpgradeYap", [of] { of->UpgradeYap(); });
    upgBtn->gameObject().addComponent<PointerTrigger>();
    of->_UpgBut = upgBtn;
    auto* mult = button(e, upg, "Carpan", "1x", top.offset(156, -72).size(144, 144), palette::sky);
    mult->bind("OfisKiralaUpgrade.UpgradeKatla", [of] { of->UpgradeKatla(); });
    // The button's own caption doubles as the display of the multiplier, so the component keeps
    // the text and not the button.
    of->_upgxText = buttonLabel(mult);
    of->_upgxText->color = palette::ink;
    GameObject* lvl = node(e, upg, "UpgradeSayisi", bottomLeft.offset(14, 36).size(200, 46));
    lvl->rect().pivot = {0, 0.5f};
    label(e, lvl, "Etiket", say("Level"), left.size(70, 46), {36, palette::cream, HAlign::Left})
        ->gameObject()
        .rect()
        .pivot = {0, 0.5f};
    of->_upgradesayisi = label(e, lvl, "Sayi", "1", left.offset(62, 0).size(130, 46),
                               {36, palette::cream, HAlign::Left, true});
    of->_upgradesayisi->gameObject().rect().pivot = {0, 0.5f};
    label(e, upg, "SonrakiYildiz", say("NextStar"), bottomRight.offset(-14, 36).size(230, 46),
          {36, palette::muted, HAlign::Right})
        ->gameObject()
        .rect()
        .pivot = {1, 0.5f};
    of->_milestoneslider =
        bar(e, upg, "MilestoneSlider", bottom.offset(0, 7).size(428, 12), palette::gold);
    // Placed with the same offset as the upgrade button, so the message appears on top of what was
    // just pressed.
    of->_upgradeeffct = effectText(e, upg, "UpgradeEffect", say("Upgraded"),
                                   top.offset(-78, -72).size(300, 60), palette::mint, 0.6f);
    of->_MilestoneEffect = effectText(e, card, "MilestoneEffect", say("NewStar"),
                                      center.offset(0, -60).size(440, 110), palette::gold, 2.0f);
    of->_MilestoneEffect->getComponent<Text>()->wrap = true;
    // The upgrade area, like the cash area, starts hidden, because an office begins with its rent
    // area in view.
    upg->setActive(false);
    of->_upgradearea = upg;

    // Buy area, over everything below the title until the office is rented; the room under
    // it is hidden meanwhile, so nothing covered stays pressable.
    GameObject* buy =
        node(e, card, "SatinalArea", bottom.offset(0, 16).size(456, height - 2 * kGap - 140));
    // The pivot is at the bottom, so the area grows upwards from 16 and ends 124 below the card's
    // top, clear of the stars, which end at 108. In the lowest row, 800, the card is 800 - 24 =
    // 776 high and this area 776 - 140 = 636.
    buy->rect().pivot = {0.5f, 0};
    auto* buyImg = image(buy, palette::buyArea, Image::Shape::Rounded, 22);
    buyImg->gradientTo = palette::buyAreaDeep;
    buyImg->border = palette::gold.withAlpha(160);
    buyImg->borderWidth = 3;
    buy->addComponent<HidesWhileShown>()->target = room->ref();
    GameObject* loading = fill(e, buy, "Loading", 0);
    image(loading, Color(20, 14, 44, 235), Image::Shape::Rounded, 22);
    label(e, loading, "Text", say("Loading"), center.size(300, 60), {36, palette::cream});
    loading->setActive(false);
    buy->addComponent<OfisBuyLoadingEff>();
    GameObject* sign = node(e, buy, "Tabela", top.offset(0, -90).size(360, 110));
    auto* signImg = image(sign, palette::coral, Image::Shape::Rounded, 18);
    signImg->border = palette::cream;
    signImg->borderWidth = 4;
    signImg->raycast = false;
    text(fill(e, sign, "Text", 6), say("ForRent"), 50, palette::ink)->bold = true;
    // Both values come from the content entry and are written once, at build time. They describe
    // the office as bought and do not follow later upgrades.
    auto* infoText =
        label(e, buy, "Bilgi",
              say("Earns", {cash(c.ilkkazandirdigipara),
                            ShortScaleString::parseDouble(c.SetKazancTimer, 3, 1000000)}),
              top.offset(0, -250).size(430, 170), {36, palette::cream});
    infoText->wrap = true;
    auto* buyBtn = button(e, buy, "SatinalButton", say("Rent"),
                          bottom.offset(0, 120).size(360, 150), palette::gold);
    GameObject* buyLabel = buyBtn->gameObject().findChild("Text");
    // Lifted 78 to stay clear of the price below, which takes 12 to 72 of the button's height.
    buyLabel->rect().stretch(8, 8, 78, 6);
    buyLabel->getComponent<Text>()->color = palette::ink;
    buyLabel->getComponent<Text>()->fontSize = 38;
    of->_satinalmafiyati =
        label(e, &buyBtn->gameObject(), "Fiyat", cash(c.satisfiyati),
              bottom.offset(0, 42).size(340, 60), {44, palette::ink, HAlign::Center, true});
    buyBtn->bind("OfisKiralaUpgrade.SatinAl", [of] { of->SatinAl(); });
    // A second action on the same button, which tells the bank to deal with its shutter. The bank
    // lies outside this office's objects, so it is held through a Handle that is tested before
    // use, unlike the bare pointer to the office's own component.
    buyBtn->bind("OfisBank.KepenkKaldir", [bank = Handle<OfisBank>(bank)] {
        if (bank) bank->KepenkKaldir();
    });
    of->_SatinalBut = buyBtn;
    of->_satinalarea = buy;
    return of;
}

// Builds the bank panel and wires its parts into the OfisBank component, which is returned because
// the offices' rent buttons and the guide pointer for collecting need it. Texts that depend on the
// game's state are created empty or as "0" for the component to fill.
OfisBank* buildBank(Engine& e, GameObject* body) {
    GameObject* panel =
        node(e, body, "OfisBank", top.offset(0, -kBankH / 2 - kGap).size(1040, kBankH));
    auto* bg = image(panel, palette::bank, Image::Shape::Rounded, 30);
    bg->gradientTo = palette::bankDeep;
    bg->border = palette::gold.withAlpha(180);
    bg->borderWidth = 4;
    bg->raycast = false;
    auto* bank = panel->addComponent<OfisBank>();
    bank->speedslider = 2;

    // Vault with the cash pile that rises with the fill.
    GameObject* vault = node(e, panel, "Kasa", left.offset(150, 0).size(250, 250));
    auto* vImg = image(vault, palette::vault, Image::Shape::Rounded, 24);
    vImg->border = palette::vaultEdge;
    vImg->borderWidth = 5;
    vImg->raycast = false;
    // The pile hangs below the vault: centred 95 under its floor and 200 high, it shows only its
    // top 5 units at rest. Without clipping the rest would be drawn over the panel beneath the
    // vault.
    vault->clipChildren = true;
    GameObject* pile = node(e, vault, "CashYigin", bottom.offset(0, -95).size(210, 200));
    auto* pileAnim = pile->addComponent<Animator>();
    // At speed 0 the animation does not advance by itself, which leaves the height of the pile to
    // the bank's fill level instead of to time.
    pileAnim->speed = 0;
    pileAnim->setController(
        controller("OfisCash", {{"Toplandi", 1, false, AnimEffect::Fade, 0.1f, "collected"},
                                {"OfisCashAnimation", 1, false, AnimEffect::MoveUp, 1.9f, ""}}));
    for (int i = 0; i < 5; ++i) {
        // The stacks step 38 down at a height of 34, so 4 units stay free between them. They swing
        // 12 to the left and right in turn and shrink from 190 to 166 in width. The lowest one
        // ends at 189 of the pile's 200.
        GameObject* stack =
            node(e, pile, "Deste" + std::to_string(i + 1),
                 top.offset(i % 2 ? 12.0f : -12.0f, -20 - i * 38.0f).size(190 - i * 6.0f, 34));
        auto* s = image(stack, i % 2 ? palette::cashStack : palette::cashStackLight,
                        Image::Shape::Rounded, 8);
        s->border = palette::cashStackEdge;
        s->borderWidth = 3;
        s->raycast = false;
    }
    bank->_cashyigin = pileAnim;
    GameObject* rain = node(e, vault, "Parayagma", top.offset(0, -10).size(220, 20));
    auto* rainPs = rain->addComponent<ParticleSystem>();
    rainPs->rateOverTime = 12;
    rainPs->lifetime = 1.2f;
    rainPs->speed = 20;
    rainPs->size = 18;
    rainPs->gravity = {0, -260};
    rainPs->color = palette::cashRain;
    rain->setActive(false);
    bank->Parayagma = rain;
    GameObject* burst = node(e, vault, "Collecteff2", center.size(200, 200));
    auto* burstPs = burst->addComponent<ParticleSystem>();
    // Both the emission and the object start switched off, and no rate is set, because this is a
    // single burst and not a stream like the rain above.
    burstPs->emitting = false;
    burstPs->lifetime = 0.9f;
    burstPs->speed = 320;
    burstPs->size = 20;
    burstPs->color = palette::gold;
    burst->setActive(false);
    bank->Collecteff2 = burstPs;

    label(e, panel, "Baslik", say("Bank"), topLeft.offset(300, -44).size(440, 50),
          {36, palette::gold, HAlign::Left, true})
        ->gameObject()
        .rect()
        .pivot = {0, 0.5f};
    bank->_Collectedcashgoster =
        label(e, panel, "Collectedcash", "", topLeft.offset(300, -100).size(430, 56),
              {40, palette::cream, HAlign::Left, true});
    bank->_Collectedcashgoster->gameObject().rect().pivot = {0, 0.5f};
    GameObject* barObj = node(e, panel, "CollectSlider", topLeft.offset(300, -150).size(420, 36));
    barObj->rect().pivot = {0, 0.5f};
    // The slider's own fill is transparent. What the player sees is the separate "Fill" image,
    // driven by its fillAmount, which starts at 0. The bank receives both, and changing the slider
    // alone would not move the visible bar.
    auto* slider = barObj->addComponent<Slider>();
    slider->background = palette::vault;
    slider->fillColor = Color(0, 0, 0, 0);
    GameObject* fillObj = fill(e, barObj, "Fill", 4);
    auto* fillImg = image(fillObj, palette::gold, Image::Shape::Rounded, 12);
    fillImg->fill = Image::Fill::Horizontal;
    fillImg->fillAmount = 0;
    fillImg->raycast = false;
    bank->_collectecashslider = slider;
    bank->sliderfill = fillImg;
    // Takes 755 to 1025 of the panel's 1040 width. The cash text to its left ends at 730, so a
    // wider text or button soon closes the gap of 25.
    auto* collect = button(e, panel, "CollectButton", say("Collect"),
                           topRight.offset(-150, -94).size(270, 144), palette::mint);
    buttonLabel(collect)->color = palette::ink;
    buttonLabel(collect)->fontSize = 40;
    collect->bind("OfisBank.CollectCashToplu", [bank] { bank->CollectCashToplu(); });
    bank->_collectbtn = collect;

    // Limit upgrade, behind a shutter until the first office is rented.
    GameObject* up = node(e, panel, "UpgArea", bottomLeft.offset(300, 88).size(720, 110));
    up->rect().pivot = {0, 0.5f};
    label(e, up, "Etiket", say("RaiseLimit"), left.size(300, 80),
          {36, palette::cream, HAlign::Left})
        ->gameObject()
        .rect()
        .pivot = {0, 0.5f};
    bank->upgkactext = label(e, up, "UpgKac", "0", left.offset(306, 0).size(76, 80),
                             {36, palette::sky, HAlign::Left, true});
    bank->upgkactext->gameObject().rect().pivot = {0, 0.5f};
    // Created without a caption because its label is the price text: the bank receives it as
    // _UpgradeCashgoster. The button is 100 high, so fingerButton adds 22 to the touch area above
    // and below.
    auto* upBtn = fingerButton(e, up, "UpgradeButton", "", right.offset(-170, 0).size(320, 100),
                               palette::sky, 38);
    upBtn->gameObject().hitPadding.x = 0;
    bank->_UpgradeCashgoster = buttonLabel(upBtn);
    upBtn->bind("OfisBank.Upgrade", [bank] { bank->Upgrade(); });
    bank->_upgbtn = upBtn;
    bank->upgarea = up;
    // Same place and size as the upgrade area, and created after it, so it draws on top. Its image
    // stays in hit testing, unlike the panel's decorations, so it can catch presses on what it
    // covers. Move or resize the two together.
    GameObject* shutter = node(e, panel, "Kepenk", bottomLeft.offset(300, 88).size(720, 110));
    shutter->rect().pivot = {0, 0.5f};
    auto* shImg = image(shutter, palette::shutter, Image::Shape::Rounded, 14);
    shImg->gradientTo = palette::shutterDeep;
    shImg->border = palette::shutterEdge;
    shImg->borderWidth = 3;
    text(fill(e, shutter, "Text", 4), say("ShutterHint"), 36, palette::cream)->wrap = true;
    shutter->setActive(false);
    bank->kepenk = shutter;
    bank->Upgradeeff = effectText(e, panel, "Upgradeeff", say("LimitRaised"), center.size(600, 60),
                                  palette::sky, 1.2f);
    return bank;
}

// Builds the strip that compares the player's power with the target, the warning below it and the
// panel that explains the numbers. The calculation component sits on the strip; the info button
// and the warning component both refer to it, so it is created first.
void buildPower(Engine& e, GameObject* body) {
    GameObject* strip = node(e, body, "OfisPower",
                             top.offset(0, -kBankH - kGap * 2 - kPowerH / 2).size(1040, kPowerH));
    image(strip, palette::well, Image::Shape::Rounded, 24)->raycast = false;
    auto* calc = strip->addComponent<OfisSaldiriGucuHesaplama>();
    // Each side: a caption and its number, placed from the left.
    auto side = [&](const std::string& name, const std::string& key, float x, Color c) {
        // The offset x is the left edge. The first side takes 30 to 450 and the second 470 to 890,
        // each with 200 for the caption and the number after it. The info button's touch area
        // starts at 908, so there is little room for longer numbers.
        GameObject* o = node(e, strip, name, left.offset(x, 0).size(420, 70));
        o->rect().pivot = {0, 0.5f};
        Text* cap =
            label(e, o, "Etiket", say(key), left.size(200, 70), {36, c, HAlign::Left, true});
        cap->gameObject().rect().pivot = {0, 0.5f};
        Text* num = label(e, o, "Deger", "0", left.offset(200, 0).size(210, 70),
                          {38, palette::cream, HAlign::Left, true});
        num->gameObject().rect().pivot = {0, 0.5f};
        // Only the number is returned, as the caption does not change after this.
        return num;
    };
    calc->_powerus = side("Power", "Power", 30, palette::sky);
    calc->_powerdusman = side("Target", "Target", 470, palette::coral);

    auto* infoBtn = fingerButton(e, strip, "InfoButton", "i", right.offset(-60, 0).size(100, 100),
                                 palette::sky, 44);
    // The component and its looping pulse sit on the info button itself. Its _info field is filled
    // at the end of this function, once the panel exists.
    auto* pb = infoBtn->gameObject().addComponent<PowerBalanceUi>();
    pb->_anim = infoBtn->gameObject().addComponent<Animator>();
    pb->_anim->setController(
        controller("InfoPulse", {{"Pulse", 1.2f, true, AnimEffect::Pulse, 0.08f, ""}}));
    infoBtn->bind("PowerBalanceUi.ButtonClick", [pb] { pb->ButtonClick(); });
    // The panel explains the numbers: they are counted afresh as it opens.
    infoBtn->bind("OfisSaldiriGucuHesaplama.CalculateTotalPower",
                  [calc] { calc->CalculateTotalPower(); });

    GameObject* alert = node(e, body, "PowerAlert",
                             top.offset(0, -kBankH - kGap * 3 - kPowerH - 50).size(1000, 90));
    auto* aImg = image(alert, palette::coral.withAlpha(245), Image::Shape::Rounded, 20);
    // The warning spans 463 to 553 below the body's top and the row starts at 470, so the two
    // overlap. Its image therefore takes no touches.
    aImg->raycast = false;
    auto* alertText = text(fill(e, alert, "Text", 4), say("Weaker"), 36, palette::ink);
    alertText->bold = true;
    alertText->wrap = true;
    alert->setActive(false);
    // Sits on the strip and not on the warning, because the warning is inactive most of the time
    // while the strip stays shown and can switch it on.
    auto* pa = strip->addComponent<OfisPowerAlert>();
    pa->_ofis = calc;
    pa->_PowerBalanceObj = alert;

    // The info panel explaining the balance.
    GameObject* panel = node(e, body, "PowerInfo", center.size(940, 760));
    auto* pImg = image(panel, palette::panel, Image::Shape::Rounded, 30);
    pImg->border = palette::sky;
    pImg->borderWidth = 4;
    label(e, panel, "Baslik", say("PowerBalance"), top.offset(0, -60).size(840, 70),
          {44, palette::sky, HAlign::Center, true});
    label(e, panel, "Text", say("PowerInfo"), center.offset(0, 20).size(860, 440),
          {36, palette::cream})
        ->wrap = true;
    auto* close =
        button(e, panel, "Close", say("Ok"), bottom.offset(0, 100).size(260, 144), palette::mint);
    buttonLabel(close)->color = palette::ink;
    close->gameObject().addComponent<ClosebuttonBaska>();
    // BackTarget is given the close button instead of a closing action of its own, so there is one
    // definition of how the panel closes.
    panel->addComponent<BackTarget>()->closeButton = &close->gameObject();
    // The button hides its own parent: the panel.
    panel->setActive(false);
    pb->_info = panel;
}

// An empty chooser page for now: titled and closable; its list comes with the heroes.
GameObject* chooserPage(Engine& e, GameObject* body, const std::string& name, const Tr& title,
                        const char* closeAction, GameObject* background, GameObject** closeOut) {
    // Shared shell of the hero and the helper page. The close button is handed back through
    // closeOut because the guide pointers and the limiter need it as a target.
    GameObject* page = node(e, body, name, center.size(940, 1000));
    auto* img = image(page, palette::panel, Image::Shape::Rounded, 30);
    img->border = palette::gold;
    img->borderWidth = 4;
    // Moved 40 to the left to make room for the close button: the title takes 90 to 770 of the
    // page's 940, and the button's touch area starts at 798.
    label(e, page, "Baslik", title, top.offset(-40, -60).size(680, 80),
          {46, palette::gold, HAlign::Center, true});
    // Starts 140 below the page's top, just under the close button's touch area, which ends at
    // 134.
    GameObject* list = node(e, page, "icerik", center.offset(0, -50).size(880, 820));
    image(list, palette::panelDeep, Image::Shape::Rounded, 20)->raycast = false;
    auto* close = fingerButton(e, page, "Close", "X", topRight.offset(-70, -62).size(120, 100),
                               palette::coral, 44);
    close->gameObject().addComponent<ClosebuttonBaska>();
    // Closing takes two parts: ClosebuttonBaska hides the page, and this action hides the dimming
    // image behind it. Without the action the dim would stay over the office row. The action's
    // name differs between the two pages while its work is the same.
    close->bind(closeAction, [background] {
        if (background) background->setActive(false);
    });
    *closeOut = &close->gameObject();
    page->addComponent<BackTarget>()->closeButton = *closeOut;
    page->setActive(false);
    return page;
}

}  // namespace

// Registers a factory under a resource name. Each call makes a new object of no size under the
// given parent that carries an OfisKazancScript. The factory captures nothing, so it does not
// depend on the screen having been built.
void registerOfficeResources(Engine& e, const GameContent&) {
    e.registerResource("ofis/OfisOpened", [](Engine& en, GameObject* parent) {
        GameObject* o = en.createObject("OfisOpened", parent);
        o->rect().sizeDelta = {0, 0};
        o->addComponent<OfisKazancScript>();
        return o;
    });
}

// Puts the whole screen together in an order that matters. The bank comes first because the
// offices' rent buttons refer to it, the dimming image and chooser pages come before the offices
// that open them, and the offices come before the locks that hide them. The guide pointers follow
// once their targets exist. The last step changes the drawing order, so objects added later in the
// function have to take that into account.
void buildOfficeScreen(Engine& e, const PanelShell& panel, const GameContent& content) {
    GameObject* body = panel.body;
    Engine::BuildScope scope(e);
    OfisBank* bank = buildBank(e, body);
    buildPower(e, body);

    // The scrolling row, as tall as the screen leaves it.
    const float rowTop = kBankH + kPowerH + kGap * 4;
    GameObject* view = e.createObject("OfisSatiri", body);
    view->rect().stretch(0, 0, 0, rowTop);
    // Fully transparent: it draws nothing but gives the scroll view a surface for touches in the
    // gaps between the cards.
    image(view, Color(0, 0, 0, 0), Image::Shape::Rect);
    auto* scroll = view->addComponent<ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // Needs the body to have its final size already. A body 1500 high gives a row of 1030. One of
    // 1200 would give 730, so the row is held at 800, the least the cards are laid out for, and
    // reaches past the view's lower edge.
    const float rowH = std::max(800.0f, body->worldRect().h - rowTop);
    GameObject* row = e.createObject("Ofisler", view);
    // Anchored and pivoted at the top left, so a change of width extends the row to the right and
    // leaves the offices where they are.
    row->rect().anchor(0, 1);
    row->rect().pivot = {0, 1};
    // A starting width of two slots. The row is then handed to OfisRectTransform, which holds it
    // as the rectangle to work on.
    row->rect().sizeDelta = {2 * kSlotW, rowH};
    scroll->content = row;
    auto* width = view->addComponent<OfisRectTransform>();
    width->_rect = row;

    // Background, chooser pages and pointers sit above the row (made after it).
    GameObject* start = e.createObject("IlkRehber", row);
    // An object without size that only carries the first-buy guide. Its hint is made further down,
    // after office 1, and stored in guidebir there.
    start->rect().sizeDelta = {0, 0};
    auto* guideFirst = start->addComponent<OfisGuideFirst>();

    GameObject* dim = e.createObject("OfisArkaPlan", body);
    dim->rect().stretch();
    image(dim, kShade, Image::Shape::Rect);
    dim->setActive(false);
    Shared sh;
    sh.background = dim;
    GameObject* heroClose = nullptr;
    GameObject* helperClose = nullptr;
    sh.heroPage = chooserPage(e, body, "HeroSecSayfasi", say("ChooseHero"),
                              "HeroSelectContent.Close", dim, &heroClose);
    sh.helperPage = chooserPage(e, body, "YardimciSecSayfasi", say("ChooseHelper"),
                                "YardimciCagir.Close", dim, &helperClose);
    // One controller for the hero areas of the whole row. It is stored as const and shared, so the
    // offices refer to the same states instead of building their own.
    sh.heroArea =
        controller("HeroArea", {{"Yorulma", 1.6f, true, AnimEffect::Shake, 0.05f, "Yorulma"},
                                {"Toplama", 0.5f, true, AnimEffect::Bounce, 0.08f, "Toplama"},
                                {"Baslangic", 0.8f, true, AnimEffect::Pulse, 0.03f, "Baslangic"},
                                {"Calisma", 1.0f, true, AnimEffect::Pulse, 0.015f, ""}});

    // Position i holds office i + 1. The locks and the guide pointers below find their offices
    // through this rule.
    std::vector<OfisKiralaUpgrade*> offices;
    for (size_t i = 0; i < content.offices.offices.size(); ++i)
        offices.push_back(buildOffice(e, row, static_cast<int>(i) + 1, content.offices.offices[i],
                                      rowH, sh, bank));

    // First-buy hint on office 1's rent sign, in the space between the sign and the button.
    if (!offices.empty()) {
        GameObject* buy = offices[0]->_satinalarea;
        GameObject* hint = node(e, buy, "IlkIpucu", top.offset(0, -420).size(430, 110));
        image(hint, palette::sky, Image::Shape::Rounded, 20)->raycast = false;
        auto* t = text(fill(e, hint, "Text", 4), say("FirstRentHint"), 36, palette::ink);
        t->bold = true;
        t->wrap = true;
        // Starts hidden; the guide component receives it and decides when it appears.
        hint->setActive(false);
        guideFirst->guidebir = hint;
        // The action sits on the whole rent area and not on the Rent button, so tapping the sign
        // or the text around it counts as well. The guide lives outside the office, hence the
        // Handle and the test.
        buy->addComponent<Button>()->bind("OfisGuideFirst.Clicktobuy",
                                          [guideFirst = Handle<OfisGuideFirst>(guideFirst)] {
                                              if (guideFirst) guideFirst->Clicktobuy();
                                          });
    }

    // Locks: each covers its three offices, which stay hidden until it opens.
    std::vector<KilitliOfis*> locks;
    // This loop relies on content that loadOfficeContent has accepted: it reads three office
    // numbers from each lock and uses them as indices into the list above.
    for (const LockEntry& l : content.offices.locks) {
        // A lock on offices 2, 3 and 4 starts at 1 * kSlotW and covers three slots, exactly over
        // those offices.
        const float x = (l.ofisler.front() - 1) * kSlotW;
        GameObject* lo = node(e, row, "Kilit" + std::to_string(l.KilitNum),
                              topLeft.offset(x, 0).size(3 * kSlotW, rowH));
        lo->rect().pivot = {0, 1};
        auto* k = lo->addComponent<KilitliOfis>();
        k->KilitNum = l.KilitNum;
        k->Fiyat = l.Fiyat;
        // The colour word becomes three flags, of which one is set for valid content. The choices
        // of colour and text key below test green and blue and treat what remains as purple.
        k->yesilgem = l.renk == "green";
        k->mavigem = l.renk == "blue";
        k->morgem = l.renk == "purple";
        const Color gem = k->yesilgem  ? palette::gemGreen
                          : k->mavigem ? palette::gemBlue
                                       : palette::gemPurple;
        GameObject* plate = fill(e, lo, "Plaka", kGap);
        auto* pImg = image(plate, palette::plate, Image::Shape::Rounded, 28);
        pImg->gradientTo = palette::plateDeep;
        pImg->border = gem;
        pImg->borderWidth = 5;
        // Lock, text and button within the first office width, where the row lets the
        // player scroll first.
        const float mid = kSlotW / 2 - kGap;
        // The plate begins kGap inside the lock, so subtracting kGap from half a slot puts these
        // parts on the middle line of the first covered slot, in line with where that office's own
        // card is centred.
        GameObject* icon = node(e, plate, "Kilit", topLeft.offset(mid, -200).size(180, 200));
        image(node(e, icon, "Govde", bottom.offset(0, 60).size(180, 120)), gem,
              Image::Shape::Rounded, 20)
            ->raycast = false;
        // A transparent circle with a thick border gives the ring of the padlock. It reaches 100
        // down from the icon's top while the body starts at 80, so the two overlap by 20 and, in
        // the same colour, read as one shape.
        auto* shackle = image(node(e, icon, "Halka", top.offset(0, -45).size(110, 110)),
                              Color(0, 0, 0, 0), Image::Shape::Circle);
        shackle->border = gem;
        shackle->borderWidth = 16;
        shackle->raycast = false;
        label(
            e, plate, "Baslik",
            say("LockTitle", {std::to_string(l.ofisler.front()), std::to_string(l.ofisler.back())}),
            topLeft.offset(mid, -360).size(440, 80), {42, palette::cream, HAlign::Center, true});
        k->_kacvar = label(e, plate, "KacVar", "", topLeft.offset(mid, -440).size(440, 70),
                           {36, palette::muted});
        // Completes the text key: a blue lock uses "office.OpenBlue", with the price as its
        // argument.
        const std::string colour = k->yesilgem ? "Green" : k->mavigem ? "Blue" : "Purple";
        auto* open = button(e, plate, "AcButton", say("Open" + colour, {std::to_string(l.Fiyat)}),
                            topLeft.offset(mid, -560).size(420, 144), gem);
        buttonLabel(open)->fontSize = 38;
        buttonLabel(open)->color = palette::ink;
        open->bind("KilitliOfis.SatinAl", [k] { k->SatinAl(); });
        k->openButton = open;
        GameObject* boom = node(e, plate, "Patlama", topLeft.offset(mid, -300).size(300, 300));
        auto* boomPs = boom->addComponent<ParticleSystem>();
        boomPs->rateOverTime = 80;
        boomPs->lifetime = 1.0f;
        boomPs->speed = 360;
        boomPs->size = 22;
        boomPs->color = gem;
        // The emitter would run continuously at its rate, so the object stays inactive until the
        // lock's component shows it.
        boom->setActive(false);
        k->_patlama = boom;
        for (int n : l.ofisler)
            if (static_cast<size_t>(n) <= offices.size())
                offices[static_cast<size_t>(n) - 1]->gameObject().setActive(false);
        // The lock keeps the three hidden offices so that it can show them again when it opens.
        k->Cocuk1 = &offices[static_cast<size_t>(l.ofisler[0]) - 1]->gameObject();
        k->Cocuk2 = &offices[static_cast<size_t>(l.ofisler[1]) - 1]->gameObject();
        k->Cocuk3 = &offices[static_cast<size_t>(l.ofisler[2]) - 1]->gameObject();
        // The locks form a chain in content order. Each new one is stored in the one before it and
        // hidden, so after building only the first lock is visible. With locks on 2 to 4 and 5 to
        // 7, the second waits for the first.
        if (!locks.empty()) {
            locks.back()->SonrakiKilit = lo;
            lo->setActive(false);
        }
        locks.push_back(k);
    }

    // Guide pointers and the cover over office 1's upgrade button.
    auto* lim = body->addComponent<OfisBuyLimitter>();
    lim->_close = panel.close;
    // The panel's close button draws small; its finger area is grown here.
    panel.close->hitPadding = {26, 26};
    lim->_closeOfisKarakterAta = heroClose;
    lim->_closeOfisManagerAta = helperClose;
    // Each bubble sits just above (or beside) what it points at, never over it.
    if (!offices.empty()) {
        OfisKiralaUpgrade* first = offices[0];
        lim->_ofisbuytiklamaEli =
            guideAt(e, body, "BuyEli", &first->_SatinalBut->gameObject(), "guide.office.buy");
        // The target is the parent of the hero picture, the round place itself, since that is the
        // object the player taps. The helper's pointer below does the same.
        lim->_ofisherotiklamaEli =
            guideAt(e, body, "HeroEli", first->_Hero->parent(), "guide.office.hero");
        lim->_ofisManagerAtaEli =
            guideAt(e, body, "ManagerEli", first->_YardimciKafasi->parent(), "guide.office.helper");
        // Made a child of the upgrade button so that it moves and hides with it. At 310 by 154 it
        // stands 5 units over the button's 300 by 144 on each side.
        GameObject* cover =
            node(e, &first->_UpgBut->gameObject(), "UpgFaker", center.size(310, 154));
        image(cover, Color(20, 14, 44, 200), Image::Shape::Rounded, 24);
        cover->setActive(false);
        lim->_ofisupgbutonfaker = cover;
    }
    // The chooser cards are made when a chooser opens: their buttons are found by action.
    lim->_ofisheroatamatiklamaEli = buildGuidePointer(
        e, sh.heroPage, "AtaEli", GuidePointer::actionBelow(sh.heroPage, "HeroSelectUi.Choose"),
        "guide.office.assign");
    // Pointers for a chooser's controls are children of the page, not of the body, so they go
    // along when the page is moved to another parent at the end.
    lim->_ofisheroatamamCikisEli =
        guideAt(e, sh.heroPage, "CikisEli", heroClose, "guide.office.exit");
    lim->_ofisManagerBuyEli = buildGuidePointer(
        e, sh.helperPage, "BuyEli",
        GuidePointer::actionBelow(sh.helperPage, "YardimciCagir.YeniYardimciGonder"),
        "guide.office.hire");
    lim->_ofisManagerAsignTiklamaEli = buildGuidePointer(
        e, sh.helperPage, "AtaEli",
        GuidePointer::actionBelow(sh.helperPage, "YardimciSelectUi.Choose"), "guide.office.choose");
    lim->_ofisManagerCikisEli =
        guideAt(e, sh.helperPage, "CikisEli", helperClose, "guide.office.exit");
    lim->_ofisParaToplaEli =
        guideAt(e, body, "ToplaEli", &bank->_collectbtn->gameObject(), "guide.office.collect");
    // Reads the close button back from the limiter's field, so _close must have been set before
    // this line.
    lim->_closetiklatmaEli = guideAt(e, body, "CloseEli", lim->_close.get(), "guide.office.close");

    // The dimmed background draws above the row and the bank. The pages it opens set the
    // modal flag, which dims the whole canvas, so they sit on the canvas above that dim.
    dim->setAsLastSibling();
    // The panel's parent is used when there is one; a panel root without a parent leaves the pages
    // in the body.
    GameObject* layer = panel.root->parent() ? panel.root->parent() : body;
    // "PowerInfo" is looked up while it still belongs to the body, under the name buildPower gave
    // it, so both names must stay equal. As each page in turn becomes the last child, the info
    // panel ends up on top of the two choosers.
    for (GameObject* page : {sh.heroPage, sh.helperPage, body->findChild("PowerInfo")}) {
        page->setParent(layer);
        page->setAsLastSibling();
    }
}

}  // namespace qm
