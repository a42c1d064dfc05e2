// Time spent in any scene is play: the closed-time stamp keeps running outside the main
// scene, so a short absence after it is not paid as hours away.
#include <chrono>
#include <string>

#include "../app/TwoRuns.h"
#include "platform/store/Encoding.h"

namespace {

using qm::testrun::TwoRuns;

class PlayTime : public TwoRuns, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayTime, TenMinutesInASideSceneAreNotPaidAsTimeAway) {
    auto first = play(std::string("set key:isimyazildimi 1\nrun 6\nset key:SecondlyCash 50\n") +
                      "tap @BottomButtons." + GetParam() +
                      "\nrun 600\n"
                      "print scene\n"
                      "print clock\n"
                      "quit\n");
    ASSERT_EQ(first.rc, 0) << first.out;
    ASSERT_NE(printed(first.out, "scene"), "Sahne") << first.out;
    const auto quitAt = qm::decodeDateTime(printed(first.out, "clock"));
    ASSERT_TRUE(quitAt) << first.out;
    // Back 24 s later: at most the last minute's rest plus 24 s passed, below the 120 s that
    // an offline payout needs.
    const std::string back = qm::encodeDateTimeUtc(*quitAt + std::chrono::seconds(24));
    auto second = play(R"(set key:isimyazildimi 1
run 9
expect scene == Sahne
expect active:OfflineEarnings/CollectArea == false
)",
                       "--clock " + back);
    EXPECT_EQ(second.rc, 0) << second.out;
}

INSTANTIATE_TEST_SUITE_P(SideScenes, PlayTime, ::testing::Values("Map", "MinionShop"));

}  // namespace
