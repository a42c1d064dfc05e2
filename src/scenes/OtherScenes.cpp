/*
 * Builds the side screens and the short waiting scenes, each on a top-level canvas of its own. A
 * side screen takes one accent colour and derives its background, borders, sparks and back button
 * from it, and may add a city map below its card. Its back button is handed to both GoLevel and
 * BackTarget, so the two ways of leaving rest on the same button. A waiting scene has no button;
 * the builder puts a script on the finished canvas, and that script does the work.
 */
#include "locale/MapUiLang.h"
#include "platform/ui/BackTarget.h"
#include "platform/ui/ParticleSystem.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"
#include "state/GoLevel.h"
#include "state/ResetAllGameScript.h"
#include "state/StartOver.h"

namespace qm {

namespace {
using namespace build;

// Keeps 35 percent of each channel and drops the fraction, so 255 becomes 89. The factor is below
// one, so the result fits a byte. The alpha of the input is not carried over.
Color darkBlend(Color c) {
    return Color(static_cast<uint8_t>(c.r * 0.35f), static_cast<uint8_t>(c.g * 0.35f),
                 static_cast<uint8_t>(c.b * 0.35f));
}

// The city map under a side scene's card: its title and the five places, named in the
// player's language when the map starts.
void buildCityMap(Engine& e, GameObject* canvas, Color accent) {
    // The map fits between card and back button. Measured from the bottom it covers 490 to 790,
    // while the card starts at 800 and the button ends at 375.
    GameObject* map = node(e, canvas, "CityMap", bottom.offset(0, 640).size(940, 300));
    auto* names = map->addComponent<MapUiLang>();
    // This label and the place labels are created empty; MapUiLang receives the pointers and
    // supplies the words.
    names->_map = label(e, map, "Title", "", top.offset(0, -32).size(900, 64),
                        TextStyle{44, accent, HAlign::Center, true});
    struct MapPlace {
        const char* name;
        float x, y;
        // A pointer to member lets each table row say which MapUiLang field gets its label. A new
        // place needs a field there as well as a row here.
        Text* MapUiLang::*label;
    };
    // Three tiles stand above two, the lower ones centred under the gaps. With 310 between centres
    // and a width of 290, neighbours are 20 apart.
    const MapPlace places[] = {{"Home", -310, 40, &MapUiLang::_home},
                               {"Shop", 0, 40, &MapUiLang::_shop},
                               {"Valley", 310, 40, &MapUiLang::_valley},
                               {"Invest", -155, -70, &MapUiLang::_invest},
                               {"Club", 155, -70, &MapUiLang::_club}};
    for (const MapPlace& p : places) {
        // Lowering each tile by 20 makes room for the title: the upper row then ends 68 above the
        // map's middle and the title starts at 86.
        GameObject* tile = node(e, map, p.name, center.offset(p.x, p.y - 20).size(290, 96));
        Image* ti = image(tile, palette::dusk, Image::Shape::Rounded, 30);
        ti->border = accent.withAlpha(180);
        ti->borderWidth = 3;
        ti->raycast = false;
        names->*p.label = label(e, tile, "Text", "", center.size(270, 90), TextStyle{36});
    }
}

// A titled screen of its own below the top bar, with a way back to the main scene.
void buildSideScene(Engine& e, const char* canvasName, const Caption& title, const Caption& line,
                    const char* icon, Color accent, bool cityMap = false) {
    // No parent is passed, so the canvas is a root object and has to be stretched to fill the
    // screen.
    GameObject* canvas = e.createObject(canvasName);
    canvas->rect().stretch();
    Image* bg = image(canvas, darkBlend(accent), Image::Shape::Rect);
    bg->gradientTo = palette::night;
    bg->raycast = false;

    GameObject* sparks = fill(e, canvas, "Sparks");
    auto* ps = sparks->addComponent<ParticleSystem>();
    ps->fromBottom = true;
    // A rate of 4 with a lifetime of 6 keeps about 24 sparks alive at once; raising either value
    // raises that number.
    ps->rateOverTime = 4;
    ps->lifetime = 6;
    ps->speed = 120;
    ps->color = accent.withAlpha(90);

    GameObject* card = node(e, canvas, "Card", bottom.offset(0, 1180).size(940, 760));
    Image* ci = image(card, palette::panel, Image::Shape::Rounded, 48);
    ci->border = accent.withAlpha(220);
    ci->borderWidth = 4;
    ci->raycast = false;
    GameObject* head = node(e, card, "Title", top.offset(0, -80).size(860, 120));
    Text* t = text(head, title, 76, accent);
    t->bold = true;
    t->outline = palette::ink;
    buildIcon(e, card, icon, center.offset(0, 60).size(260));
    GameObject* body = node(e, card, "Text", bottom.offset(0, 120).size(820, 180));
    text(body, line, 44, palette::cream);

    Button* back = button(e, canvas, "BackButton", tr("side.backToLab"),
                          bottom.offset(0, 300).size(640, 150), accent);
    Image* bi = back->gameObject().getComponent<Image>();
    // Half the height of 150, which makes the ends of the button fully round.
    bi->radius = 75;
    bi->border = palette::cream;
    bi->borderWidth = 4;
    back->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    // No action is bound to the button here. GoLevel gets the button and the name of the scene to
    // load, and that name must match the registered scene exactly.
    auto* go = back->gameObject().addComponent<GoLevel>();
    go->LevelName = "Sahne";
    go->_btn = back;
    if (cityMap) buildCityMap(e, canvas, accent);
    auto* bt = canvas->addComponent<BackTarget>();
    bt->kind = BackTarget::Kind::Screen;
    bt->closeButton = &back->gameObject();
}
// A plain screen with one line while a scene does its work and moves on by itself.
GameObject* buildWaitScene(Engine& e, const char* canvasName, const Caption& line) {
    // Offers no way out by hand, so the component added by the caller must be the one to leave the
    // scene.
    GameObject* canvas = e.createObject(canvasName);
    canvas->rect().stretch();
    Image* bg = image(canvas, palette::night, Image::Shape::Rect);
    bg->gradientTo = palette::nightDeep;
    buildIcon(e, canvas, "flask", center.offset(0, 140).size(260));
    GameObject* t = node(e, canvas, "Text", center.offset(0, -120).size(900, 140));
    Text* tt = text(t, line, 56, palette::cream);
    tt->bold = true;
    return canvas;
}
}  // namespace

void buildResetAllGameScene(Engine& e) {
    // The script goes on last, when the canvas and its line of text are already in place.
    GameObject* c = buildWaitScene(e, "ResetCanvas", tr("reset.running"));
    c->addComponent<ResetAllGameScript>();
}

void buildStartOverScene(Engine& e) {
    GameObject* c = buildWaitScene(e, "StartOverCanvas", tr("reset.running"));
    c->addComponent<StartOver>();
}

void buildCharacterRentScene(Engine& e) {
    // The last argument asks for the city map, which is off by default.
    buildSideScene(e, "CharacterRentCanvas", tr("side.heroRental"), tr("side.heroRentalLine"),
                   "hero", palette::coral, true);
}

void buildMinionShopScene(Engine& e) {
    buildSideScene(e, "MinionShopCanvas", tr("side.minionShop"), tr("side.minionShopLine"),
                   "minion", palette::yellow);
}

}  // namespace qm
