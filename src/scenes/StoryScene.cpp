/*
 * Builds the story scene: one card per entry in the game content, each with a picture made of
 * simple shapes, a title, a text and a row of progress dots. A single Animator serves as the clock
 * for the whole story, and both StoryCards and StoryScene hold it. Cards are stacked at the same
 * place with only the first one active, and StoryCards gets them in story order. The draw
 * functions put shapes into a card's art area, later shapes covering earlier ones.
 */
#include "ui/StoryScene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleSystem.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "ui/StoryCards.h"

namespace qm {

namespace {
using namespace build;

// A drawn shape placed from the centre of its parent.
GameObject* shape(Engine& e, GameObject* p, const char* name, const Place& at, Color c,
                  Image::Shape s = Image::Shape::Rounded, float r = 16) {
    GameObject* o = node(e, p, name, at);
    // Shapes are decoration, so they stay out of hit testing.
    image(o, c, s, r)->raycast = false;
    return o;
}

// Pictures of the story, composed of simple shapes.
void drawLab(Engine& e, GameObject* a) {
    shape(e, a, "Table", center.offset(0, -150).size(640, 40), palette::wood);
    shape(e, a, "Flask1", center.offset(-180, -40).size(160, 160), palette::mint,
          Image::Shape::Circle);
    // The neck runs from 25 to 115 and the flask reaches up to 40, so they overlap by 15 and no
    // gap shows.
    shape(e, a, "Neck1", center.offset(-180, 70).size(50, 90), palette::cream);
    shape(e, a, "Flask2", center.offset(40, -60).size(120, 120), palette::coral,
          Image::Shape::Circle);
    shape(e, a, "Neck2", center.offset(40, 30).size(40, 70), palette::cream);
    // A radius of 30 is half the width of 60, which gives the tube round ends.
    shape(e, a, "Tube", center.offset(220, -40).size(60, 180), palette::sky, Image::Shape::Rounded,
          30);
    // Bubbles rise in a zigzag: x switches between -195 and -165, while y goes 150, 200, 250, 300.
    for (int i = 0; i < 4; ++i)
        shape(e, a, "Bubble",
              center
                  .offset(-180.0f + 30.0f * static_cast<float>(i % 2) - 15,
                          150.0f + 50.0f * static_cast<float>(i))
                  .size(26, 26),
              palette::mint.withAlpha(150), Image::Shape::Circle);
}

void drawHeroes(Engine& e, GameObject* a) {
    // One colour per hero; the loop below counts to three, so both have to change together.
    const Color colors[] = {palette::coral, palette::sky, palette::gold};
    for (int i = 0; i < 3; ++i) {
        float x = -220.0f + 220.0f * static_cast<float>(i);
        // The cape goes first, behind the body. It is 150 wide against 110, so 20 units show on
        // either side.
        shape(e, a, "Cape", center.offset(x, -60).size(150, 200), colors[i].withAlpha(140),
              Image::Shape::Rounded, 40);
        shape(e, a, "Body", center.offset(x, -60).size(110, 180), colors[i], Image::Shape::Rounded,
              40);
        // The head's lower edge is at 30, exactly where the body ends.
        shape(e, a, "Head", center.offset(x, 80).size(100, 100), palette::cream,
              Image::Shape::Circle);
        shape(e, a, "Mask", center.offset(x, 90).size(90, 24), palette::ink, Image::Shape::Rounded,
              12);
    }
}

void drawOffices(Engine& e, GameObject* a) {
    const float heights[] = {260, 360, 300, 420};
    for (int i = 0; i < 4; ++i) {
        float x = -270.0f + 180.0f * static_cast<float>(i);
        float h = heights[i];
        // Adding half the height to -200 puts the towers on one ground line, whatever their
        // height: 260 gives a centre at -70, 420 one at 10.
        shape(e, a, "Tower", center.offset(x, -200 + h / 2).size(150, h), palette::indigo,
              Image::Shape::Rounded, 10);
        // One window per full 80 units of height, rounded down: the four towers get 3, 4, 3 and 5.
        // The remainder keeps the top window below the roof.
        for (int w = 0; w < static_cast<int>(h / 80); ++w)
            shape(e, a, "Window",
                  center.offset(x, -160 + 80.0f * static_cast<float>(w)).size(90, 36),
                  palette::gold.withAlpha(220), Image::Shape::Rounded, 6);
    }
    // Drawn last, so it lies in front of the tallest tower, which it partly covers.
    shape(e, a, "Coin", center.offset(220, 200).size(110, 110), palette::gold,
          Image::Shape::Circle);
}

void drawCity(Engine& e, GameObject* a) {
    shape(e, a, "Sun", center.offset(0, 60).size(300, 300), palette::gold.withAlpha(230),
          Image::Shape::Circle);
    for (int i = 0; i < 7; ++i) {
        float x = -300.0f + 100.0f * static_cast<float>(i);
        // The remainder gives an uneven skyline without a table: the heights run 120, 300, 240,
        // 180, 120, 300, 240.
        float h = 120.0f + 60.0f * static_cast<float>((i * 3) % 4);
        shape(e, a, "House", center.offset(x, -200 + h / 2).size(90, h), palette::ink,
              Image::Shape::Rounded, 6);
    }
}
}  // namespace

void buildStoryScene(Engine& e, const GameContent& content) {
    GameObject* canvas = e.createObject("StoryCanvas");
    canvas->rect().stretch();
    auto* bg = image(canvas, palette::dusk, Image::Shape::Rect);
    bg->gradientTo = palette::night;

    GameObject* stars = fill(e, canvas, "Stars");
    auto* ps = stars->addComponent<ParticleSystem>();
    ps->fromBottom = true;
    ps->rateOverTime = 4;
    ps->lifetime = 8;
    ps->speed = 90;
    ps->color = palette::cream.withAlpha(90);

    // One non-looping state; the cards follow its progress.
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Story";
    // Five seconds per card, so four cards make 20 seconds. An empty story counts as one card,
    // which keeps the state from having zero length.
    float seconds = 5.0f * static_cast<float>(std::max<size_t>(1, content.story.size()));
    controller->states.push_back({"Story", seconds, false, AnimEffect::None, 0, ""});
    auto* anim = canvas->addComponent<Animator>();
    anim->setController(controller);
    // The clock does not advance while the speed is 0, so the cards stay on the first one until
    // the speed is raised.
    anim->speed = 0;  // held for the first second

    // One controller is shared by the cards, but each card has an Animator of its own and so its
    // own progress.
    auto fadeIn = std::make_shared<AnimatorController>();
    fadeIn->name = "CardIn";
    fadeIn->states.push_back({"In", 0.6f, false, AnimEffect::FadeIn, 0, ""});

    auto* cards = canvas->addComponent<StoryCards>();
    cards->_anim = anim;
    int n = 0;
    for (const StoryCard& c : content.story) {
        // n becomes 1 for the first card and also numbers the translation keys below.
        GameObject* card =
            node(e, canvas, "Card" + std::to_string(++n), at(0.5f, 0.55f).size(900, 1300));
        auto* cimg = image(card, palette::panel, Image::Shape::Rounded, 48);
        cimg->border = palette::gold.withAlpha(160);
        cimg->borderWidth = 4;
        card->addComponent<Animator>()->setController(fadeIn);
        GameObject* art = node(e, card, "Art", top.offset(0, -400).size(800, 700));
        image(art, palette::night.withAlpha(200), Image::Shape::Rounded, 36)->raycast = false;
        // Unknown art names fall through to the city picture, so a new name in the content still
        // shows something.
        if (c.art == "lab")
            drawLab(e, art);
        else if (c.art == "heroes")
            drawHeroes(e, art);
        else if (c.art == "offices")
            drawOffices(e, art);
        else
            drawCity(e, art);
        GameObject* title = node(e, card, "Title", bottom.offset(0, 420).size(820, 110));
        // Keys go by position (story.title1, story.text1) and the content's own words are the
        // fallback. Reordering the cards in the content therefore requires reordering the
        // translations as well.
        auto* tt = text(title, trOr("story.title" + std::to_string(n), c.title), 68, palette::gold);
        tt->bold = true;
        GameObject* body = node(e, card, "Body", bottom.offset(0, 230).size(800, 240));
        text(body, trOr("story.text" + std::to_string(n), c.text), 44, palette::cream);
        GameObject* dots = node(e, card, "Dots", bottom.offset(0, 70).size(400, 30));
        for (size_t k = 0; k < content.story.size(); ++k) {
            // Centres the row of dots: four cards give -75, -25, 25 and 75. Up to eight dots fit
            // the 400 wide row. The subtraction of 1 cannot wrap, since this loop runs only when
            // there is a card.
            float x =
                (static_cast<float>(k) - static_cast<float>(content.story.size() - 1) / 2) * 50;
            GameObject* d = node(e, dots, "Dot", center.offset(x, 0).size(22));
            // k counts from 0 and n from 1, so the dot for this card is the one where k + 1 equals
            // n.
            image(d, static_cast<int>(k) + 1 == n ? palette::gold : palette::cream.withAlpha(80),
                  Image::Shape::Circle)
                ->raycast = false;
        }
        cards->cards.push_back(card);
        card->setActive(n == 1);
    }

    auto* story = canvas->addComponent<StoryScene>();
    story->_anim = anim;
    story->sahnemuzigi = AudioClip{"SahneMusic"};
    Button* skip = button(e, canvas, "Skip", tr("story.skip"), bottom.offset(0, 130).size(420, 150),
                          palette::redDeep);
    skip->bind("StoryScene.Goahead", [story] { story->Goahead(); });
}

}  // namespace qm
