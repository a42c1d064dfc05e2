/*
 * Fills the rest capsules' hero list step by step until it holds one item for each created hero.
 * onEnable hides the close button and starts Count, which takes the wanted number after 0.2
 * seconds and raises Haziriz. update then adds one item per pass, and once the counts match it
 * swaps the loading sign for the close button.
 */
#include "heroes/HeroSelectDinlenme.h"

#include "heroes/ListLayout.h"
#include "platform/engine/Engine.h"
#include "state/GameManager.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {
// Rows are 100 units of the old layout; our canvas is twice as fine.
constexpr float kUnit = 2;
}  // namespace

void HeroSelectDinlenme::onEnable() {
    // Counted at every opening: heroes created since the last one join the list.
    Haziriz = false;
    closeready = false;
    if (_loading) _loading->setActive(true);
    if (_closebtn) _closebtn->setActive(false);
    startRoutine(Count());
}

Routine HeroSelectDinlenme::Count() {
    co_await wait(0.2);
    herobilgicocuk = GameManager::YaratilanToplamKahraman;
    Haziriz = true;
}

void HeroSelectDinlenme::update(float dt) {
    timer += dt;
    if (Haziriz && !closeready && herocontentcocuk >= herobilgicocuk) {
        if (_closebtn) _closebtn->setActive(true);
        if (_loading) _loading->setActive(false);
        closeready = true;
    }
    if (timer > 0.1f && _rect) {
        const int children = static_cast<int>(_rect->childCount());
        // One child of the content is not a hero item, so it is left out of both the count and the
        // height: 4 children mean 3 items and a height of 300 * 2 = 600.
        herocontentcocuk = children - 1;
        _rect->rect().sizeDelta = {_rect->rect().sizeDelta.x,
                                   static_cast<float>(children * 100 - 100) * kUnit};
        if (Haziriz && herocontentcocuk < herobilgicocuk) {
            _HeroUi = engine().instantiate("ofis/HeroUiDinlenme", _rect);
            if (_HeroUi) {
                _HeroUi->rect().localScale = {1, 1};
                _HeroUi->rect().anchoredPosition = {0, 0};
            }
            stackChildren(*_rect, 100 * kUnit, 10);
            // Spaces the additions more than 0.1 seconds apart; the next pass also counts the new
            // item and corrects the height.
            timer = 0;
        } else if (!Haziriz || herocontentcocuk < herobilgicocuk) {
            timer = 0;
        }
    }
}

void HeroSelectDinlenme::Close() {
    if (_background) _background->setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
