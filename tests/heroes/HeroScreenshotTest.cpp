// Pictures of the hero screens in their main states, written to $QM_SHOTS (or a temp folder)
// for looking at; the test checks that each one was drawn.
#include <cstdlib>

#include "HeroWorld.h"
#include "heroes/DinlenmeStat.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "platform/sdl/Screenshot.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm::test {
namespace {

using G = GameManager;

// Drives the game through a series of taps and takes a picture at each stop. The steps within a
// test build on each other, so moving or dropping one changes every later picture. Taps that later
// steps depend on are asserted, so a broken path stops the test instead of yielding pictures of
// the wrong screen.
class HeroShots : public HeroWorld {
protected:
    // Hides the fixture's text stream of the same name. The default folder lies inside the test's
    // data folder, which TearDown deletes, so QM_SHOTS must be set to keep the pictures.
    std::filesystem::path out() {
        const char* d = std::getenv("QM_SHOTS");
        std::filesystem::path p = d ? d : (dir / "shots");
        std::filesystem::create_directories(p);
        return p;
    }
    void Shot(const std::string& name) {
        const auto path = out() / (name + ".png");
        std::string error;
        // Asserted because file_size below throws when the file is missing. The size is the only
        // check on the picture; its content is not compared.
        ASSERT_TRUE(saveScreenshot(e(), path.string(), 540, 960, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
};

TEST_F(HeroShots, HeroScreensInTheirStates) {
    Boot([this] {
        // Each hero gets different numbers so the cards can be told apart. Hero 2, for example,
        // has level 3, speed 11, upgrade cost 4000 and earnings 4 x 2 x 4 = 32.
        for (int i = 1; i <= 3; ++i) {
            const std::string k = std::to_string(i);
            save().setInt("SatinAlinmisKarakter" + k, 1);
            save().setInt("UpgradeKacKarakter" + k, 1 + i);
            save().setInt("KarakterYaratilmis" + k, 1);
            save().setString("KarakterismiNum" + k, "Hero " + k);
            save().setInt("KarakterHiz" + k, 5 + 3 * i);
            storeDouble(save(), "CashUpgradeKarakter" + k, 1000.0 * i * i);
            storeDouble(save(), "AktifKazanciHeroNum" + k, 4.0 * i * (2 + i));
        }
        G::YaratilanToplamKahraman = 3;
        G::YaratilanKarakterNo = 3;
        G::_Para = 5e6;
        Player::maviOz = Player::morOz = Player::yesilOz = 120;
        G::_Crystal = 80;
        Player::GenelYaraticilik = 3;
    });
    // Created heroes 1-3, hero 4 open (silhouette), 5 on locked.
    ASSERT_TRUE(Tap("BottomButtons.RentHero"));
    Run(1.5);
    Shot("herolist_created_open_locked");
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 4));
    Run(0.5);
    Shot("herolist_under_creation");
    ASSERT_TRUE(Tap("RentHeroTabs.EpicOpen"));
    Run(0.5);
    Shot("epic_tab");
    // Scrolls the epic tab down to the capsules before they are bought and pictured.
    Find("EpicScroll")->getComponent<ScrollView>()->scrollBy(0, 1900);
    Frames(2);
    ASSERT_TRUE(Tap("DinlenmeyeKoy.SatinAl", 1));
    ASSERT_TRUE(Tap("DinlenmeyeKoy.SatinAl", 3));
    Frames(2);
    Shot("capsules");
    ASSERT_TRUE(Tap("DinlenmeyeKoy.HeroEkraniAc", 3));
    Run(1);
    Shot("capsule_selection");
    ASSERT_TRUE(Tap("HeroDinlenmeUi.Dinlendir", 2));
    Run(1);
    Shot("capsule_resting");
    // Choosing a hero must have closed the selection by itself, or it would cover the next steps.
    ASSERT_FALSE(Find("DinlenmeSecimi")->activeSelf());
    ASSERT_TRUE(Tap("RentHeroTabs.LegendOpen"));
    ASSERT_TRUE(CloseHeroList());
    // Only there to show a partly filled bar, so the results are ignored. At craft power 3, forty
    // taps add up to 120.
    for (int i = 0; i < 40; ++i) Tap("KahramanYaratmaEkrani.ClickYarat");
    Run(1);
    Shot("lab_creating");
    // Far above the target, so after 3 s the bar is full and the picture shows the lab ready to
    // collect.
    KahramanYaratmaEkrani::artici = 1e6f;
    Run(3);
    Shot("lab_collect");
}

TEST_F(HeroShots, OfficeChoosers) {
    Boot([this] {
        for (int i = 1; i <= 4; ++i) {
            const std::string k = std::to_string(i);
            save().setInt("KarakterYaratilmis" + k, 1);
            save().setString("KarakterismiNum" + k, "Hero " + k);
            storeDouble(save(), "AktifKazanciHeroNum" + k, 4.0 * i * 3);
        }
        // Only hero 3 gets these two keys, so the chooser is pictured with one hero whose office
        // record differs from the rest.
        save().setInt("HeroKullanilmiyor3", 1);
        save().setInt("HeroOfisi3", 2);
        G::YaratilanToplamKahraman = 4;
        save().setInt("YaratilanToplamKarakter", 4);
    });
    // Set once the main scene is running, to pay for the office and the helpers below.
    G::_Para = 1e12;
    ASSERT_TRUE(Tap("BottomButtons.Officess"));
    Run(1);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.SatinAl", 1));
    Run(1.5);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.HeroSec", 1));
    Run(1.5);
    Shot("hero_chooser");
    ASSERT_TRUE(Tap("HeroSelectUi.Choose", 1));
    Run(0.5);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciSec", 1));
    Run(1);
    // Up to three helpers are called, and a tap that does not land is ignored. At least one must
    // arrive, since choosing the first helper below is asserted.
    for (int i = 0; i < 3; ++i) {
        Tap("YardimciCagir.YeniYardimciGonder");
        Run(0.3);
    }
    Run(0.5);
    Shot("helper_chooser");
    ASSERT_TRUE(Tap("YardimciSelectUi.Choose", 1));
    Run(1);
    Shot("office_staffed");
}

}  // namespace
}  // namespace qm::test
