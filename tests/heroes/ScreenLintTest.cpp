// Every office and hero screen, panel, chooser and prompt, opened the way a player opens it,
// in each of the four languages, at the normal and the larger text size: the layout check
// finds nothing a phone player could not read or press. A new screen is one more row in the
// table; each screen is its own test.
#include <cstdlib>
#include <functional>
#include <iterator>
#include <tuple>

#include "HeroWorld.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "locale/Lang.h"
#include "locale/TableTexts.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm::test {
namespace {

using G = GameManager;

// Saved progress a screen needs before the boot.
enum class Progress {
    Fresh,      // a new player with cash
    Staffed,    // heroes 1-4 created, office 1 rented with hero 1 and a helper, bank full
    AllOffices  // every office rented and every lock open
};

// One row of the table below. The name becomes part of the test name and of the screenshot file
// name, so it must be unique and made of letters, digits and underscores.
struct ScreenCase {
    const char* name;
    Progress progress;
    // Opens the screen from the lab; false when a step could not be done.
    std::function<bool(class ScreenLint&)> open;
};

// Language (1-4), screen, and whether the texts are drawn larger.
using Param = std::tuple<int, size_t, bool>;

// The fixture re-exports the helpers of HeroWorld as public members because the openers in the
// table are plain lambdas outside the class and reach the game through a ScreenLint reference.
class ScreenLint : public HeroWorld, public ::testing::WithParamInterface<Param> {
public:
    // Measures the texts for both the layout check and the search for untranslated words. The test
    // stops early when it is not ready.
    SdlTextLayout metrics;
    using HeroWorld::CloseHeroList;
    using HeroWorld::Run;
    using HeroWorld::Tap;

    // Boots the game with the language and the progress a row asks for. Cash is set once more
    // after the boot, so the purchases the openers make are affordable whatever balance the boot
    // left.
    void Prepare(Progress p, int lang) {
        Boot([this, p, lang] {
            // Findings() reads this same key back to choose the table the shown words are compared
            // with.
            save().setInt("Dilimiz", lang);
            G::_Para = 1e15;
            Player::maviOz = Player::morOz = Player::yesilOz = 500;
            G::_Crystal = 500;
            // A fresh player has cash, gems and crystals but no hero, which is what the empty
            // chooser and the new hero list need.
            if (p == Progress::Fresh) return;
            // Each hero gets different numbers, so the cards show texts of different lengths: hero
            // 1 has level 2, speed 8, upgrade price 1000 and earnings 12, while hero 4 has level
            // 5, speed 17, price 16000 and earnings 96.
            for (int i = 1; i <= 4; ++i) {
                const std::string k = std::to_string(i);
                save().setInt("SatinAlinmisKarakter" + k, 1);
                save().setInt("UpgradeKacKarakter" + k, 1 + i);
                save().setInt("KarakterYaratilmis" + k, 1);
                save().setString("KarakterismiNum" + k, "Hero " + k);
                save().setInt("KarakterHiz" + k, 5 + 3 * i);
                storeDouble(save(), "CashUpgradeKarakter" + k, 1000.0 * i * i);
                storeDouble(save(), "AktifKazanciHeroNum" + k, 4.0 * i * (2 + i));
            }
            // The counters must agree with the four heroes written above, in memory and in the
            // save. Hero 5 is then the next one to create, and the openers below tap its card.
            G::YaratilanToplamKahraman = 4;
            G::YaratilanKarakterNo = 4;
            save().setInt("YaratilanToplamKarakter", 4);
            // This comes on top of the four heroes, so a player with all the offices has heroes as
            // well.
            if (p == Progress::AllOffices) {
                for (int n = 1; n <= 20; ++n)
                    save().setInt("OfisSatinAlindimiNum" + std::to_string(n), 1);
                for (int k = 1; k <= 5; ++k) save().setInt("KilitliOfis" + std::to_string(k), 1);
                save().setInt("AcilanToplamOfis", 20);
                G::AcilanToplamOfis = 20;
            }
        });
        G::_Para = 1e15;
    }
    // Office 1 rented, hero 1 and a hired helper placed (or left in the helper chooser).
    bool StaffOffice(bool chooseHelper = true) {
        // Each tap needs the panel opened by the one before it, so the runs between them give the
        // panels time to appear. The first failed tap ends the walk with false.
        if (!Tap("BottomButtons.Officess")) return false;
        Run(1);
        if (!Tap("OfisKiralaUpgrade.SatinAl", 1)) return false;
        Run(1.5);
        if (!Tap("OfisKiralaUpgrade.HeroSec", 1)) return false;
        Run(1.5);
        if (!Tap("HeroSelectUi.Choose", 1)) return false;
        Run(0.5);
        if (!Tap("OfisKiralaUpgrade.YardimciSec", 1)) return false;
        Run(1);
        // The results of these taps are not checked, as a hire may be refused. When a helper is to
        // be chosen, the Choose tap below fails if there is none in the list.
        for (int i = 0; i < 3; ++i) {
            Tap("YardimciCagir.YeniYardimciGonder");
            Run(0.3);
        }
        Run(0.5);
        // Returning here leaves the helper chooser open, which is the screen the helper_chooser
        // row looks at.
        if (!chooseHelper) return true;
        if (!Tap("YardimciSelectUi.Choose", 1)) return false;
        Run(2);
        return true;
    }
    bool OpenOffices() {
        if (!Tap("BottomButtons.Officess")) return false;
        Run(2);
        return true;
    }
    bool OpenHeroes() {
        if (!Tap("BottomButtons.RentHero")) return false;
        Run(1.5);
        return true;
    }
    // Moves a scroll view by an offset, not to a position. The rows pass 30000 to get to the end
    // of a list. A missing view gives false; one that is found must carry a ScrollView.
    bool ScrollTo(const std::string& view, float dx, float dy) {
        GameObject* o = Find(view);
        if (!o) return false;
        o->getComponent<ScrollView>()->scrollBy(dx, dy);
        // A few frames let the content settle in its new place before the check measures it.
        Frames(3);
        return true;
    }
    // Every finding in the whole frame: the bars and the lab room are part of what the
    // player sees on each of these screens.
    std::string Findings(float textScale) {
        Frames(2);
        LayoutCheckOptions o;
        // This must be the scale the display draws with, or the check would measure other text
        // than the player sees. The test passes one value to both.
        o.textScale = textScale;
        std::string s;
        // Each finding becomes a line of its own, so an empty string means nothing was found and a
        // failure prints the full list at once.
        for (const auto& f : LayoutCheck::run(e(), metrics, o)) s += "  " + f.describe() + "\n";
        // Every word shown comes from the player's table.
        auto lang = Lang::make(save().getInt("Dilimiz"));
        for (const auto& t : TableTexts::unknown(e(), metrics, *lang))
            s += "  untranslated " + t.object->path() + ": \"" + t.text + "\"\n";
        return s;
    }
};

// An opener chains its steps with &&, so the first step that fails stops the rest and the row
// reports that it could not open. Run is wrapped as (t.Run(2), true) because the comma discards
// its result and lets the chain go on. The index of a row is the second test parameter.
const ScreenCase kScreens[] = {
    {"office_first", Progress::Fresh, [](ScreenLint& t) { return t.OpenOffices(); }},
    {"office_rented", Progress::Fresh,
     [](ScreenLint& t) {
         // Only the renting is done here, so the office is shown without hero or helper.
         return t.OpenOffices() && t.Tap("OfisKiralaUpgrade.SatinAl", 1) && (t.Run(2), true);
     }},
    {"office_staffed", Progress::Staffed, [](ScreenLint& t) { return t.StaffOffice(); }},
    {"office_full_bank", Progress::Staffed,
     [](ScreenLint& t) { return t.StaffOffice() && (t.Run(400), true); }},
    {"office_lock", Progress::Fresh,
     [](ScreenLint& t) { return t.OpenOffices() && t.ScrollTo("OfisSatiri", 2600, 0); }},
    {"office_all", Progress::AllOffices, [](ScreenLint& t) { return t.OpenOffices(); }},
    {"office_all_end", Progress::AllOffices,
     [](ScreenLint& t) { return t.OpenOffices() && t.ScrollTo("OfisSatiri", 30000, 0); }},
    {"power_info", Progress::Fresh,
     [](ScreenLint& t) {
         return t.OpenOffices() && t.Tap("PowerBalanceUi.ButtonClick") && (t.Run(0.5), true);
     }},
    {"hero_chooser", Progress::Staffed,
     [](ScreenLint& t) {
         return t.OpenOffices() && t.Tap("OfisKiralaUpgrade.SatinAl", 1) && (t.Run(1.5), true) &&
                t.Tap("OfisKiralaUpgrade.HeroSec", 1) && (t.Run(1.5), true);
     }},
    {"hero_chooser_empty", Progress::Fresh,
     [](ScreenLint& t) {
         // The steps are those of hero_chooser; the fresh progress makes the difference, since
         // without created heroes the chooser has no card to offer.
         return t.OpenOffices() && t.Tap("OfisKiralaUpgrade.SatinAl", 1) && (t.Run(1.5), true) &&
                t.Tap("OfisKiralaUpgrade.HeroSec", 1) && (t.Run(1.5), true);
     }},
    {"helper_chooser", Progress::Staffed, [](ScreenLint& t) { return t.StaffOffice(false); }},
    {"hero_list", Progress::Staffed, [](ScreenLint& t) { return t.OpenHeroes(); }},
    {"hero_list_new", Progress::Fresh, [](ScreenLint& t) { return t.OpenHeroes(); }},
    {"hero_list_end", Progress::Staffed,
     [](ScreenLint& t) { return t.OpenHeroes() && t.ScrollTo("HeroScroll", 0, 30000); }},
    {"hero_creating", Progress::Staffed,
     [](ScreenLint& t) {
         // Heroes 1 to 4 exist already, so card 5 is the one that can start a creation.
         return t.OpenHeroes() && t.Tap("HeroRent.SatinAlThis", 5) && (t.Run(0.5), true);
     }},
    {"hero_dismiss_prompt", Progress::Staffed,
     [](ScreenLint& t) {
         // The dismiss button belongs to the hero whose creation was just started, so the purchase
         // has to come first.
         return t.OpenHeroes() && t.Tap("HeroRent.SatinAlThis", 5) && (t.Run(0.5), true) &&
                t.Tap("AreYouSure.KarakterKovOpenSure", 5) && (t.Run(0.5), true);
     }},
    {"epic_tab", Progress::Staffed,
     [](ScreenLint& t) {
         return t.OpenHeroes() && t.Tap("RentHeroTabs.EpicOpen") && (t.Run(0.5), true);
     }},
    {"epic_premium", Progress::Staffed,
     [](ScreenLint& t) {
         // An offset of 900 stops partway down the tab, while the capsule rows below go on to its
         // end.
         return t.OpenHeroes() && t.Tap("RentHeroTabs.EpicOpen") && (t.Run(0.5), true) &&
                t.ScrollTo("EpicScroll", 0, 900);
     }},
    {"capsules", Progress::Staffed,
     [](ScreenLint& t) {
         return t.OpenHeroes() && t.Tap("RentHeroTabs.EpicOpen") && (t.Run(0.5), true) &&
                t.ScrollTo("EpicScroll", 0, 30000);
     }},
    {"capsule_bought", Progress::Staffed,
     [](ScreenLint& t) {
         return t.OpenHeroes() && t.Tap("RentHeroTabs.EpicOpen") && (t.Run(0.5), true) &&
                t.ScrollTo("EpicScroll", 0, 30000) && t.Tap("DinlenmeyeKoy.SatinAl", 2) &&
                (t.Run(0.5), true);
     }},
    {"rest_chooser", Progress::Staffed,
     [](ScreenLint& t) {
         // The capsule has to be bought before its hero chooser can be opened, and it must be
         // scrolled into view before it can be tapped.
         return t.OpenHeroes() && t.Tap("RentHeroTabs.EpicOpen") && (t.Run(0.5), true) &&
                t.ScrollTo("EpicScroll", 0, 30000) && t.Tap("DinlenmeyeKoy.SatinAl", 2) &&
                (t.Run(0.5), true) && t.Tap("DinlenmeyeKoy.HeroEkraniAc", 2) && (t.Run(1), true);
     }},
    {"capsule_resting", Progress::Staffed,
     [](ScreenLint& t) {
         // Goes one step further than rest_chooser: a hero is sent to rest in capsule 2, and the
         // capsule is then shown occupied.
         return t.OpenHeroes() && t.Tap("RentHeroTabs.EpicOpen") && (t.Run(0.5), true) &&
                t.ScrollTo("EpicScroll", 0, 30000) && t.Tap("DinlenmeyeKoy.SatinAl", 2) &&
                (t.Run(0.5), true) && t.Tap("DinlenmeyeKoy.HeroEkraniAc", 2) && (t.Run(1), true) &&
                t.Tap("HeroDinlenmeUi.Dinlendir", 2) && (t.Run(1), true);
     }},
    {"lab_creating", Progress::Staffed,
     [](ScreenLint& t) {
         // This opener needs a loop, so it is written with statements and early returns in place
         // of one && chain.
         if (!t.OpenHeroes() || !t.Tap("HeroRent.SatinAlThis", 5)) return false;
         t.Run(0.5);
         if (!t.CloseHeroList()) return false;
         // Twenty taps move the creation forward, and the check then sees the lab with it under
         // way.
         for (int i = 0; i < 20; ++i) t.Tap("KahramanYaratmaEkrani.ClickYarat");
         t.Run(1);
         return true;
     }},
    {"lab_collect", Progress::Staffed,
     [](ScreenLint& t) {
         if (!t.OpenHeroes() || !t.Tap("HeroRent.SatinAlThis", 5)) return false;
         t.Run(0.5);
         if (!t.CloseHeroList()) return false;
         t.Tap("KahramanYaratmaEkrani.ClickYarat");
         // The static progress value is raised directly, in place of the many taps a creation
         // takes. The 3 s after it let the screen react.
         KahramanYaratmaEkrani::artici = 1e6f;
         t.Run(3);
         return true;
     }},
};

TEST_P(ScreenLint, OfficeAndHeroScreensAreClean) {
    // Without the font there are no text widths to compare, so the test ends before it boots a
    // game.
    ASSERT_TRUE(metrics.ready()) << "the game font is missing";
    const auto [lang, index, larger] = GetParam();
    const ScreenCase& c = kScreens[index];
    Prepare(c.progress, lang);
    // A fatal assertion inside a helper leaves only that helper, so the test has to ask for it and
    // stop here itself.
    if (HasFatalFailure()) return;
    const float textScale = larger ? 1.25f : 1.0f;
    // Set after the boot and before the screen is opened, so the panels are built and laid out at
    // the tested text size.
    e().display().textScale = textScale;
    ASSERT_TRUE(c.open(*this)) << c.name << ": could not open";
    const std::string found = Findings(textScale);
    EXPECT_EQ(found, "") << c.name << " in language " << lang << (larger ? ", larger text" : "");
    // Screenshots are written only when QM_SHOTS names a folder. Turkish with larger text gives
    // for the first row the file office_first_3_larger.png in it.
    if (const char* shots = std::getenv("QM_SHOTS")) {
        std::string why;
        const std::string path = std::string(shots) + "/" + c.name + "_" + std::to_string(lang) +
                                 (larger ? "_larger" : "") + ".png";
        EXPECT_TRUE(saveScreenshot(e(), path, 540, 960, &why)) << why;
    }
}

// Builds the readable test name from the parameter: (3, 0, true) becomes
// Turkish_office_first_larger. Languages count from 1 and the array from 0, hence the minus one.
std::string CaseName(const ::testing::TestParamInfo<Param>& info) {
    const char* langs[] = {"English", "Russian", "Turkish", "Spanish"};
    return std::string(langs[std::get<0>(info.param) - 1]) + "_" +
           kScreens[std::get<1>(info.param)].name + (std::get<2>(info.param) ? "_larger" : "");
}

// Range leaves out its end, so Range(1, 5) gives languages 1 to 4. With two text sizes each row
// makes 8 tests, and the 24 rows make 192.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenLint,
                         ::testing::Combine(::testing::Range(1, 5),
                                            ::testing::Range(size_t(0), std::size(kScreens)),
                                            ::testing::Bool()),
                         CaseName);

}  // namespace
}  // namespace qm::test
