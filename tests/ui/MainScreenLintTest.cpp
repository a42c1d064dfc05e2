// Every screen, panel, popup and confirmation of the lab, the shops, the rewards, the
// online and pearl screens and the start, story and side scenes, opened the way a player
// opens it, in each of the four languages: the layout check finds nothing on any of them.
// A new screen is one more line in the table.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/sdl/SdlTextLayout.h"
#include "tests/app/HostedRunner.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// One screen to lint. Rows fill the fields by position, so a row that needs only a late field must
// spell out those before it, as the row with its own settings does with true, false, then the
// list. New fields belong at the end with a default, or the existing rows shift.
struct ScreenCase {
    // Shown in failure messages and turned into part of the test's name by caseName, where each
    // character that is not a letter or digit becomes an underscore. Names must still differ after
    // that: "a b" and "a-b" would collide, and GoogleTest refuses duplicate names.
    const char* name;
    // Runner script that opens the screen from a fresh start (a named player unless the
    // script starts before the name is set).
    std::string script;
    // Copied into GameOptions before the host is created, so it holds for the whole script. The
    // two rows about a missing connection pass false.
    bool net = true;
    // A row that sets this runs once per language, in the EveryScreen suite; normalSized leaves it
    // out of the LargerText suite, which would only repeat it.
    bool largerText = false;             // the comfort setting: texts drawn 1.25 times larger
    // Added after largerText=1 when that is present. The ten-fold reward row passes
    // adVideoSeconds=5 and its script runs 5.2 before it taps Close; change the two numbers
    // together.
    std::vector<std::string> sets = {};  // more runner settings (--set name=value)
};

// Joins the copies with nothing between them, so the line must bring its own newline. A count of
// zero or less gives an empty string.
std::string times(int n, const std::string& line) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

// The top bar's counters at the widest numbers they show in full (below a million).
const std::string kWidestCounters =
    "set GameManager._Reputation 999985\nset GameManager._Crystal 999999\n"
    "set Player.yesilOz 999999\nset Player.maviOz 999999\nset Player.morOz 999999\n"
    "set GameManager._Para 999999\nset GameManager._Level 999\nrun 1\n"
    "expect text:TopCanvas/Hud/Reputation/Value == 999,999\n"
    "expect text:TopCanvas/Hud/Crystal/Value == 999999\n"
    "expect text:TopCanvas/Hud/PurpleDiamond/Value == 999999\n"
    "expect text:TopCanvas/Hud/Cash/Value == 999,999\n"
    "expect text:TopCanvas/Hud/Level/Value has 999\n";

// Script lines that buy and use five power-ups, to be appended to a script that already stands in
// the lab. They set the crystals to 500, so kWidestCounters has to come after them: the other way
// round its 999999 would be overwritten and the counter would not be at its widest.
std::string allPowerUps() {
    std::string s = "set GameManager._Crystal 500\ntap @BottomButtons.pusitems\n";
    // The index in the brackets is counted from 1, as in the market and skill rows: the first
    // round taps SatinAl[1] and UsePower[1], the last SatinAl[5] and UsePower[5].
    for (int i = 1; i <= 5; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        // Buying comes before using within each round, since a fresh player has to get the
        // power-up first.
        s += "tap @PowerUpStore.SatinAl" + n + "\ntap @PowerUpStore.UsePower" + n + "\n";
    }
    // One back for the one panel opened above. In the quit prompt row a back pressed in the plain
    // lab brings up QuitPrompt, so a second one here could leave that on the screen to be linted.
    return s + "back\n";
}

// The one table behind the suites, the test names and the test body. A test carries a row's
// position and not the row, so each caller must see the same rows in the same order; the constant
// reference keeps them from changing it.
const std::vector<ScreenCase>& screens() {
    // Built once, on the first call. Every script must end in a newline, because the test appends
    // its own commands straight after it. All rows but the first three set isimyazildimi before
    // any time passes, which lets them reach the lab; the start, story and name panel rows leave
    // it out to stay on the way there. Rows may be inserted anywhere, as tests are named after the
    // text and not the position.
    static const std::vector<ScreenCase> all = {
        {"start scene", "frames 2\n"},
        {"story", "run 6\nexpect scene == Story\n"},
        {"name panel",
         "run 6\ntap @StoryScene.Goahead\nrun 25\nexpect active:SetNameCanvas == true\n"},
        {"lab with the tap hint", "set key:isimyazildimi 1\nrun 6\n"},
        {"lab", "set key:isimyazildimi 1\nset key:TapGuideM2 1\nrun 6\n"},
        {"bottom bar scrolled to its end",
         "set key:isimyazildimi 1\nrun 6\n"
         "scroll BottomButtons/Scroll 4000 0\nrun 1\n"},
        {"quit prompt", "set key:isimyazildimi 1\nrun 6\nback\nexpect active:QuitPrompt == true\n"},
        {"offline payout",
         "set key:isimyazildimi 1\nrun 3\nset key:SecondlyCash 50\naway 36000\n"
         "run 4\nexpect active:OfflineEarnings/CollectArea == true\n"},
        {"idle shop", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.idleearners\nrun 1\n"},
        {"idle shop, every item bought",
         "set key:isimyazildimi 1\nrun 6\nset Player.GuideDone 1\nset GameManager._Para 1e15\n"
         "tap @BottomButtons.idleearners\n"
         "tap @idleitemShop.Satinal\nrun 0.5\ntap @idleitemShop.Satinal\nrun 0.5\n"
         "tap @idleitemShop.Satinal\nrun 0.5\ntap @idleitemShop.Satinal\nrun 0.5\n"
         "set GameManager._Para 0\nrun 0.5\n"},
        {"tap shop", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.clickerearners\nrun 1\n"},
        {"tap shop, every item bought",
         "set key:isimyazildimi 1\nrun 6\nset Player.GuideDone 1\nset GameManager._Para 1e15\n"
         "tap @BottomButtons.clickerearners\n"
         "tap @ClickeritemShop.Satinal\nrun 0.5\ntap @ClickeritemShop.Satinal\nrun 0.5\n"
         "tap @ClickeritemShop.Satinal\nrun 0.5\ntap @ClickeritemShop.Satinal\nrun 0.5\n"
         "set GameManager._Para 0\nrun 0.5\n"},
        {"power-ups", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.pusitems\nrun 1\n"},
        {"power-up running",
         "set key:isimyazildimi 1\nrun 6\nset GameManager._Crystal 100\n"
         "tap @BottomButtons.pusitems\ntap @PowerUpStore.SatinAl\n"
         "tap @PowerUpStore.UsePower\nrun 1\n"},
        {"chest shop", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.ShopOpen\nrun 1\n"},
        {"chest shop, affordable",
         "set key:isimyazildimi 1\nrun 6\nset GameManager._Crystal 500\n"
         "tap @BottomButtons.ShopOpen\nrun 1\n"},
        {"chest buttons on the lab",
         "set key:isimyazildimi 1\nrun 6\nset Player.normalKutu 2\n"
         "set Player.legendKutu 1\nrun 0.5\n"},
        {"basic chest",
         "set key:isimyazildimi 1\nrun 6\nset Player.normalKutu 1\n"
         "set key:BCboxNum 1\nrun 0.1\ntap @LeftAreaStas.OpenBasic\nrun 1\n"},
        {"basic chest opened",
         "set key:isimyazildimi 1\nrun 6\nset Player.normalKutu 1\n"
         "set key:BCboxNum 1\nrun 0.1\ntap @LeftAreaStas.OpenBasic\n"
         "tap @BasicChestOpening.OpenChest\nrun 5\n"},
        {"legend chest",
         "set key:isimyazildimi 1\nrun 6\nset Player.legendKutu 1\n"
         "set key:LCboxNum 1\nrun 0.1\ntap @LeftAreaStas.OpenLegend\nrun 1\n"},
        {"legend chest opened",
         "set key:isimyazildimi 1\nrun 6\nset Player.legendKutu 1\n"
         "set key:LCboxNum 1\nrun 0.1\ntap @LeftAreaStas.OpenLegend\n"
         "tap @LegendChestOpening.OpenChest\nrun 5\n"},
        {"missions", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.Gorevler\nrun 1\n"},
        {"daily gift",
         "set key:isimyazildimi 1\nrun 6\ntap @GiftBox.GrabDailyReward\n"
         "tap @RewardUiController.lamaclicker\nrun 1\n"},
        {"daily gift opened", "set key:isimyazildimi 1\nrun 6\ntap @GiftBox.GrabDailyReward\n" +
                                  times(34, "tap @RewardUiController.lamaclicker\n") + "run 1\n"},
        {"market skills", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\nrun 1\n"},
        {"market training",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\n"
         "tap @ShopTopMenuitem.OnClick[2]\nrun 1\n"},
        {"market rewards",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\n"
         "tap @ShopTopMenuitem.OnClick[3]\nrun 1\n"},
        {"market shops",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\n"
         "tap @ShopTopMenuitem.OnClick[4]\nrun 1\n"},
        {"skill",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\n"
         "tap @SkillListButton.Open[1]\nrun 1\nexpect active:SahneCanvas/SkillOpenUi == true\n"},
        {"diamond skill",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\n"
         "tap @SkillListButton.Open[3]\nrun 1\n"
         "expect active:SahneCanvas/SkillOpenKristal == true\n"},
        {"blueprint shop",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.BuyBluePrintPage\nrun 1\n"},
        {"sell items", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.SellitemPage\nrun 1\n"},
        {"leaderboard",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.LeaderBoardPage\nrun 3\n"},
        {"pearl shop", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.PearlShop\nrun 1\n"},
        {"pearl reset question",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.PearlShop\n"
         "tap @PearlShopUi.ResetArea\nrun 1\n"
         "expect active:SahneCanvas/PearlShop/AreYouSure == true\n"},
        {"pearl reset without a connection",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.PearlShop\ntap "
         "@PearlShopUi.ResetArea\n"
         "run 1\nexpect active:SahneCanvas/PearlShop/NeedConnection == true\n",
         false},
        {"leaderboard without a connection",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.LeaderBoardPage\nrun 3\n", false},
        {"pearl reset without a blue diamond",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.PearlShop\n"
         "tap @PearlShopUi.ResetArea\ntap @PearlShopUi.AmSure\nrun 1\n"},
        {"pearl reset scene",
         "set key:isimyazildimi 1\nrun 6\nset Player.maviOz 1\n"
         "set GameManager._Reputation 1400\ntap @BottomButtons.PearlShop\n"
         "tap @PearlShopUi.ResetArea\ntap @PearlShopUi.AmSure\nrun 0.5\n"},
        {"e-shop", "set key:isimyazildimi 1\nrun 6\ntap @TopCanvas.OpenShop\nrun 1\n"},
        {"cloud panel",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @MenuSettings.opencloud\nrun 1\n"},
        {"settings menu, no name yet",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\nrun 1\n"
         "expect active:NameBox/NoName == true\n"},
        {"settings menu with a name",
         "set key:isimyazildimi 1\nset key:PlayerName Ayla\nrun 6\ntap @BottomButtons.MenuBut\n"
         "run 1\nexpect text:NameBox/Isim == Ayla\nexpect active:NameBox/NoName == false\n"},
        {"settings menu scrolled to its end",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\nrun 1\n"
         "scroll Menu/Body/List 0 4000\nrun 1\n"},
        {"credits",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @MenuSettings.Creditsopen\nrun 1\n"},
        {"export panel",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @SaveFilesMenu.OpenExport\nrun 1\n"},
        {"export done",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @SaveFilesMenu.OpenExport\ntap @SaveFilesMenu.Export\nrun 1\n"},
        {"import panel",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @SaveFilesMenu.OpenExport\ntap @SaveFilesMenu.Export\n"
         "tap @SaveFilesMenu.Close\ntap @SaveFilesMenu.OpenImport\nrun 1\n"},
        {"import question",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @SaveFilesMenu.OpenExport\ntap @SaveFilesMenu.Export\n"
         "tap @SaveFilesMenu.Close\ntap @SaveFilesMenu.OpenImport\n"
         "tap @SaveFilesMenu.AskImport\nrun 1\n"
         "expect active:ImportConfirm == true\n"},
        {"reset question",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "scroll Menu/Body/List 0 4000\nrun 1\ntap ResetTile/Toggle\n"
         "tap @ResetGame.AreYouSure\nrun 1\n"
         "expect active:Menu/Body/AreYouSure == true\n"},
        {"pearl shop, larger text",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.PearlShop\nrun 1\n", true, true},
        {"rating prompt",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\n"
         "tap @MenuSettings.Feedback\nrun 1\nexpect active:FeedbackUi == true\n"},
        {"lab, larger text", "set key:isimyazildimi 1\nset key:TapGuideM2 1\nrun 6\n", true, true},
        {"settings menu, larger text",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MenuBut\nrun 1\n", true, true},
        {"idle shop, larger text",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.idleearners\nrun 1\n", true, true},
        {"offices, larger text",
         "set key:isimyazildimi 1\nrun 6\nset Player.GuideDone 1\ntap @BottomButtons.Officess\n"
         "run 1\n",
         true, true},
        {"hero list, larger text",
         "set key:isimyazildimi 1\nrun 6\nset Player.GuideDone 1\ntap @BottomButtons.RentHero\n"
         "run 1\n",
         true, true},
        {"chest shop, larger text",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.ShopOpen\nrun 1\n", true, true},
        {"market, larger text",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.itemShop\nrun 1\n", true, true},
        {"video offer",
         "set key:isimyazildimi 1\nrun 110\n"
         "expect active:TopCanvas/Hud/RewardButton == true\n"},
        {"video reward popup",
         "set key:isimyazildimi 1\nrun 110\nset VideoRewardManager.RewardNum 2\n"
         "tap @VideoRewardManager.OdulButonClick\nrun 1\n"},
        {"video playing",
         "set key:isimyazildimi 1\nrun 110\ntap @VideoRewardManager.OdulButonClick\n"
         "tap @VideoRewardManager.RewardShow\nrun 1\n"},
        {"top bar at its fullest", "set key:isimyazildimi 1\nrun 110\n" + allPowerUps() +
                                       kWidestCounters +
                                       "run 3\nexpect active:TopCanvas/Hud/RewardButton == true\n"
                                       "expect active:TopCanvas/Hud/PowerUpIdle == true\n"
                                       "expect active:TopCanvas/Hud/PowerUpLevel == true\n"},
        {"top bar with a ten-fold reward running",
         "set key:isimyazildimi 1\nrun 108\nset VideoRewardManager.RewardNum 3\n"
         "tap @VideoRewardManager.OdulButonClick\ntap @VideoRewardManager.RewardShow\n"
         "run 5.2\ntap @LocalAdClient.Close\n" +
             kWidestCounters + "expect active:TopCanvas/Hud/BonusTimer == true\n",
         true,
         false,
         {"adVideoSeconds=5"}},
        {"top bar, short-scale amounts at their widest",
         "set key:isimyazildimi 1\nrun 6\nset GameManager._Reputation 999999\n"
         "set GameManager._Para 9.8e98\nset GameManager._SecondlyCash 9.99999e95\nrun 1\n"
         "expect text:TopCanvas/Hud/Reputation/Value == 1 M\n"
         "expect text:TopCanvas/Hud/Cash/Value has GF\n"
         "expect text:TopCanvas/Hud/Cash/PerSecond has 999.999 \n"},
        {"hero rental scene", "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.Map\nrun 2\n"},
        {"minion shop scene",
         "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.MinionShop\nrun 2\n"},
    };
    return all;
}

// The order is fixed: a language's place plus one is the number the game must hold in Dilimiz, so
// en is 1, ru 2, tr 3 and es 4. A fifth language goes at the end, and the upper bound of both
// suites' language range has to grow with it.
const char* kLangs[4] = {"en", "ru", "tr", "es"};

// Language (1-4), screen, and whether the whole case runs with larger text.
using Param = std::tuple<int, size_t, bool>;
// Takes the options, host, runner and output stream from HostedRunner. GoogleTest makes a new
// fixture object for each parameter, so no case sees the output or the host of another.
class MainScreenLint : public HostedRunner<::testing::TestWithParam<Param>> {};

// Boots the game with the row's options, plays its script, then lints the screen the script ended
// on. It judges twice: by the script's return code and by the findings in the printed output. The
// parameter (2, 1, false) plays the story row in Russian at normal size.
TEST_P(MainScreenLint, FindsNothing) {
    // The language number counts from 1 and the row index from 0, hence the "choice - 1" wherever
    // kLangs is read.
    const auto [choice, index, larger] = GetParam();
    const ScreenCase& c = screens()[index];
    // The runner is given this object's address, so it has to live until the script has finished.
    SdlTextLayout metrics;
    // Without a loaded font there is nothing to measure texts with, so the case stops here instead
    // of reporting on a layout it cannot judge.
    ASSERT_TRUE(metrics.ready());
    GameOptions o = options(kLangs[choice - 1]);
    o.net = c.net;
    // Either the row or the suite can ask for larger text, and the single test adds the setting
    // once.
    if (c.largerText || larger) o.sets.push_back("largerText=1");
    o.sets.insert(o.sets.end(), c.sets.begin(), c.sets.end());
    std::string error;
    // The options must be complete by now, as the host is created from them. The assertion stops
    // the case on failure, because the next line dereferences the host.
    host = GameHost::create(o, &error);
    ASSERT_TRUE(host) << error;
    runner = std::make_unique<Runner>(*host, out, 60);
    // Has to come before runScript, whose last commands include the lint that needs the metrics.
    runner->setTextMetrics(&metrics);
    // The added lines act on whatever the script left on the screen. For Turkish they are "expect
    // key:Dilimiz == 3", "lint" and "untranslated". The first guards the case itself: a game that
    // came up in another language could lint clean and pass under the wrong name.
    const int rc = runner->runScript(c.script + "expect key:Dilimiz == " + std::to_string(choice) +
                                     "\nlint\nuntranslated\n");
    // A failed step inside the script, such as an expect that does not hold, has to show here,
    // with the full output to find it by. It does not stop the test, so the findings below are
    // still listed.
    EXPECT_EQ(rc, 0) << c.name << " in " << kLangs[choice - 1] << ":\n" << out.str();
    std::istringstream lines(out.str());
    std::string findings;
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. Output that merely mentions lint further along is skipped with the rest.
        if (line.rfind("lint: ", 0) != 0 && line.rfind("untranslated: ", 0) != 0) continue;
        // getline strips the newline, so it is put back to keep one finding per line in the
        // message.
        findings += line + "\n";
    }
    // Checked apart from the return code, so a printed finding fails the case even when the script
    // returns 0, and the message holds the findings without the rest of the output.
    EXPECT_EQ(findings, "") << c.name << " in " << kLangs[choice - 1];
}

// Builds the readable last part of the test's name, which GoogleTest limits to letters, digits and
// underscores. The parameter (3, 4, true) is Turkish, the lab row and larger text, and gives
// "tr_lab_larger".
std::string caseName(const ::testing::TestParamInfo<Param>& info) {
    std::string n = std::string(kLangs[std::get<0>(info.param) - 1]) + "_" +
                    screens()[std::get<1>(info.param)].name;
    // Marks the LargerText runs. Rows that ask for larger text themselves get no suffix; their own
    // name says it, as in "en_lab__larger_text".
    if (std::get<2>(info.param)) n += "_larger";
    // By reference, so the characters change in place. The cast matters because isalnum is
    // undefined for negative values, which a plain char can hold outside ASCII.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// The cases that do not already ask for larger text.
std::vector<size_t> normalSized() {
    // Holds positions in screens(), not copies of rows, so a value can serve directly as the index
    // in Param.
    std::vector<size_t> v;
    for (size_t i = 0; i < screens().size(); ++i)
        if (!screens()[i].largerText) v.push_back(i);
    return v;
}

// Range leaves out its end, so 1 to 5 yields languages 1 to 4 and the second range stops at the
// last row. Combine pairs each language with each row: a new row adds four tests here, and four
// more in LargerText unless it sets largerText itself.
INSTANTIATE_TEST_SUITE_P(EveryScreen, MainScreenLint,
                         ::testing::Combine(::testing::Range(1, 5),
                                            ::testing::Range(size_t(0), screens().size()),
                                            ::testing::Values(false)),
                         caseName);
// Every screen again with the larger-text setting, in every language.
INSTANTIATE_TEST_SUITE_P(LargerText, MainScreenLint,
                         ::testing::Combine(::testing::Range(1, 5),
                                            ::testing::ValuesIn(normalSized()),
                                            ::testing::Values(true)),
                         caseName);

}  // namespace
}  // namespace qm
