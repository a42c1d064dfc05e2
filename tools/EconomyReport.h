#pragma once
// The economy bot's report: the timeline as CSV, the events, the milestones and stalls as
// Markdown, and the charts as PNG.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/EconomyBot.h"

namespace qm {

// Pace targets (docs/ECONOMY.md gives the reasons), in seconds of active play.
constexpr double kGuideTarget = 5 * 60;
constexpr double kFirstOfficeTarget = 5 * 60;
constexpr double kFirstHeroTarget = 30 * 60;
constexpr double kStallLimit = 5 * 60;
constexpr double kNewThingEvery = 15 * 60;
constexpr double kTapLabShareDay1 = 0.10;
// What placed heroes and helpers add to the offices' own income on the first day.
constexpr double kHeroOfficePartDay1 = 0.15;

// The figures the design targets are checked against.
struct EconomySummary {
    double longestGapActive = 0;    // active seconds without anything new
    int longGaps = 0;               // stretches without anything new longer than the target
    double longGapsActive = 0;      // active seconds in those stretches
    double longestStall = 0;        // active seconds
    double day1TapLabShare = 0;     // 0..1
    double day1HeroShare = 0;       // 0..1
    double day1HeroOfficePart = 0;  // 0..1 of the offices' income
    double firstResetWall = -1;     // seconds since the start; -1: none
    double firstOfficeActive = -1;
    double firstHeroActive = -1;
    double guideDoneActive = -1;  // -1: no guide in this build
};
EconomySummary summarize(const BotResult& r);

// The pace targets a short run can check; one line per miss, empty when all hold.
std::vector<std::string> checkPace(const EconomySummary& s);

bool writeEconomyReport(const BotResult& r, const BotOptions& o, const std::filesystem::path& dir,
                        bool charts, std::string* error);

}  // namespace qm
