// References from one object to another that it does not own read nothing once the other is
// gone: a screen, prompt or chooser destroyed under a live component leaves its fields and
// the listeners that reach it empty, and pressing or running on touches no freed memory
// (the sanitizer build catches a dangling one).
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "heroes/HeroRent.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "offices/OfisKiralaUpgrade.h"
#include "platform/engine/Engine.h"
#include "rewards/RewardUiController.h"
#include "state/GameManager.h"
#include "ui/BottomButtons.h"

namespace qm {
namespace {

class CrossObjectRefs : public testui::MainSceneFixture {
public:
    using MainSceneFixture::e;
    using MainSceneFixture::press;
    using MainSceneFixture::run;
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        e().forEach([&](GameObject& o) {
            if (auto* c = o.getComponent<T>()) found.push_back(c);
        });
        return found;
    }
    // Presses every button bound to the action, shown or not.
    int pressAll(const std::string& action) {
        int n = 0;
        for (Button* b : all<Button>())
            for (auto& l : b->listeners())
                if (l.action == action) {
                    l.fn();
                    ++n;
                    break;
                }
        run(0.2);
        return n;
    }
};

TEST_F(CrossObjectRefs, ATargetDestroyedUnderItsUserReadsNothing) {
    struct Case {
        const char* name;
        const char* open;    // the screen that shows the users
        const char* target;  // what is destroyed
        const char* action;  // pressed afterwards on every user (nullptr: frames only)
        std::function<bool(CrossObjectRefs&)> emptied;
    };
    const Case cases[] = {
        {"hero cards and the dismissal prompt", "BottomButtons.RentHero", "IptalSorusu",
         "AreYouSure.KarakterKovOpenSure",
         [](CrossObjectRefs& t) {
             auto cards = t.all<HeroRent>();
             for (HeroRent* c : cards)
                 if (c->_areUsure) return false;
             return !cards.empty();
         }},
        {"offices and the hero chooser", "BottomButtons.Officess", "HeroSecSayfasi",
         "OfisKiralaUpgrade.HeroSec",
         [](CrossObjectRefs& t) {
             auto offices = t.all<OfisKiralaUpgrade>();
             for (OfisKiralaUpgrade* o : offices)
                 if (o->_HeroSecSayfasi) return false;
             return !offices.empty();
         }},
        {"the bottom bar and the office screen", "BottomButtons.Sahne", "OfficeScreen",
         "BottomButtons.Officess",
         [](CrossObjectRefs& t) {
             auto bars = t.all<BottomButtons>();
             return bars.size() == 1 && !bars[0]->_ofisler;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(press(c.open));
        run(1);
        GameObject* target = e().find(c.target, false);
        ASSERT_NE(target, nullptr);
        ASSERT_FALSE(c.emptied(*this)) << "the users must point at the target first";
        e().destroy(target);
        run(0.5);
        EXPECT_TRUE(c.emptied(*this));
        if (c.action) {
            EXPECT_GT(pressAll(c.action), 0);
        }
        run(0.5);
    }
}

// The lab's back key asks the quit prompt, a root of its own: with the prompt gone the key
// does nothing (the sanitizer build catches a call into the freed prompt).
TEST_F(CrossObjectRefs, TheLabsBackKeyWithItsPromptGoneDoesNothing) {
    GameObject* prompt = e().find("QuitPrompt", false);
    ASSERT_NE(prompt, nullptr);
    e().queueKey(27);
    run(0.2);
    ASSERT_TRUE(prompt->activeSelf()) << "the back key must open the prompt first";
    prompt->setActive(false);
    e().destroy(prompt);
    run(0.2);
    e().queueKey(27);
    run(0.2);
    EXPECT_EQ(e().find("QuitPrompt", false), nullptr);
    EXPECT_EQ(e().activeScene(), "Sahne");
}

// Objects a component made that go without it (an effect that ends on its own, a model
// whose area goes): the field that names them reads empty afterwards instead of dangling.
TEST_F(CrossObjectRefs, WhatAComponentMadeReadsEmptyOnceItGoes) {
    struct Case {
        const char* name;
        // Makes the reference (and, where the game does not end it on its own, destroys
        // its target); returns whether the field names something.
        std::function<std::function<bool()>(CrossObjectRefs&)> make;
        double seconds;  // how long the game runs afterwards
    };
    const Case cases[] = {
        {"the lab's cash rain ends by itself",
         [](CrossObjectRefs& t) -> std::function<bool()> {
             auto* gm = t.e().findComponent<GameManager>();
             if (!gm) return nullptr;
             gm->CreateEffect();
             return [gm] { return bool(gm->Effect); };
         },
         3},
        {"the gift's burst ends by itself",
         [](CrossObjectRefs& t) -> std::function<bool()> {
             auto* gift = t.e().findComponent<RewardUiController>();
             if (!gift) return nullptr;
             // The burst plays on the open gift panel.
             gift->gameObject().setActive(true);
             gift->Casher();
             return [gift] { return bool(gift->_CashEff); };
         },
         2},
        {"the hero model in the lab goes with its area",
         [](CrossObjectRefs& t) -> std::function<bool()> {
             GameManager::_Para = 1e9;
             if (!t.press("BottomButtons.RentHero")) return nullptr;
             t.run(1.5);
             if (!t.press("HeroRent.SatinAlThis") || !t.press("BottomButtons.Sahne"))
                 return nullptr;
             auto* k = t.e().findComponent<KahramanYaratmaEkrani>();
             if (!k || !k->_hero) return nullptr;
             t.e().destroy(k->KarakterArea.get());
             return [k] { return bool(k->_hero); };
         },
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<bool()> set = c.make(*this);
        ASSERT_TRUE(set) << "the case could not be set up";
        EXPECT_TRUE(set()) << "the field must name its target first";
        run(c.seconds);
        EXPECT_FALSE(set());
        ASSERT_TRUE(press("BottomButtons.Sahne"));
        run(0.5);
    }
}

}  // namespace
}  // namespace qm
