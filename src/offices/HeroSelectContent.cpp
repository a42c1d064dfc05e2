/*
 * Fills the hero chooser step by step: Count() fixes how many cards are due, update() adds one
 * about every 0.05 s, and once enough are there it swaps the loading sign for the close button.
 * AllHerodone then lets the cards in HeroSelectUi begin sorting themselves.
 */
#include "offices/HeroSelectContent.h"

#include "heroes/ListLayout.h"
#include "offices/ChooserClose.h"
#include "platform/engine/Engine.h"
#include "state/GameManager.h"

namespace qm {

namespace {
// The list's rows are 104 units of the old layout; our canvas is twice as fine.
constexpr float kUnit = 2;
}  // namespace

void HeroSelectContent::onEnable() {
    Haziriz = false;
    closeready = false;
    readytimer = 0;
    if (_loading) _loading->setActive(true);
    startRoutine(Count());
}

Routine HeroSelectContent::Count() {
    co_await wait(0.2);
    herobilgicocuk = GameManager::YaratilanToplamKahraman;
    Haziriz = true;
}

void HeroSelectContent::update(float dt) {
    timer += dt;
    timerfornone += dt;
    if (Haziriz && herocontentcocuk >= herobilgicocuk && !closeready) {
        readytimer += dt;
        if (readytimer > 0.1f) {
            if (_closebtn) _closebtn->setActive(true);
            closeready = true;
            if (_loading) _loading->setActive(false);
            AllHerodone = 1;
        }
    }
    if (!checknone && timerfornone > 0.4f) {
        checknone = true;
        if (Haziriz && herobilgicocuk == 0) {
            None = engine().instantiate("ofis/HeroUiYok", &gameObject());
            if (None) None->rect().localScale = {0.95f, 0.95f};
        }
    }
    if (timer > 0.05f) {
        timer = 0;
        GameObject& list = gameObject();
        const int children = static_cast<int>(list.childCount());
        // The spacer at the top and the no-heroes card are not hero cards. With the spacer and
        // three heroes there are 4 children: 3 cards counted, and a height of (4 * 104 - 84) * 2 =
        // 664.
        herocontentcocuk = children - 1 - (None ? 1 : 0);
        list.rect().sizeDelta.y = static_cast<float>(children * 104 - 84) * kUnit;
        if (Haziriz && herocontentcocuk < herobilgicocuk) {
            if (GameObject* card = engine().instantiate("ofis/HeroUi", &list)) {
                card->rect().localScale = {0.95f, 0.95f};
                card->rect().anchoredPosition = {0, 0};
            }
        }
        // Called at each step, even after the last card, because HeroSelectUi::Sort changes the
        // child order later.
        stackChildren(list, 104 * kUnit, 10);
    }
}

void HeroSelectContent::Close() {
    if (_background) _background->setActive(false);
    // The page is the list's third ancestor (page, panel, scroll view, list).
    closeChooserPage(engine(), gameObject().ancestor(3));
    // The pointer is cleared so that update() stops subtracting a card that is gone.
    if (None) {
        engine().destroy(None);
        None = nullptr;
    }
}

}  // namespace qm
