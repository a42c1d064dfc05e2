// Every part a card component looks up by name exists where it looks, in the scene the game
// builds and in the card resources the choosers make at run time: a renamed or moved part
// fails here, not as a silent null on a player's screen.
#include <functional>
#include <string>

#include "HeroWorld.h"
#include "heroes/HeroRent.h"
#include "offices/HeroSelectUi.h"
#include "offices/OfisBuyLoadingEff.h"
#include "offices/YardimciSelectUi.h"
#include "platform/ui/ScrollView.h"

namespace qm::test {
namespace {

class CardParts : public HeroWorld {
protected:
    template <size_t N>
    void ExpectParts(const char* what, GameObject& card, const char* const (&parts)[N]) {
        for (const char* p : parts)
            EXPECT_NE(card.findPath(p), nullptr) << what << " " << card.path() << " lacks " << p;
    }
};

TEST_F(CardParts, EveryLookedUpPartExists) {
    Boot();
    // The hero list's cards, with their scroll view's visibility area.
    int heroCards = 0;
    e().forEach([&](GameObject& o) {
        if (!o.getComponent<HeroRent>()) return;
        ++heroCards;
        ExpectParts("hero card", o, HeroRent::kParts);
        GameObject* scroll = o.parent() ? o.parent()->parent() : nullptr;
        ASSERT_NE(scroll, nullptr);
        EXPECT_NE(scroll->getComponent<ScrollView>(), nullptr);
        EXPECT_NE(scroll->findChild(HeroRent::kViewport), nullptr);
    });
    EXPECT_GT(heroCards, 0);
    // Each office's rent cover.
    int covers = 0;
    e().forEach([&](GameObject& o) {
        if (!o.getComponent<OfisBuyLoadingEff>()) return;
        ++covers;
        EXPECT_NE(o.findChild(OfisBuyLoadingEff::kCover), nullptr) << o.path();
    });
    EXPECT_EQ(covers, 20);

    // The choosers' card resources, made as the choosers make them.
    GameObject* holder = e().createObject("Tutucu", e().find("SahneCanvas", false));
    struct Resource {
        const char* path;
        std::function<void(GameObject&)> check;
    };
    const Resource resources[] = {
        {"ofis/HeroUi",
         [&](GameObject& c) {
             ASSERT_NE(c.getComponent<HeroSelectUi>(), nullptr);
             ExpectParts("hero chooser card", c, HeroSelectUi::kParts);
         }},
        {"ofis/YardimciUi",
         [&](GameObject& c) {
             ASSERT_NE(c.getComponent<YardimciSelectUi>(), nullptr);
             ExpectParts("helper card", c, YardimciSelectUi::kParts);
         }},
    };
    for (const Resource& r : resources) {
        SCOPED_TRACE(r.path);
        GameObject* card = e().instantiate(r.path, holder);
        ASSERT_NE(card, nullptr);
        r.check(*card);
    }
}

}  // namespace
}  // namespace qm::test
