// The office screen: the bank panel, the power display and the scrolling office row
// with its locks, plus the hero and helper chooser pages the offices open.
#include <memory>
#include <string>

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
#include "scenes/Scenes.h"
#include "state/ShortScaleString.h"
#include "ui/CloseButton.h"
#include "ui/ClosebuttonBaska.h"

namespace qm {

namespace {

using namespace build;

constexpr float kSlotW = OfisRectTransform::kOfficeWidth;
constexpr float kBankH = 300;
constexpr float kPowerH = 84;
constexpr float kGap = 12;

const Color kCard = Color::hex(0x342A66);
const Color kRoom = Color::hex(0x4A3D8A);
const Color kShade = Color(0, 0, 0, 60);
const Color kGreen = Color::hex(0x3FBF6F);
const Color kBlue = Color::hex(0x3F8FE0);
const Color kPurple = Color::hex(0xA05CE0);

std::string cash(double v) {
    return "$" + ShortScaleString::parseDouble(v, 3, 1000000);
}

// A one-shot effect: plays once and stays faded out until replayed.
GameObject* effectText(Engine& e, GameObject* parent, const std::string& name,
                       const std::string& label, float x, float y, float w, float size, Color c,
                       float seconds) {
    GameObject* o = node(e, parent, name, 0.5f, 0.5f, x, y, w, 70);
    auto* t = text(o, label, size, c);
    t->bold = true;
    t->outline = palette::ink;
    auto* a = o->addComponent<Animator>();
    a->setController(controller(name, {{"Play", seconds, false, AnimEffect::Fade, 0.1f, ""}}));
    o->setActive(false);
    return o;
}

// A guide pointer: a pulsing "TAP" marker, hidden until its step.
GameObject* pointer(Engine& e, GameObject* parent, const std::string& name, float ax, float ay,
                    float x, float y) {
    GameObject* o = node(e, parent, name, ax, ay, x, y, 110, 110);
    auto* img = image(o, palette::gold.withAlpha(230), Image::Shape::Circle);
    img->border = palette::ink;
    img->borderWidth = 5;
    img->raycast = false;
    auto* t = text(fill(e, o, "Text"), "TAP", 34, palette::ink);
    t->bold = true;
    auto* a = o->addComponent<Animator>();
    a->setController(controller(name, {{"Pulse", 0.8f, true, AnimEffect::Pulse, 0.15f, ""}}));
    o->setActive(false);
    return o;
}

Slider* bar(Engine& e, GameObject* parent, const std::string& name, float ax, float ay, float x,
            float y, float w, float h, Color fillColor) {
    GameObject* o = node(e, parent, name, ax, ay, x, y, w, h);
    auto* s = o->addComponent<Slider>();
    s->background = Color::hex(0x1E1840);
    s->fillColor = fillColor;
    return s;
}

struct Shared {
    GameObject* background = nullptr;
    GameObject* heroPage = nullptr;
    GameObject* helperPage = nullptr;
    std::shared_ptr<const AnimatorController> heroArea;
};

OfisKiralaUpgrade* buildOffice(Engine& e, GameObject* row, int n, const OfficeEntry& c,
                               float height, const Shared& sh, OfisBank* bank) {
    GameObject* slot =
        node(e, row, "Ofis" + std::to_string(n), 0, 1, (n - 1) * kSlotW, 0, kSlotW, height);
    slot->rect().pivot = {0, 1};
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
    auto* cardImg = image(card, kCard, Image::Shape::Rounded, 28);
    cardImg->border = Color::hex(0x6A5CC0);
    cardImg->borderWidth = 4;
    cardImg->raycast = false;
    of->_animBuy = card->addComponent<Animator>();
    of->_animBuy->setController(
        controller("Acildi", {{"Acildi", 0.6f, false, AnimEffect::Pulse, 0.06f, ""}}));
    of->_animBuy->setEnabled(false);

    // Title and stars.
    GameObject* title = node(e, card, "Baslik", 0.5f, 1, 0, -40, 460, 60);
    auto* tt = text(title, std::to_string(n) + ". " + c.name, 38, palette::cream);
    tt->bold = true;
    GameObject* stars = node(e, card, "Yildizlar", 0.5f, 1, 0, -92, 300, 44);
    GameObject** starFields[] = {&of->_star1, &of->_star2, &of->_star3, &of->_star4, &of->_star5};
    for (int i = 0; i < 5; ++i) {
        GameObject* slotStar =
            node(e, stars, "Bos" + std::to_string(i + 1), 0.5f, 0.5f, (i - 2) * 56.0f, 0, 40, 40);
        image(slotStar, Color::hex(0x1E1840), Image::Shape::Circle)->raycast = false;
        GameObject* star =
            node(e, slotStar, "star" + std::to_string(i + 1), 0.5f, 0.5f, 0, 0, 40, 40);
        auto* si = image(star, palette::gold, Image::Shape::Circle);
        si->border = Color::hex(0xFFF0A0);
        si->borderWidth = 3;
        si->raycast = false;
        star->setActive(false);
        *starFields[i] = star;
    }

    // Hero area: the room with the hero's and the helper's places.
    GameObject* room = node(e, card, "AtanacakBolge", 0.5f, 1, 0, -250, 456, 260);
    auto* roomImg = image(room, kRoom, Image::Shape::Rounded, 22);
    roomImg->gradientTo = Color::hex(0x2A2250);
    roomImg->raycast = false;
    of->_AtanacakBolge = room->addComponent<Animator>();

    GameObject* heroBtn = node(e, room, "HeroYeri", 0.5f, 0.5f, -90, 10, 190, 190);
    auto* hImg = image(heroBtn, Color::hex(0x241C48), Image::Shape::Circle);
    hImg->border = palette::sky;
    hImg->borderWidth = 5;
    heroBtn->addComponent<Button>()->bind("OfisKiralaUpgrade.HeroSec", [of] { of->HeroSec(); });
    of->_Hero = node(e, heroBtn, "Hero", 0.5f, 0.5f, 0, 0, 170, 170);
    GameObject* heroPlus = fill(e, heroBtn, "HeroSecButon", 20);
    text(heroPlus, "+ HERO", 34, palette::sky)->bold = true;
    of->_HeroChooseButon = heroPlus;
    auto* hRemove =
        button(e, room, "HeroCikart", "Remove", 0.5f, 0.5f, -90, -105, 170, 54, palette::coral);
    hRemove->gameObject().findChild("Text")->getComponent<Text>()->fontSize = 30;
    hRemove->bind("OfisKiralaUpgrade.HeroyuCikart", [of] { of->HeroyuCikart(); });
    hRemove->gameObject().setActive(false);
    of->_HeroCikartButon = &hRemove->gameObject();

    GameObject* helperBtn = node(e, room, "YardimciYeri", 0.5f, 0.5f, 125, 30, 140, 140);
    auto* yImg = image(helperBtn, Color::hex(0x241C48), Image::Shape::Circle);
    yImg->border = palette::mint;
    yImg->borderWidth = 5;
    helperBtn->addComponent<Button>()->bind("OfisKiralaUpgrade.YardimciSec",
                                            [of] { of->YardimciSec(); });
    of->_YardimciKafasi = node(e, helperBtn, "YardimciKafasi", 0.5f, 0.5f, 0, 0, 130, 130);
    GameObject* helperPlus = fill(e, helperBtn, "YardimciSecButon", 14);
    text(helperPlus, "+ HELPER", 26, palette::mint)->bold = true;
    of->_YardimciChooseButon = helperPlus;
    auto* yRemove =
        button(e, room, "YardimciCikart", "Remove", 0.5f, 0.5f, 125, -68, 150, 50, palette::coral);
    yRemove->gameObject().findChild("Text")->getComponent<Text>()->fontSize = 28;
    yRemove->bind("OfisKiralaUpgrade.YardimciyiCikart", [of] { of->YardimciyiCikart(); });
    yRemove->gameObject().setActive(false);
    of->_YardimciCikartButon = &yRemove->gameObject();

    // Coins rising from a staffed office.
    GameObject* coins = node(e, room, "ParaEfekti", 0.5f, 0.5f, -90, 60, 160, 120);
    auto* ps = coins->addComponent<ParticleSystem>();
    ps->rateOverTime = 4;
    ps->lifetime = 1.2f;
    ps->speed = 60;
    ps->size = 16;
    ps->gravity = {0, 40};
    ps->color = palette::gold;
    coins->setActive(false);
    of->_ParaEfekti = coins;

    // Helper effect lines, one per kind, each under its own shown parent.
    Text** lines[] = {&of->_helperTextSpeedEffect, &of->_helperTextDiscountEffect,
                      &of->_helperTextEarningEffect};
    const char* lineNames[] = {"HizEfekti", "IndirimEfekti", "KazancEfekti"};
    for (int i = 0; i < 3; ++i) {
        GameObject* p = node(e, room, lineNames[i], 0.5f, 1, 0, -22, 440, 40);
        image(p, Color(0, 0, 0, 120), Image::Shape::Rounded, 14)->raycast = false;
        auto* t = text(fill(e, p, "Text", 4), "", 24, palette::mint);
        t->bold = true;
        *lines[i] = t;
        p->setActive(false);
    }
    GameObject* tired = node(e, room, "Yorgun", 0.5f, 0, 0, 30, 300, 50);
    image(tired, Color(20, 10, 40, 200), Image::Shape::Rounded, 16)->raycast = false;
    text(fill(e, tired, "Text", 4), "Zzz... bank is full", 26, palette::cream);
    tired->setActive(false);
    of->tiredSign = tired;

    // Cash per cycle.
    GameObject* cashArea = node(e, card, "CashShowArea", 0.5f, 1, 0, -455, 456, 130);
    image(cashArea, Color::hex(0x231B47), Image::Shape::Rounded, 20)->raycast = false;
    GameObject* amount = node(e, cashArea, "AnlikKazanc", 0, 1, 20, -40, 270, 60);
    amount->rect().pivot = {0, 0.5f};
    of->_anlikkazanc = text(amount, "", 44, palette::gold, HAlign::Left);
    of->_anlikkazanc->bold = true;
    GameObject* sec = node(e, cashArea, "Second", 1, 1, -20, -40, 160, 60);
    sec->rect().pivot = {1, 0.5f};
    of->_second = text(sec, "", 32, palette::cream, HAlign::Right);
    of->_cashaktifSlider = bar(e, cashArea, "CashSlider", 0.5f, 0, 0, 30, 416, 34, palette::gold);
    cashArea->setActive(false);
    of->_CashShowArea = cashArea;

    // Upgrades.
    GameObject* upg = node(e, card, "UpgradeArea", 0.5f, 0, 0, 140, 456, 250);
    upg->rect().pivot = {0.5f, 0.5f};
    auto* upgBtn = button(e, upg, "UpgradeButton", "", 0.5f, 1, -60, -70, 320, 120, palette::mint);
    auto* upgLabel = upgBtn->gameObject().findChild("Text");
    upgLabel->rect().stretch(8, 8, 50, 8);
    upgLabel->getComponent<Text>()->text = "UPGRADE";
    upgLabel->getComponent<Text>()->fontSize = 36;
    upgLabel->getComponent<Text>()->color = palette::ink;
    GameObject* price = node(e, &upgBtn->gameObject(), "Fiyat", 0.5f, 0, 0, 30, 300, 50);
    of->_upgradefiyati = text(price, "", 36, palette::ink);
    of->_upgradefiyati->bold = true;
    upgBtn->bind("OfisKiralaUpgrade.UpgradeYap", [of] { of->UpgradeYap(); });
    upgBtn->gameObject().addComponent<PointerTrigger>();
    of->_UpgBut = upgBtn;
    auto* mult = button(e, upg, "Carpan", "1x", 0.5f, 1, 168, -70, 110, 120, palette::sky);
    mult->bind("OfisKiralaUpgrade.UpgradeKatla", [of] { of->UpgradeKatla(); });
    of->_upgxText = mult->gameObject().findChild("Text")->getComponent<Text>();
    GameObject* lvl = node(e, upg, "UpgradeSayisi", 0, 0, 20, 75, 140, 50);
    lvl->rect().pivot = {0, 0.5f};
    text(node(e, lvl, "Etiket", 0, 0.5f, 0, 0, 60, 50), "Lv", 30, palette::cream, HAlign::Left);
    lvl->child(0)->rect().pivot = {0, 0.5f};
    GameObject* lvlNum = node(e, lvl, "Sayi", 0, 0.5f, 50, 0, 100, 50);
    lvlNum->rect().pivot = {0, 0.5f};
    of->_upgradesayisi = text(lvlNum, "1", 34, palette::cream, HAlign::Left);
    of->_upgradesayisi->bold = true;
    GameObject* nextStar = node(e, upg, "SonrakiYildiz", 1, 0, -20, 75, 220, 50);
    nextStar->rect().pivot = {1, 0.5f};
    text(nextStar, "next star", 26, Color::hex(0xB8B0E0), HAlign::Right);
    of->_milestoneslider = bar(e, upg, "MilestoneSlider", 0.5f, 0, 0, 30, 416, 24, palette::gold);
    of->_upgradeeffct =
        effectText(e, upg, "UpgradeEffect", "UPGRADED!", -60, 40, 320, 40, palette::mint, 0.6f);
    of->_MilestoneEffect = effectText(e, card, "MilestoneEffect", "NEW STAR!  -5% cycle time", 0,
                                      -60, 440, 38, palette::gold, 2.0f);
    of->_MilestoneEffect->rect().anchor(0.5f, 0.5f);
    upg->setActive(false);
    of->_upgradearea = upg;

    // Buy area, over everything below the title until the office is rented.
    GameObject* buy = node(e, card, "SatinalArea", 0.5f, 0, 0, 16, 456, height - 2 * kGap - 140);
    buy->rect().pivot = {0.5f, 0};
    auto* buyImg = image(buy, Color::hex(0x261E4E), Image::Shape::Rounded, 22);
    buyImg->gradientTo = Color::hex(0x1B1538);
    buyImg->border = palette::gold.withAlpha(160);
    buyImg->borderWidth = 3;
    GameObject* loading = fill(e, buy, "Loading", 0);
    image(loading, Color(20, 14, 44, 235), Image::Shape::Rounded, 22);
    text(node(e, loading, "Text", 0.5f, 0.5f, 0, 0, 300, 60), "Loading...", 34, palette::cream);
    loading->setActive(false);
    buy->addComponent<OfisBuyLoadingEff>();
    GameObject* sign = node(e, buy, "Tabela", 0.5f, 1, 0, -90, 360, 110);
    auto* signImg = image(sign, palette::coral, Image::Shape::Rounded, 18);
    signImg->border = palette::cream;
    signImg->borderWidth = 4;
    signImg->raycast = false;
    text(fill(e, sign, "Text", 6), "FOR RENT", 50, palette::cream)->bold = true;
    GameObject* info = node(e, buy, "Bilgi", 0.5f, 1, 0, -230, 420, 120);
    auto* infoText = text(info,
                          "Earns " + cash(c.ilkkazandirdigipara) + " every " +
                              ShortScaleString::parseDouble(c.SetKazancTimer, 3, 1000000) +
                              " sec into the office bank",
                          30, palette::cream);
    infoText->wrap = true;
    auto* buyBtn = button(e, buy, "SatinalButton", "", 0.5f, 0, 0, 120, 360, 130, palette::gold);
    auto* buyLabel = buyBtn->gameObject().findChild("Text");
    buyLabel->rect().stretch(8, 8, 60, 6);
    buyLabel->getComponent<Text>()->text = "RENT";
    buyLabel->getComponent<Text>()->color = palette::ink;
    buyLabel->getComponent<Text>()->fontSize = 34;
    GameObject* buyPrice = node(e, &buyBtn->gameObject(), "Fiyat", 0.5f, 0, 0, 38, 340, 56);
    of->_satinalmafiyati = text(buyPrice, cash(c.satisfiyati), 44, palette::ink);
    of->_satinalmafiyati->bold = true;
    buyBtn->bind("OfisKiralaUpgrade.SatinAl", [of] { of->SatinAl(); });
    buyBtn->bind("OfisBank.KepenkKaldir", [bank] {
        if (bank) bank->KepenkKaldir();
    });
    of->_SatinalBut = buyBtn;
    of->_satinalarea = buy;
    return of;
}

OfisBank* buildBank(Engine& e, GameObject* body) {
    GameObject* panel = node(e, body, "OfisBank", 0.5f, 1, 0, -kBankH / 2 - kGap, 1040, kBankH);
    auto* bg = image(panel, Color::hex(0x2F2660), Image::Shape::Rounded, 30);
    bg->gradientTo = Color::hex(0x211A48);
    bg->border = palette::gold.withAlpha(180);
    bg->borderWidth = 4;
    bg->raycast = false;
    auto* bank = panel->addComponent<OfisBank>();
    bank->speedslider = 2;

    // Vault with the cash pile that rises with the fill.
    GameObject* vault = node(e, panel, "Kasa", 0, 0.5f, 150, 0, 250, 250);
    auto* vImg = image(vault, Color::hex(0x17122E), Image::Shape::Rounded, 24);
    vImg->border = Color::hex(0x8C7CE0);
    vImg->borderWidth = 5;
    vImg->raycast = false;
    vault->clipChildren = true;
    GameObject* pile = node(e, vault, "CashYigin", 0.5f, 0, 0, -95, 210, 200);
    auto* pileAnim = pile->addComponent<Animator>();
    pileAnim->speed = 0;
    pileAnim->setController(
        controller("OfisCash", {{"Toplandi", 1, false, AnimEffect::Fade, 0.1f, "collected"},
                                {"OfisCashAnimation", 1, false, AnimEffect::MoveUp, 1.9f, ""}}));
    for (int i = 0; i < 5; ++i) {
        GameObject* stack = node(e, pile, "Deste" + std::to_string(i + 1), 0.5f, 1,
                                 (i % 2 ? 12.0f : -12.0f), -20 - i * 38.0f, 190 - i * 6.0f, 34);
        auto* s = image(stack, i % 2 ? Color::hex(0x4FBF60) : Color::hex(0x6ED77A),
                        Image::Shape::Rounded, 8);
        s->border = Color::hex(0x2E7F3A);
        s->borderWidth = 3;
        s->raycast = false;
    }
    bank->_cashyigin = pileAnim;
    GameObject* rain = node(e, vault, "Parayagma", 0.5f, 1, 0, -10, 220, 20);
    auto* rainPs = rain->addComponent<ParticleSystem>();
    rainPs->rateOverTime = 12;
    rainPs->lifetime = 1.2f;
    rainPs->speed = 20;
    rainPs->size = 18;
    rainPs->gravity = {0, -260};
    rainPs->color = Color::hex(0x7EE08A);
    rain->setActive(false);
    bank->Parayagma = rain;
    GameObject* burst = node(e, vault, "Collecteff2", 0.5f, 0.5f, 0, 0, 200, 200);
    auto* burstPs = burst->addComponent<ParticleSystem>();
    burstPs->emitting = false;
    burstPs->lifetime = 0.9f;
    burstPs->speed = 320;
    burstPs->size = 20;
    burstPs->color = palette::gold;
    burst->setActive(false);
    bank->Collecteff2 = burstPs;

    GameObject* title = node(e, panel, "Baslik", 0, 1, 300, -44, 400, 50);
    title->rect().pivot = {0, 0.5f};
    text(title, "OFFICE BANK", 36, palette::gold, HAlign::Left)->bold = true;
    GameObject* amount = node(e, panel, "Collectedcash", 0, 1, 300, -100, 420, 56);
    amount->rect().pivot = {0, 0.5f};
    bank->_Collectedcashgoster = text(amount, "", 40, palette::cream, HAlign::Left);
    bank->_Collectedcashgoster->bold = true;
    GameObject* barObj = node(e, panel, "CollectSlider", 0, 1, 300, -150, 440, 38);
    barObj->rect().pivot = {0, 0.5f};
    auto* slider = barObj->addComponent<Slider>();
    slider->background = Color::hex(0x17122E);
    slider->fillColor = Color(0, 0, 0, 0);
    GameObject* fillObj = fill(e, barObj, "Fill", 4);
    auto* fillImg = image(fillObj, palette::gold, Image::Shape::Rounded, 12);
    fillImg->fill = Image::Fill::Horizontal;
    fillImg->fillAmount = 0;
    fillImg->raycast = false;
    bank->_collectecashslider = slider;
    bank->sliderfill = fillImg;
    auto* collect =
        button(e, panel, "CollectButton", "COLLECT", 1, 1, -140, -90, 240, 110, palette::mint);
    collect->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    collect->bind("OfisBank.CollectCashToplu", [bank] { bank->CollectCashToplu(); });
    bank->_collectbtn = collect;

    // Limit upgrade, behind a shutter until the first office is rented.
    GameObject* up = node(e, panel, "UpgArea", 0, 0, 300, 60, 720, 90);
    up->rect().pivot = {0, 0.5f};
    GameObject* upText = node(e, up, "Etiket", 0, 0.5f, 0, 0, 250, 80);
    upText->rect().pivot = {0, 0.5f};
    text(upText, "Raise the limit", 30, palette::cream, HAlign::Left);
    GameObject* lvl = node(e, up, "UpgKac", 0, 0.5f, 240, 0, 110, 80);
    lvl->rect().pivot = {0, 0.5f};
    bank->upgkactext = text(lvl, "0", 30, palette::sky, HAlign::Left);
    bank->upgkactext->bold = true;
    auto* upBtn = button(e, up, "UpgradeButton", "", 1, 0.5f, -170, 0, 320, 84, palette::sky);
    bank->_UpgradeCashgoster = upBtn->gameObject().findChild("Text")->getComponent<Text>();
    bank->_UpgradeCashgoster->color = palette::ink;
    bank->_UpgradeCashgoster->fontSize = 38;
    upBtn->bind("OfisBank.Upgrade", [bank] { bank->Upgrade(); });
    bank->_upgbtn = upBtn;
    bank->upgarea = up;
    GameObject* shutter = node(e, panel, "Kepenk", 0, 0, 300, 60, 720, 90);
    shutter->rect().pivot = {0, 0.5f};
    auto* shImg = image(shutter, Color::hex(0x5A5470), Image::Shape::Rounded, 14);
    shImg->gradientTo = Color::hex(0x3A3550);
    shImg->border = Color::hex(0x8A84A0);
    shImg->borderWidth = 3;
    text(fill(e, shutter, "Text", 6), "Rent your first office to raise the limit", 28,
         palette::cream);
    shutter->setActive(false);
    bank->kepenk = shutter;
    bank->Upgradeeff =
        effectText(e, panel, "Upgradeeff", "LIMIT RAISED!", 0, 0, 600, 60, palette::sky, 1.2f);
    return bank;
}

void buildPower(Engine& e, GameObject* body) {
    GameObject* strip =
        node(e, body, "OfisPower", 0.5f, 1, 0, -kBankH - kGap * 2 - kPowerH / 2, 1040, kPowerH);
    image(strip, Color::hex(0x231B47), Image::Shape::Rounded, 24)->raycast = false;
    auto* calc = strip->addComponent<OfisSaldiriGucuHesaplama>();
    GameObject* us = node(e, strip, "Power", 0, 0.5f, 30, 0, 420, 70);
    us->rect().pivot = {0, 0.5f};
    text(node(e, us, "Etiket", 0, 0.5f, 0, 0, 200, 70), "POWER", 32, palette::sky, HAlign::Left)
        ->bold = true;
    us->child(0)->rect().pivot = {0, 0.5f};
    GameObject* usNum = node(e, us, "Deger", 0, 0.5f, 150, 0, 260, 70);
    usNum->rect().pivot = {0, 0.5f};
    calc->_powerus = text(usNum, "0", 38, palette::cream, HAlign::Left);
    calc->_powerus->bold = true;
    GameObject* them = node(e, strip, "Target", 0, 0.5f, 470, 0, 420, 70);
    them->rect().pivot = {0, 0.5f};
    text(node(e, them, "Etiket", 0, 0.5f, 0, 0, 200, 70), "TARGET", 32, palette::coral,
         HAlign::Left)
        ->bold = true;
    them->child(0)->rect().pivot = {0, 0.5f};
    GameObject* themNum = node(e, them, "Deger", 0, 0.5f, 165, 0, 260, 70);
    themNum->rect().pivot = {0, 0.5f};
    calc->_powerdusman = text(themNum, "0", 38, palette::cream, HAlign::Left);
    calc->_powerdusman->bold = true;

    auto* infoBtn = button(e, strip, "InfoButton", "i", 1, 0.5f, -50, 0, 64, 64, palette::sky);
    infoBtn->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    auto* pb = infoBtn->gameObject().addComponent<PowerBalanceUi>();
    pb->_anim = infoBtn->gameObject().addComponent<Animator>();
    pb->_anim->setController(
        controller("InfoPulse", {{"Pulse", 1.2f, true, AnimEffect::Pulse, 0.08f, ""}}));
    infoBtn->bind("PowerBalanceUi.ButtonClick", [pb] { pb->ButtonClick(); });
    // The panel explains the numbers: they are counted afresh as it opens.
    infoBtn->bind("OfisSaldiriGucuHesaplama.CalculateTotalPower",
                  [calc] { calc->CalculateTotalPower(); });

    GameObject* alert =
        node(e, body, "PowerAlert", 0.5f, 1, 0, -kBankH - kGap * 3 - kPowerH - 40, 1000, 70);
    auto* aImg = image(alert, palette::coral.withAlpha(235), Image::Shape::Rounded, 20);
    aImg->raycast = false;
    text(fill(e, alert, "Text", 6), "Your company is weaker than the target power!", 30,
         palette::cream)
        ->bold = true;
    alert->setActive(false);
    auto* pa = strip->addComponent<OfisPowerAlert>();
    pa->_ofis = calc;
    pa->_PowerBalanceObj = alert;

    // The info panel explaining the balance.
    GameObject* panel = node(e, body, "PowerInfo", 0.5f, 0.5f, 0, 0, 900, 560);
    auto* pImg = image(panel, palette::panel, Image::Shape::Rounded, 30);
    pImg->border = palette::sky;
    pImg->borderWidth = 4;
    text(node(e, panel, "Baslik", 0.5f, 1, 0, -60, 800, 70), "POWER BALANCE", 44, palette::sky)
        ->bold = true;
    auto* body2 = text(node(e, panel, "Text", 0.5f, 0.5f, 0, -10, 800, 300),
                       "POWER is the strength of all your offices together, raised by your "
                       "shop and pearl bonuses. TARGET is the power your rivals show. While "
                       "your power is below the target, an alert warns you.",
                       32, palette::cream);
    body2->wrap = true;
    auto* close = button(e, panel, "Close", "OK", 0.5f, 0, 0, 70, 240, 90, palette::mint);
    close->gameObject().addComponent<ClosebuttonBaska>();
    panel->addComponent<BackTarget>()->closeButton = &close->gameObject();
    // The button hides its own parent: the panel.
    panel->setActive(false);
    pb->_info = panel;
}

// An empty chooser page for now: titled and closable; its list comes with the heroes.
GameObject* chooserPage(Engine& e, GameObject* body, const std::string& name,
                        const std::string& title, const char* closeAction, GameObject* background,
                        GameObject** closeOut) {
    GameObject* page = node(e, body, name, 0.5f, 0.5f, 0, 0, 940, 1000);
    auto* img = image(page, palette::panel, Image::Shape::Rounded, 30);
    img->border = palette::gold;
    img->borderWidth = 4;
    text(node(e, page, "Baslik", 0.5f, 1, 0, -60, 700, 80), title, 48, palette::gold)->bold = true;
    GameObject* list = node(e, page, "icerik", 0.5f, 0.5f, 0, -40, 860, 800);
    image(list, Color::hex(0x1E1840), Image::Shape::Rounded, 20)->raycast = false;
    auto* close = button(e, page, "Close", "X", 1, 1, -60, -60, 80, 80, palette::coral);
    close->gameObject().addComponent<ClosebuttonBaska>();
    close->bind(closeAction, [background] {
        if (background) background->setActive(false);
    });
    *closeOut = &close->gameObject();
    page->addComponent<BackTarget>()->closeButton = *closeOut;
    page->setActive(false);
    return page;
}

// The office screen's own close button, made by the panel around the body.
GameObject* panelCloseButton(GameObject* body) {
    GameObject* panel = body->parent();
    if (!panel) return nullptr;
    for (auto& ch : panel->children()) {
        if (ch.get() == body) continue;
        if (ch->getComponent<CloseButton>() || ch->getComponent<ClosebuttonBaska>())
            return ch.get();
        for (auto& g : ch->children())
            if (g->getComponent<CloseButton>() || g->getComponent<ClosebuttonBaska>())
                return g.get();
    }
    return nullptr;
}

}  // namespace

void registerOfficeResources(Engine& e, const GameContent&) {
    e.registerResource("ofis/OfisOpened", [](Engine& en, GameObject* parent) {
        GameObject* o = en.createObject("OfisOpened", parent);
        o->rect().sizeDelta = {0, 0};
        o->addComponent<OfisKazancScript>();
        return o;
    });
}

void buildOfficeScreen(Engine& e, GameObject* body, const GameContent& content) {
    Engine::BuildScope scope(e);
    OfisBank* bank = buildBank(e, body);
    buildPower(e, body);

    // The scrolling row.
    const float top = kBankH + kPowerH + kGap * 4;
    GameObject* view = e.createObject("OfisSatiri", body);
    view->rect().stretch(0, 0, 0, top);
    image(view, Color(0, 0, 0, 0), Image::Shape::Rect);
    auto* scroll = view->addComponent<ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    const float rowH = std::max(860.0f, body->worldRect().h - top);
    GameObject* row = e.createObject("Ofisler", view);
    row->rect().anchor(0, 1);
    row->rect().pivot = {0, 1};
    row->rect().sizeDelta = {2 * kSlotW, rowH};
    scroll->content = row;
    auto* width = view->addComponent<OfisRectTransform>();
    width->_rect = row;

    // Background, chooser pages and pointers sit above the row (made after it).
    GameObject* start = e.createObject("IlkRehber", row);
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
    sh.heroPage = chooserPage(e, body, "HeroSecSayfasi", "CHOOSE A HERO", "HeroSelectContent.Close",
                              dim, &heroClose);
    sh.helperPage = chooserPage(e, body, "YardimciSecSayfasi", "CHOOSE A HELPER",
                                "YardimciCagir.Close", dim, &helperClose);
    sh.heroArea =
        controller("HeroArea", {{"Yorulma", 1.6f, true, AnimEffect::Shake, 0.05f, "Yorulma"},
                                {"Toplama", 0.5f, true, AnimEffect::Bounce, 0.08f, "Toplama"},
                                {"Baslangic", 0.8f, true, AnimEffect::Pulse, 0.03f, "Baslangic"},
                                {"Calisma", 1.0f, true, AnimEffect::Pulse, 0.015f, ""}});

    std::vector<OfisKiralaUpgrade*> offices;
    for (size_t i = 0; i < content.offices.offices.size(); ++i)
        offices.push_back(buildOffice(e, row, static_cast<int>(i) + 1, content.offices.offices[i],
                                      rowH, sh, bank));

    // First-buy hint on office 1's rent sign.
    if (!offices.empty()) {
        GameObject* buy = offices[0]->_satinalarea;
        GameObject* hint = node(e, buy, "IlkIpucu", 0.5f, 1, 0, -330, 420, 80);
        image(hint, palette::sky, Image::Shape::Rounded, 20)->raycast = false;
        text(fill(e, hint, "Text", 6), "Tap RENT to open your first office", 28, palette::ink)
            ->bold = true;
        hint->setActive(false);
        guideFirst->guidebir = hint;
        buy->addComponent<Button>()->bind("OfisGuideFirst.Clicktobuy",
                                          [guideFirst] { guideFirst->Clicktobuy(); });
    }

    // Locks: each covers its three offices, which stay hidden until it opens.
    std::vector<KilitliOfis*> locks;
    for (const LockEntry& l : content.offices.locks) {
        const float x = (l.ofisler.front() - 1) * kSlotW;
        GameObject* lo =
            node(e, row, "Kilit" + std::to_string(l.KilitNum), 0, 1, x, 0, 3 * kSlotW, rowH);
        lo->rect().pivot = {0, 1};
        auto* k = lo->addComponent<KilitliOfis>();
        k->KilitNum = l.KilitNum;
        k->Fiyat = l.Fiyat;
        k->yesilgem = l.renk == "green";
        k->mavigem = l.renk == "blue";
        k->morgem = l.renk == "purple";
        const Color gem = k->yesilgem ? kGreen : k->mavigem ? kBlue : kPurple;
        GameObject* plate = fill(e, lo, "Plaka", kGap);
        auto* pImg = image(plate, Color::hex(0x201A3C), Image::Shape::Rounded, 28);
        pImg->gradientTo = Color::hex(0x151129);
        pImg->border = gem;
        pImg->borderWidth = 5;
        // Lock, text and button within the first office width, where the row lets the
        // player scroll first.
        GameObject* icon = node(e, plate, "Kilit", 0, 1, kSlotW / 2 - kGap, -200, 180, 200);
        auto* body1 =
            image(node(e, icon, "Govde", 0.5f, 0, 0, 60, 180, 120), gem, Image::Shape::Rounded, 20);
        body1->raycast = false;
        auto* shackle = image(node(e, icon, "Halka", 0.5f, 1, 0, -45, 110, 110), Color(0, 0, 0, 0),
                              Image::Shape::Circle);
        shackle->border = gem;
        shackle->borderWidth = 16;
        shackle->raycast = false;
        GameObject* t1 = node(e, plate, "Baslik", 0, 1, kSlotW / 2 - kGap, -360, 440, 80);
        text(
            t1,
            "Offices " + std::to_string(l.ofisler.front()) + "-" + std::to_string(l.ofisler.back()),
            42, palette::cream)
            ->bold = true;
        GameObject* t2 = node(e, plate, "KacVar", 0, 1, kSlotW / 2 - kGap, -430, 440, 60);
        k->_kacvar = text(t2, "", 28, Color::hex(0xC8C0F0));
        const std::string colour = k->yesilgem ? "Green" : k->mavigem ? "Blue" : "Purple";
        auto* open = button(e, plate, "AcButton", "OPEN  " + std::to_string(l.Fiyat) + " " + colour,
                            0, 1, kSlotW / 2 - kGap, -540, 400, 110, gem);
        open->gameObject().findChild("Text")->getComponent<Text>()->fontSize = 38;
        open->bind("KilitliOfis.SatinAl", [k] { k->SatinAl(); });
        k->openButton = open;
        GameObject* boom = node(e, plate, "Patlama", 0, 1, kSlotW / 2 - kGap, -300, 300, 300);
        auto* boomPs = boom->addComponent<ParticleSystem>();
        boomPs->rateOverTime = 80;
        boomPs->lifetime = 1.0f;
        boomPs->speed = 360;
        boomPs->size = 22;
        boomPs->color = gem;
        boom->setActive(false);
        k->_patlama = boom;
        for (int n : l.ofisler)
            if (static_cast<size_t>(n) <= offices.size())
                offices[static_cast<size_t>(n) - 1]->gameObject().setActive(false);
        k->Cocuk1 = &offices[static_cast<size_t>(l.ofisler[0]) - 1]->gameObject();
        k->Cocuk2 = &offices[static_cast<size_t>(l.ofisler[1]) - 1]->gameObject();
        k->Cocuk3 = &offices[static_cast<size_t>(l.ofisler[2]) - 1]->gameObject();
        if (!locks.empty()) {
            locks.back()->SonrakiKilit = lo;
            lo->setActive(false);
        }
        locks.push_back(k);
    }

    // Guide pointers and the cover over office 1's upgrade button.
    auto* lim = body->addComponent<OfisBuyLimitter>();
    lim->_close = panelCloseButton(body);
    lim->_closeOfisKarakterAta = heroClose;
    lim->_closeOfisManagerAta = helperClose;
    if (!offices.empty()) {
        OfisKiralaUpgrade* first = offices[0];
        lim->_ofisbuytiklamaEli =
            pointer(e, &first->_SatinalBut->gameObject(), "BuyEli", 1, 1, -20, 0);
        lim->_ofisherotiklamaEli = pointer(e, first->_Hero->parent(), "HeroEli", 1, 1, 0, 0);
        lim->_ofisManagerAtaEli =
            pointer(e, first->_YardimciKafasi->parent(), "ManagerEli", 1, 1, 0, 0);
        GameObject* cover =
            node(e, &first->_UpgBut->gameObject(), "UpgFaker", 0.5f, 0.5f, 0, 0, 330, 130);
        image(cover, Color(20, 14, 44, 200), Image::Shape::Rounded, 24);
        cover->setActive(false);
        lim->_ofisupgbutonfaker = cover;
    }
    lim->_ofisheroatamatiklamaEli = pointer(e, sh.heroPage, "AtaEli", 0.5f, 0.5f, 0, 0);
    lim->_ofisheroatamamCikisEli = pointer(e, sh.heroPage, "CikisEli", 1, 1, -150, -60);
    lim->_ofisManagerBuyEli = pointer(e, sh.helperPage, "BuyEli", 0.5f, 0, 0, 120);
    lim->_ofisManagerAsignTiklamaEli = pointer(e, sh.helperPage, "AtaEli", 0.5f, 0.5f, 0, 0);
    lim->_ofisManagerCikisEli = pointer(e, sh.helperPage, "CikisEli", 1, 1, -150, -60);
    lim->_ofisParaToplaEli =
        pointer(e, &bank->_collectbtn->gameObject(), "ToplaEli", 0, 0.5f, -40, 0);
    lim->_closetiklatmaEli = pointer(e, body, "CloseEli", 1, 1, -70, 60);

    // The dimmed background draws above the row and the bank. The pages it opens set the
    // modal flag, which dims the whole canvas, so they sit on the canvas above that dim.
    dim->setAsLastSibling();
    GameObject* panel = body->parent();
    GameObject* layer = panel && panel->parent() ? panel->parent() : body;
    for (GameObject* page : {sh.heroPage, sh.helperPage, body->findChild("PowerInfo")}) {
        page->setParent(layer);
        page->setAsLastSibling();
    }
    lim->_closetiklatmaEli->setAsLastSibling();
}

}  // namespace qm
