// The rewarded-video pieces of the top bar: the reward popup (child 0 of the bar), the
// reward button and the running-bonus timer (both in the counters' row).
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "rewards/RewardBonuses.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"

namespace qm {

using namespace build;

namespace {

// One reward picture of the popup: a large icon, a "10x" badge where it applies, a caption.
GameObject* picture(Engine& e, GameObject* popup, const char* name, const char* icon,
                    const char* badge, const Caption& caption, Color accent) {
    GameObject* p = node(e, popup, name, center.offset(0, 90).size(760, 520));
    Image* bg = drawn(p, palette::ink.withAlpha(200), Image::Shape::Rounded, 40);
    bg->border = accent.withAlpha(220);
    bg->borderWidth = 4;
    buildIcon(e, p, icon, center.offset(0, 60).size(260));
    if (*badge) {
        GameObject* b = node(e, p, "Badge", topRight.offset(-110, -80).size(170, 100));
        Image* bi = drawn(b, palette::coral, Image::Shape::Rounded, 50);
        bi->border = palette::cream;
        bi->borderWidth = 3;
        Text* bt = text(fill(e, b, "Text", 6), badge, 56, palette::cream);
        bt->bold = true;
        bt->outline = palette::ink;
    }
    Text* t = text(node(e, p, "Caption", bottom.offset(0, 70).size(720, 100)), caption, 48,
                   palette::cream);
    t->bold = true;
    p->setActive(false);
    return p;
}

}  // namespace

GameObject* buildRewardPopup(Engine& e, GameObject* top) {
    // A screen-sized dimming layer over the main view; the card is its child 0, which also
    // holds the two buttons, so the pictures (children 1 to 5) draw over the card.
    GameObject* popup = node(e, top, "RewardPopup", build::top.offset(0, -960).size(1080, 1920));
    image(popup, palette::ink.withAlpha(170), Image::Shape::Rect);  // takes the taps below it

    // Child 0: the card with the two buttons. The watch button shows child 0 until pressed,
    // then child 1.
    GameObject* buttons = node(e, popup, "Buttons", center.offset(0, -30).size(900, 1180));
    Image* bg = drawn(buttons, palette::panel, Image::Shape::Rounded, 44);
    bg->gradientTo = palette::night;
    bg->border = palette::gold.withAlpha(220);
    bg->borderWidth = 5;
    GameObject* watch = node(e, buttons, "Watch", bottom.offset(0, 330).size(640, 170));
    Image* wi = image(watch, palette::mint, Image::Shape::Rounded, 40);
    wi->gradientTo = palette::mintDim;
    wi->border = palette::cream;
    wi->borderWidth = 3;
    watch->addComponent<Button>();
    Text* wt = text(fill(e, watch, "Text", 10), tr("video.watch"), 56, palette::ink);
    wt->bold = true;
    GameObject* wait = fill(e, watch, "Wait", 10);
    text(wait, tr("video.pleaseWait"), 48, palette::ink)->bold = true;
    wait->setActive(false);
    GameObject* later = node(e, buttons, "MaybeLater", bottom.offset(0, 140).size(640, 150));
    Image* li = image(later, palette::dusk, Image::Shape::Rounded, 40);
    li->border = palette::cream.withAlpha(160);
    li->borderWidth = 3;
    later->addComponent<Button>();
    text(fill(e, later, "Text", 10), tr("video.later"), 48, palette::cream)->bold = true;

    // Children 1 to 5: the picture of each reward, in reward order.
    picture(e, popup, "OdulBox", "chest", "", tr("video.basicChest"), palette::gold);
    picture(e, popup, "OdulCristal", "crystal", "+10", tr("video.crystals"), palette::sky);
    picture(e, popup, "OdulClick10x", "tap", "10x", tr("video.tapCash"), palette::coral);
    picture(e, popup, "Odulidle10x", "income", "10x", tr("video.idleCash"), palette::mint);
    picture(e, popup, "OdulOfis10x", "office", "10x", tr("video.officeCash"), palette::periwinkle);

    GameObject* head = node(e, popup, "TitleBar", center.offset(0, 490).size(900, 140));
    Image* hb = drawn(head, palette::boost, Image::Shape::Rounded, 44);
    hb->gradientTo = palette::boostDeep;
    Text* tt = text(fill(e, head, "Title", 10), tr("video.title"), 64, palette::cream);
    tt->bold = true;
    tt->outline = palette::ink;
    text(node(e, popup, "Subtitle", center.offset(0, 360).size(820, 80)), tr("video.subtitle"), 44,
         palette::cream);
    popup->setActive(false);
    return popup;
}

// The offer's place at the left of the bar's second row (the running bonus shows there
// instead).
constexpr Place kRewardSlot =
    topLeft.offset(kRewardSlotX + kRewardSlotW / 2, kTopBarRow2).size(kRewardSlotW, kRewardSlotH);

GameObject* buildRewardButton(Engine& e, GameObject* hud) {
    // Inside the bar, where it covers no screen's buttons: the press area reaches a finger's
    // size over the level pill above and the counters below, neither of which takes presses.
    GameObject* o = node(e, hud, "RewardButton", kRewardSlot);
    Image* img = image(o, palette::video, Image::Shape::Rounded, 38);
    img->gradientTo = palette::videoDeep;
    img->border = palette::gold;
    img->borderWidth = 4;
    o->addComponent<Button>();
    o->hitPadding = {0, (144 - kRewardSlotH) / 2};
    GameObject* screen = node(e, o, "Screen", left.offset(38, 0).size(52, 44));
    drawn(screen, palette::cream, Image::Shape::Rounded, 10);
    Text* play = text(fill(e, screen, "Play"), "\u25B6", 36, palette::videoDeep);
    play->bold = true;
    Text* t = text(node(e, o, "Text", left.offset(165, 0).size(180, 52)), tr("video.free"), 36,
                   palette::cream);
    t->bold = true;
    t->outline = palette::ink;
    o->addComponent<Animator>()->setController(
        oneState("RewardPulse", AnimEffect::Pulse, 1.2f, 0.06f));
    o->setActive(false);
    return o;
}

GameObject* buildBonusTimer(Engine& e, GameObject* hud, RewardBonuses* bonuses) {
    GameObject* o = node(e, hud, "BonusTimer", kRewardSlot);
    Image* img = drawn(o, palette::ink.withAlpha(225), Image::Shape::Rounded, 36);
    img->border = palette::gold;
    img->borderWidth = 4;
    // Children 0 to 2: the icons of the tap, idle and office bonus.
    const char* icons[3] = {"tap", "income", "office"};
    const char* names[3] = {"TapIcon", "IdleIcon", "OfficeIcon"};
    for (int i = 0; i < 3; ++i) {
        GameObject* ic = buildIcon(e, o, icons[i], left.offset(30, 0).size(40));
        ic->setName(names[i]);
        ic->setActive(false);
    }
    // The condensed cut keeps "10x" and "00:60" at 18 px in the slot.
    label(e, o, "Times", "10x", left.offset(98, 0).size(76, 52),
          TextStyle{36, palette::gold, HAlign::Center, true, true});
    bonuses->_timer = label(e, o, "Timer", "00:60", left.offset(196, 0).size(112, 52),
                            TextStyle{36, palette::cream, HAlign::Center, true, true});
    bonuses->_bonustimer = o;
    o->setActive(false);
    return o;
}

}  // namespace qm
