// A finger dragged up a list scrolls it, wherever on a row it starts: on the row's
// words or on its buy button (which then does not buy).
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"

namespace qm::testui {
namespace {

using ListDragTest = MainSceneFixture;

ScrollView* scrollAbove(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* sv = o->getComponent<ScrollView>()) return sv;
    return nullptr;
}

TEST_F(ListDragTest, DraggingFromARowsWordsOrItsButtonScrollsTheList) {
    struct Row {
        const char* open;
        const char* rowButton;
        bool fromWords;
    };
    const Row table[] = {
        {"BottomButtons.idleearners", "idleitemShop.Satinal", true},
        {"BottomButtons.idleearners", "idleitemShop.Satinal", false},
        {"BottomButtons.clickerearners", "ClickeritemShop.Satinal", true},
        {"BottomButtons.clickerearners", "ClickeritemShop.Satinal", false},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(std::string(r.open) + (r.fromWords ? " words" : " button"));
        ASSERT_TRUE(press(r.open));
        run(0.5);
        Button* b = buttonFor(r.rowButton);
        ASSERT_NE(b, nullptr);
        ScrollView* sv = scrollAbove(&b->gameObject());
        ASSERT_NE(sv, nullptr);
        sv->scrollBy(0, -1e6f);  // the list's top
        run(1.0 / 60);
        Rect br = b->gameObject().worldRect();
        // The words sit left of the button on the same row.
        Vec2 start = r.fromWords ? Vec2{br.x - 200, br.y + br.h / 2} : br.center();
        double cash = GameManager::_Para;
        e().queuePointer({Engine::PointerKind::Down, start});
        run(1.0 / 60);
        for (int i = 1; i <= 10; ++i)
            e().queuePointer({Engine::PointerKind::Move, {start.x, start.y + 20.0f * i}});
        run(1.0 / 60);
        e().queuePointer({Engine::PointerKind::Up, {start.x, start.y + 200}});
        run(1.0 / 60);
        EXPECT_GT(sv->offsetY(), 50.0f);
        EXPECT_EQ(GameManager::_Para, cash);
        ASSERT_TRUE(press("BottomButtons.Sahne"));
    }
}

}  // namespace
}  // namespace qm::testui
