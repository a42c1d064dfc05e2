// Every integer a started game keeps in its save, stored as -1, 0 and the int limit (a
// damaged or edited save): the game boots to the lab and every screen of the bottom bar and
// the top bar opens and closes, with no crash. The sanitizer build is where this counts:
// an index past a list or an overflowing sum stops it there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/store/Encoding.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

GameOptions optionsFor(const fs::path& dir) {
    GameOptions o;
    o.dataDir = dir;
    o.configDir = dir;
    o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
    o.net = false;
    return o;
}

// Opens each screen by its button, then leaves it the way a player would.
std::string everyScreen() {
    std::string s = "run 6.5\nexpect scene == Sahne\n";
    for (const char* a : {"Officess", "RentHero", "idleearners", "clickerearners", "itemShop",
                          "pusitems", "Gorevler", "PearlShop", "BuyBluePrintPage", "SellitemPage",
                          "LeaderBoardPage", "ShopOpen", "MenuBut"})
        s += std::string("tap @BottomButtons.") + a + "\nrun 0.6\nback\nrun 0.3\n";
    s += "tap @TopCanvas.OpenShop\nrun 0.6\nback\nrun 0.3\n";
    for (const char* a : {"Map", "MinionShop"})
        s += std::string("tap @BottomButtons.") + a + "\nrun 0.6\ntap @GoLevel.Click\nrun 0.6\n";
    return s + "expect scene == Sahne\n";
}

// A value and one of kShards parts of the keys, so each test stays short under the sanitizers.
constexpr size_t kShards = 4;
class LoadedValues : public ::testing::TestWithParam<std::tuple<int32_t, size_t>> {
protected:
    static inline fs::path base;
    static inline std::vector<std::string> intKeys;

    // One started game, named, past its first boot: the save every case starts from.
    static void SetUpTestSuite() {
        char t[] = "/tmp/qm-loaded-XXXXXX";
        base = fs::path(mkdtemp(t));
        std::string error;
        auto host = GameHost::create(optionsFor(base / "save"), &error);
        ASSERT_TRUE(host) << error;
        host->save().setInt("isimyazildimi", 1);
        for (int i = 0; i < 8 * 10; ++i) host->frame(0.1f);
        ASSERT_EQ(host->engine().activeScene(), "Sahne");
        for (const std::string& k : host->save().keys())
            if (host->save().typeOf(k) == SaveStore::Type::Int) intKeys.push_back(k);
    }
    static void TearDownTestSuite() { fs::remove_all(base); }
};

TEST_P(LoadedValues, EveryIntegerKeyAtThisValueBootsAndEveryScreenOpens) {
    const auto [value, shard] = GetParam();
    ASSERT_GT(intKeys.size(), 100u);
    const std::string script = everyScreen();
    for (size_t i = shard; i < intKeys.size(); i += kShards) {
        const std::string& key = intKeys[i];
        SCOPED_TRACE(key + " = " + std::to_string(value));
        const fs::path dir = base / "case";
        fs::remove_all(dir);
        fs::copy(base / "save", dir, fs::copy_options::recursive);
        std::string error;
        auto host = GameHost::create(optionsFor(dir), &error);
        ASSERT_TRUE(host) << error;
        host->save().setInt(key, value);
        std::ostringstream out;
        Runner runner(*host, out, 10);
        EXPECT_EQ(runner.runScript(script), 0) << out.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Save, LoadedValues,
                         ::testing::Combine(::testing::Values(-1, 0,
                                                              std::numeric_limits<int32_t>::max()),
                                            ::testing::Range(size_t(0), kShards)),
                         [](const auto& info) {
                             const int32_t v = std::get<0>(info.param);
                             return (v < 0    ? std::string("MinusOne")
                                     : v == 0 ? "Zero"
                                              : "IntLimit") +
                                    "_" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace qm
