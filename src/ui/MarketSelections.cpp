/*
 * Binds the four tab buttons to their pages and keeps one page shown at a time. The open page's
 * number goes into sayfa, which ShopTopMenuitem reads to tell whether its tab is still the
 * selected one.
 */
#include "ui/MarketSelections.h"

#include <string>

#include "locale/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace qm {

void MarketSelections::start() {
    sayfa = 1;
    void (MarketSelections::*handlers[4])() = {&MarketSelections::Menu1, &MarketSelections::Menu2,
                                               &MarketSelections::Menu3, &MarketSelections::Menu4};
    for (size_t i = 0; i < 4; ++i) {
        GameObject* tab = gameObject().child(i);
        Button* b = tab ? tab->getComponent<Button>() : nullptr;
        if (!b) continue;
        auto h = handlers[i];
        // h is captured by value because it changes on the next pass; child 0 gets Menu1, child 3
        // gets Menu4.
        b->bind("MarketSelections.Menu" + std::to_string(i + 1), [this, h] { (this->*h)(); });
    }
    // Opening page 1 here is not a click, so it stays silent.
    open(1, false);
}

void MarketSelections::open(int page, bool sound) {
    GameObject* pages[4] = {ShopPage1.get(), ShopPage2.get(), ShopPage3.get(), ShopPage4.get()};
    for (int i = 0; i < 4; ++i)
        if (pages[i]) pages[i]->setActive(i + 1 == page);
    sayfa = page;
    if (sound && SoundManager::instance) SoundManager::instance->RandomizeSfx({_click});
}

void MarketSelections::Menu1() {
    open(1, true);
}
void MarketSelections::Menu2() {
    open(2, true);
}
void MarketSelections::Menu3() {
    open(3, true);
}
void MarketSelections::Menu4() {
    open(4, true);
}

}  // namespace qm
