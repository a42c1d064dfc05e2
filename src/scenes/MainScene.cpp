#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "state/AllPlayerSets.h"
#include "state/Experience.h"
#include "state/HackerChecker.h"

namespace qm {

void buildMainScene(Engine& e, const GameContent&, const Settings&) {
    using namespace build;
    GameObject* game = e.createObject("GameManager");
    game->addComponent<AllPlayerSets>();
    game->addComponent<Experience>();
    game->addComponent<HackerChecker>();

    GameObject* canvas = e.createObject("SahneCanvas");
    canvas->rect().stretch();
    auto* bg = image(canvas, Color::hex(0x2D4B73), Image::Shape::Rect);
    bg->gradientTo = palette::night;
    bg->raycast = false;
}

}  // namespace qm
