// The economy report's figures: the longest stretch without anything new, the first day's
// income parts, the income around the first reset decision, and the pace check that CI
// runs on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/EconomyReport.h"

namespace qm {
namespace {

// Takes active minutes and stores seconds, with wall time at three times active time: ev(2, ...)
// gives 360 s wall and 120 s active. Only fresh marks an event as something new.
BotEvent ev(double activeMin, const char* what, bool fresh) {
    return {activeMin * 60 * 3, activeMin * 60, what, "", fresh};
}

// Uses the same 3:1 clock as ev. Taps are fixed at 10 per second, so a test sets only the office
// and bonus parts, and the total income is office + bonus + 10.
BotSample at(double activeMin, int day, double office, double bonus) {
    BotSample s;
    s.wall = activeMin * 60 * 3;
    s.active = activeMin * 60;
    s.day = day;
    s.tapPerSec = 10;
    s.officeBasePerSec = office;
    s.officeBonusPerSec = bonus;
    return s;
}

// One play history with its expected gaps, all in active minutes. A stretch runs from the start or
// a fresh event to the next fresh event or the end.
struct GapCase {
    const char* name;
    std::vector<BotEvent> events;
    double endMin;  // active play of the last sample
    double gapMin;
    int longGaps;        // stretches over 15 minutes
    double longGapsMin;  // minutes in them
};

// In the eight-hour row the count stops at minute 480, so the longest stretch is 10 to 470, or 460
// minutes, and the event at 900 has no effect. In the row with several long stretches the gaps are
// 15, 16, 9, 20 and 10: only 16 and 20 exceed 15 minutes, giving two stretches and 36 minutes
// together.
TEST(EconomyReport, LongestStretchWithoutAnythingNew) {
    const std::vector<GapCase> cases = {
        {"between two fresh events", {ev(2, "a", true), ev(20, "b", true)}, 25, 18, 1, 18},
        {"events that bring nothing new do not end a stretch",
         {ev(2, "a", true), ev(10, "chest", false), ev(30, "b", true)},
         32,
         28,
         1,
         28},
        {"from the start to the first event", {ev(16, "a", true)}, 20, 16, 1, 16},
        {"the stretch after the last event counts to the end",
         {ev(1, "a", true), ev(5, "b", true)},
         40,
         35,
         1,
         35},
        {"only the first eight hours count",
         {ev(10, "a", true), ev(470, "b", true), ev(900, "c", true)},
         1000,
         460,
         1,
         460},
        {"nothing at all", {}, 30, 30, 1, 30},
        {"every long stretch is counted, a 15-minute one is not",
         {ev(15, "a", true), ev(31, "b", true), ev(40, "c", true), ev(60, "d", true)},
         70,
         20,
         2,
         36},
        {"no long stretch", {ev(10, "a", true), ev(20, "b", true)}, 30, 10, 0, 0},
    };
    for (const GapCase& c : cases) {
        BotResult r;
        r.events = c.events;
        // The single sample only marks where play ends, which closes the last stretch; its incomes
        // stay zero because gaps do not depend on them.
        r.samples.push_back(at(c.endMin, 0, 0, 0));
        const EconomySummary s = summarize(r);
        // The summary keeps seconds, the table minutes.
        EXPECT_NEAR(s.longestGapActive / 60, c.gapMin, 1e-9) << c.name;
        EXPECT_EQ(s.longGaps, c.longGaps) << c.name;
        EXPECT_NEAR(s.longGapsActive / 60, c.longGapsMin, 1e-9) << c.name;
    }
}

TEST(EconomyReport, FirstDayIncomeParts) {
    BotResult r;
    // Day 1: taps 10 + 10, offices 60 + 20, heroes and helpers 20 + 20: of 140 in all, and
    // a third of the offices' 120. Day 2 is left out.
    r.samples = {at(1, 0, 60, 20), at(2, 0, 20, 20), at(30, 1, 1000, 0)};
    const EconomySummary s = summarize(r);
    EXPECT_NEAR(s.day1TapLabShare, 20.0 / 140, 1e-12);
    EXPECT_NEAR(s.day1HeroShare, 40.0 / 140, 1e-12);
    EXPECT_NEAR(s.day1HeroOfficePart, 40.0 / 120, 1e-12);
}

TEST(EconomyReport, PaceCheckNamesEachMiss) {
    // A summary that passes every check. Each case spoils a copy of it in one field, so a miss can
    // come from that field alone. Fields not set here keep their defaults, which must pass too.
    EconomySummary good;
    good.firstOfficeActive = 60;
    good.firstHeroActive = 120;
    good.day1TapLabShare = 0.5;
    good.day1HeroOfficePart = 0.5;
    EXPECT_TRUE(checkPace(good).empty());
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(EconomySummary&);
        const char* says;
    };
    // The time limits for the guide, a stall and a gap are tried one second past 5, 5 and 15
    // minutes. A first hero time of -1 means never reached and has its own wording.
    const std::vector<Case> cases = {
        {"late office", [](EconomySummary& s) { s.firstOfficeActive = 6 * 60; }, "first office"},
        {"no hero", [](EconomySummary& s) { s.firstHeroActive = -1; }, "first hero: not reached"},
        {"late guide", [](EconomySummary& s) { s.guideDoneActive = 5 * 60 + 1; },
         "guided first play"},
        {"stall", [](EconomySummary& s) { s.longestStall = 5 * 60 + 1; }, "a stall"},
        {"gap", [](EconomySummary& s) { s.longestGapActive = 15 * 60 + 1; }, "nothing new"},
        {"taps", [](EconomySummary& s) { s.day1TapLabShare = 0.09; }, "taps and lab"},
        {"heroes", [](EconomySummary& s) { s.day1HeroOfficePart = kHeroOfficePartDay1 - 0.01; },
         "heroes and helpers"},
    };
    for (const Case& c : cases) {
        EconomySummary s = good;
        c.spoil(s);
        const auto miss = checkPace(s);
        // Exactly one miss shows that spoiling one figure does not trip another check, and it must
        // hold before miss[0] is read.
        ASSERT_EQ(miss.size(), 1u) << c.name;
        EXPECT_NE(miss[0].find(c.says), std::string::npos) << c.name << ": " << miss[0];
    }
}

TEST(EconomyReport, IncomeAroundTheResetDecision) {
    BotResult r;
    r.samples = {at(10, 0, 100, 0), at(20, 0, 200, 0), at(40, 1, 5000, 0)};
    // Replaces the wall times that at() derived, so that the decision falls exactly on the second
    // sample and one day later, 86400 s, exactly on the third. The expected incomes are then 200 +
    // 10 = 210 and 5000 + 10 = 5010 per second, the 10 being taps.
    r.samples[0].wall = 0;
    r.samples[1].wall = 1000;
    r.samples[2].wall = 1000 + 86400;
    r.resetDecisionWall = 1000;
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("qm-economy-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(writeEconomyReport(r, BotOptions{}, dir, false, &error)) << error;
    std::ifstream in(dir / "report.md");
    std::stringstream md;
    // The whole report is copied into memory, so the checks after the directory is removed still
    // have their text.
    md << in.rdbuf();
    std::filesystem::remove_all(dir);
    // Not done (no reset event): the figures still come from that moment.
    EXPECT_NE(md.str().find("(not done): income then $210/s; one day later $5010/s"),
              std::string::npos)
        << md.str();
}

}  // namespace
}  // namespace qm
