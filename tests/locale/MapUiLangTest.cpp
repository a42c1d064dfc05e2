// The city map's labels: the table of the player's language when the map starts, and a
// language chosen meanwhile shows on the next opening.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "tests/app/HostedRunner.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Plays the game from text scripts and checks what the map's labels show. A test builds a host for
// one device language with start, then passes script a run of commands ending in expect lines; a
// result of 0 means the script passed. The host, the runner and the output stream are shared by
// the fixture's methods, so start has to come before script. The runner is built on the host, so a
// test that starts again drops the runner first.
class MapUiLangTest : public HostedRunner<::testing::Test> {
protected:
    void start(const std::string& device) {
        GameOptions o = options(device);
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        runner = std::make_unique<Runner>(*host, out, 60);
    }
    int script(const std::string& s) {
        // Emptied before the run, so a failure message prints the output of the latest script
        // only.
        out.str("");
        return runner->runScript(s);
    }
};

// Builds one expect line per label, such as "expect text:CharacterRentCanvas/CityMap/Home/Text ==
// Home". The result ends in a newline, so more commands can be appended directly.
std::string expectMap(const char* home, const char* shop, const char* valley, const char* invest,
                      const char* club, const char* map) {
    const std::string at = "text:CharacterRentCanvas/CityMap/";
    return "expect " + at + "Home/Text == " + home + "\nexpect " + at + "Shop/Text == " + shop +
           "\nexpect " + at + "Valley/Text == " + valley + "\nexpect " + at +
           "Invest/Text == " + invest + "\nexpect " + at + "Club/Text == " + club + "\nexpect " +
           at + "Title == " + map + "\n";
}

const char* kOpenMap = "set key:isimyazildimi 1\nrun 6\ntap @BottomButtons.Map\nrun 2\n";

TEST_F(MapUiLangTest, ShowsThePlayersTable) {
    struct Case {
        const char* device;
        std::string expected;
    };
    // "de" has no table of its own and expects the Turkish texts.
    const Case cases[] = {
        {"en", expectMap("Home", "Shop", "Valley", "Invest", "Club", "City Map")},
        {"ru",
         expectMap("Главная", "Магазин", "долина", "Вкладывать деньги", "Клуб", "Карта города")},
        {"de", expectMap("Ev", "Market", "Vadi", "Yatırım", "Kulüp", "Şehir Haritası")},
        {"es", expectMap("Casa", "Tienda", "Valle", "Invertir", "Club", "Mapa de la Ciudad")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        runner.reset();
        host.reset();
        // The stored choice wins over the device, so a save left from the "en" case would keep the
        // later cases in English.
        fs::remove_all(dir);
        fs::create_directories(dir);
        start(c.device);
        EXPECT_EQ(script(kOpenMap + c.expected), 0) << out.str();
    }
}

// The choice the settings menu stores shows on the next opening of the map, and again after
// a restart.
TEST_F(MapUiLangTest, AChoiceMadeMeanwhileShowsOnTheNextOpening) {
    start("en");
    ASSERT_EQ(script(std::string(kOpenMap) +
                     expectMap("Home", "Shop", "Valley", "Invest", "Club", "City Map") +
                     "tap CharacterRentCanvas/BackButton\nrun 2\nexpect scene == Sahne\n"),
              0)
        << out.str();
    // Written while the game runs, without a restart: the labels checked above were English, so
    // the next opening must read the choice again.
    host->save().setInt("Dilimiz", 4);
    const std::string spanish =
        expectMap("Casa", "Tienda", "Valle", "Invertir", "Club", "Mapa de la Ciudad");
    EXPECT_EQ(script("tap @BottomButtons.Map\nrun 2\n" + spanish), 0) << out.str();
    runner.reset();
    host.reset();
    // The device still says "en", so Spanish can come only from the stored 4.
    start("en");
    EXPECT_EQ(script(kOpenMap + spanish), 0) << out.str();
}

}  // namespace
}  // namespace qm
