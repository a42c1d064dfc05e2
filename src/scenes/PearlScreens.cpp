// The pearl screen (its four bonus cards, the reset box, the confirmation and the
// no-connection panel) and the pearl reset scene.
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "rewards/PearlBonusReset.h"
#include "rewards/PearlShop.h"
#include "rewards/PearlShopUi.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"

namespace qm {

using namespace build;

namespace {

// The screen's words are bold; a label takes the size, colour and alignment it needs.
TextStyle bold(float size, Color c, HAlign align = HAlign::Center) {
    return TextStyle{size, c, align, true};
}

// The screen's large buttons: a gradient to `to` inside a cream edge.
Button* bigButton(Engine& e, GameObject* parent, const char* name, const Caption& caption,
                  const Place& at, Color c, Color to) {
    // The button is made with a flat colour first, then its own Image is restyled, so `c` is where
    // the gradient starts.
    Button* b = button(e, parent, name, caption, at, c);
    Image* img = b->gameObject().getComponent<Image>();
    img->gradientTo = to;
    img->radius = 36;
    edged(img, palette::cream, 3);
    return b;
}

Text* captionOf(Button* b) {
    // Expects the "Text" child that button() makes and does not check for it.
    return b->gameObject().findChild("Text")->getComponent<Text>();
}

// "reputation" has no line of its own and gets the star, as does a kind that is not known here.
// The results are string literals, so the pointers stay valid.
const char* iconOf(const std::string& kind) {
    if (kind == "idle") return "income";
    if (kind == "tap") return "tap";
    if (kind == "powerup") return "bolt";
    return "star";
}

void card(Engine& e, GameObject* body, const PearlCard& c, size_t i) {
    // Cards are 210 high and 225 apart, which leaves 15 between them: index 0 sits at -425, 1 at
    // -650, 2 at -875 and 3 at -1100. The cast matters, because size_t is unsigned and the
    // subtraction would wrap round instead of going negative.
    const float y = -425 - 225 * static_cast<float>(i);
    GameObject* row = node(e, body, std::string("PearlCard") + std::to_string(i + 1),
                           top.offset(0, y).size(1020, 210));
    cardFrame(row, palette::pearl.withAlpha(160));
    auto* shop = row->addComponent<PearlShop>();
    // The kind is a single string, so at most one of these four flags is true. A kind that matches
    // none leaves them all false, although the card is still built.
    shop->idleearnings = c.kind == "idle";
    shop->clickearnings = c.kind == "tap";
    shop->poweruptimers = c.kind == "powerup";
    shop->reputationpuani = c.kind == "reputation";
    shop->birim = c.birim;
    shop->pearl = c.pearl;

    GameObject* disc = node(e, row, "IconDisc", left.offset(90, 0).size(140, 140));
    drawn(disc, palette::ink.withAlpha(200), Image::Shape::Circle)->border = palette::pearl;
    buildIcon(e, disc, iconOf(c.kind), 0, 0, 100, 0.5f, 0.5f);
    // The badge hangs on the disc's lower right corner and shows "0" until PearlShop writes to the
    // text it is given.
    GameObject* lv = node(e, disc, "Count", bottomRight.offset(-10, 10).size(64, 64));
    drawn(lv, palette::gold, Image::Shape::Circle);
    shop->_upgkac = text(fill(e, lv, "Text"), "0", 36, palette::ink);
    shop->_upgkac->bold = true;

    // Both lines start 175 from the card's left edge.
    shop->_yuzdekac = label(e, row, "Total", "", topLeft.offset(175 + 290, -62).size(580, 104),
                            bold(38, palette::cream, HAlign::Left));
    // Wraps onto two lines first; only larger text shrinks it a little to keep it in its box.
    shop->_birimkac = label(e, row, "Step", "", bottomLeft.offset(175 + 290, 40).size(580, 60),
                            bold(36, palette::mint, HAlign::Left));

    // The caption is empty because the price goes there: the button's own text is handed to
    // PearlShop below.
    Button* up = bigButton(e, row, "UpgradeButton", "", right.offset(-140, 0).size(250, 170),
                           palette::pearl, palette::pearlDeep);
    Text* price = captionOf(up);
    // The text box begins 90 from the left so that the price clears the pearl, whose icon is 70
    // wide around 55 and ends at 90.
    price->gameObject().rect().stretch(90, 10, 10, 10);
    price->fontSize = 40;
    shop->_incifiyat = price;
    buildIcon(e, &up->gameObject(), "pearl", 55, 0, 70, 0, 0.5f);
    shop->_upgbtn = up;
    // Each card binds its own PearlShop. The captured pointer belongs to the row that also holds
    // the button.
    up->bind("PearlShop.Upgrade", [shop] { shop->Upgrade(); });
}

// A panel over the whole pearl screen with a message; its buttons go in the body ("Box").
PanelShell overlay(Engine& e, GameObject* root, const char* name, const Caption& title,
                   const Caption& message, Color accent) {
    // Returns two objects for two uses: the root is what callers show and hide, the body is where
    // they hang their buttons. The message sits above the middle to leave the lower part of the
    // box free for those.
    PanelShell p;
    p.root = fill(e, root, name);
    image(p.root, palette::ink.withAlpha(200), Image::Shape::Rect);  // takes the taps below it
    p.body = node(e, p.root, "Box", center.offset(0, 40).size(920, 760));
    Image* bi = drawn(p.body, palette::panel, Image::Shape::Rounded, 44);
    bi->gradientTo = palette::night;
    edged(bi, accent, 5);
    label(e, p.body, "Title", title, top.offset(0, -90).size(860, 110), bold(60, accent))->outline =
        palette::ink;
    Text* m = label(e, p.body, "Message", message, center.offset(0, 60).size(820, 260),
                    TextStyle{42, palette::cream});
    m->wrap = true;
    // Starts hidden, so building the screen does not cover it.
    p.root->setActive(false);
    return p;
}

}  // namespace

void buildPearlShop(Engine& e, GameObject* root, GameObject* body, const GameContent& content) {
    // The logic sits on the root while the widgets below go into the body. Its pointers are filled
    // in step by step, so it is complete only when this function returns.
    auto* ui = root->addComponent<PearlShopUi>();

    ui->_aktifPearl = label(e, body, "PearlBalance", "", top.offset(0, -55).size(1000, 80),
                            bold(44, palette::pearlLight));

    // The reset box: pearls on offer, what a reset does, the reset button.
    GameObject* box = node(e, body, "ResetBox", top.offset(0, -205).size(1020, 200));
    edged(drawn(box, palette::ink.withAlpha(210), Image::Shape::Rounded, 30),
          palette::gold.withAlpha(200), 3);
    buildIcon(e, box, "pearl", 70, 30, 90, 0, 0.5f);
    ui->_furtherPearl =
        label(e, box, "Further", "+0", left.offset(70, -50).size(150, 70), bold(48, palette::gold));
    // The offset names the middle of the text, so 270 is half its width of 540 and the text starts
    // 160 from the left. Change the width and this half has to follow.
    ui->_resettexttoblue = label(e, box, "ResetText", "", left.offset(160 + 270, 0).size(540, 180),
                                 TextStyle{36, palette::cream, HAlign::Left});
    Button* reset =
        bigButton(e, box, "ResetButton", tr("pearl.reset"), right.offset(-150, 0).size(270, 160),
                  palette::gold, palette::goldWarm);
    captionOf(reset)->color = palette::ink;
    // This button goes through ResetArea. AmSure is bound to the Yes button of the confirmation
    // further down, which keeps the first tap apart from the final one.
    reset->bind("PearlShopUi.ResetArea", [ui] { ui->ResetArea(); });
    ui->restarbtn = reset;
    // The blue-diamond hint beside the reset button, pulsing when one is missing.
    GameObject* hint = node(e, box, "BlueDiamondHint", right.offset(-322, 40).size(70, 70));
    buildIcon(e, hint, "diamondBlue", 0, 0, 70, 0.5f, 0.5f);
    auto* pulse = hint->addComponent<Animator>();
    pulse->setController(oneState("DiamondHint", AnimEffect::Pulse, 0.6f, 0.25f));
    // The animator starts switched off, so the hint is still until PearlShopUi, which gets the
    // pointer, enables it.
    pulse->setEnabled(false);
    ui->_mavioz = pulse;

    // The number of cards comes from the content. Each further entry takes another 225 of height,
    // and nothing here scrolls or limits them.
    for (size_t i = 0; i < content.pearls.size(); ++i) card(e, body, content.pearls[i], i);

    // Over everything of the screen, the title bar included.
    PanelShell sure =
        overlay(e, root, "AreYouSure", tr("pearl.sureTitle"), tr("pearl.sureText"), palette::gold);
    // Yes and No sit 200 to either side of the middle and are 340 wide, which leaves 60 between
    // them.
    Button* yes =
        bigButton(e, sure.body, "Yes", tr("pearl.reset"), bottom.offset(-200, 130).size(340, 160),
                  palette::gold, palette::goldDark);
    captionOf(yes)->color = palette::ink;
    yes->bind("PearlShopUi.AmSure", [ui] { ui->AmSure(); });
    // The lambda needs a copy of this pointer. `sure` is a local that is gone when the function
    // returns, long before a tap can come.
    GameObject* sureRoot = sure.root;
    Button* no = bigButton(e, sure.body, "No", tr("common.cancel"),
                           bottom.offset(200, 130).size(340, 160), palette::dusk, palette::panel);
    // Cancelling just hides the box; it calls nothing on PearlShopUi, so no reset is set off.
    no->bind("PearlShopUi.Cancel", [sureRoot] { sureRoot->setActive(false); });
    ui->_Areusure = sure.root;

    // Same build as the confirmation but with a single button that closes it. Showing it is left
    // to PearlShopUi, which receives the root.
    PanelShell offline = overlay(e, root, "NeedConnection", tr("pearl.noConnection"),
                                 tr("pearl.connectText"), palette::coral);
    Button* ok = bigButton(e, offline.body, "Ok", tr("common.ok"),
                           bottom.offset(0, 130).size(340, 160), palette::coral, palette::red);
    GameObject* offlineRoot = offline.root;
    ok->bind("PearlShopUi.CloseConnection", [offlineRoot] { offlineRoot->setActive(false); });
    ui->needconnection = offline.root;
}

void buildPearlResetScene(Engine& e) {
    GameObject* canvas = e.createObject("PearlResetCanvas");
    canvas->rect().stretch();
    Image* bg = image(canvas, palette::panel, Image::Shape::Rect);
    bg->gradientTo = palette::night;
    // Runs the reset while the picture below is on screen. It is given no widgets, and the scene
    // has no button, so moving on is up to this component.
    canvas->addComponent<PearlBonusReset>();
    GameObject* shell = node(e, canvas, "Pearl", center.offset(0, 120).size(360, 360));
    drawn(shell, palette::pearl.withAlpha(60), Image::Shape::Circle);
    buildIcon(e, shell, "pearl", 0, 0, 300, 0.5f, 0.5f);
    // The animator sits on the disc and the pearl icon is its child, so the two pulse together.
    shell->addComponent<Animator>()->setController(
        oneState("PearlSpin", AnimEffect::Pulse, 1.2f, 0.08f));
    label(e, canvas, "Text", tr("pearl.turning"), center.offset(0, -180).size(960, 100),
          bold(52, palette::cream));
}

}  // namespace qm
