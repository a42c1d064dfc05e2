/*
 * Turns the result of one bot run into summary figures, a list of missed pace targets and files on
 * disk. summarize reduces the events, samples and stalls of a BotResult to an EconomySummary,
 * checkPace holds such a summary against the targets in the header, and writeEconomyReport calls
 * summarize itself for its pace section. The writer puts out timeline.csv, events.csv and
 * report.md, then the PNG charts if asked, into a directory that must already exist. Events are
 * found by the exact text of their what field, so a renamed event reads as not reached. Events and
 * samples are taken to be in time order.
 */
#include "tools/EconomyReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "tools/PngChart.h"

namespace qm {

namespace {

// f must hold exactly one conversion, and it must be one for a double. Text beyond 63 characters
// is cut, since snprintf keeps the last byte for the end mark.
std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// "day 2 09:14" from seconds since the start (the first session begins at 08:00).
std::string when(double wall) {
    // The eight hours are added first so that the day changes at midnight, not 24 hours after the
    // start. 4440 s becomes 33240, which is minute 554 of day index 0: "day 1 09:14". 57600 s, 16
    // hours in, is already "day 2 00:00". Leftover seconds are dropped.
    const double t = wall + 8 * 3600;
    const int day = static_cast<int>(t / 86400);
    const int minute = static_cast<int>(std::fmod(t, 86400) / 60);
    char b[48];
    std::snprintf(b, sizeof b, "day %d %02d:%02d", day + 1, minute / 60, minute % 60);
    return b;
}

// The unit changes at exactly one hour: 90 s gives "1.5 min", 3600 s gives "1.00 h".
std::string activeText(double s) {
    if (s < 3600) return fmt("%.1f min", s / 60);
    return fmt("%.2f h", s / 3600);
}

// The result points into r.events, so it holds only while r lives unchanged. It is null when the
// event never happened, and callers test for that.
const BotEvent* first(const BotResult& r, const std::string& what) {
    for (const BotEvent& e : r.events)
        if (e.what == what) return &e;
    return nullptr;
}

}  // namespace

// A figure with no data behind it keeps its default: 0 for shares and stretches, -1 for times.
// checkPace relies on the negative times to tell "not reached" from an early success.
EconomySummary summarize(const BotResult& r) {
    EconomySummary s;
    // Longest stretch of active play without anything new, over the whole run.
    // (The first eight hours of active play only: that is what the pace target covers.)
    const double horizon = 8 * 3600;
    // Active time of the latest new thing. Starting at 0 makes the wait for the very first one
    // count as a stretch too.
    double last = 0;
    // A stretch of exactly kNewThingEvery (900 s) is not long. New things at 600 s and 1800 s give
    // stretches of 600 and 1200: the longest is 1200, with one long gap adding 1200 s.
    auto stretch = [&](double d) {
        s.longestGapActive = std::max(s.longestGapActive, d);
        if (d > kNewThingEvery) {
            ++s.longGaps;
            s.longGapsActive += d;
        }
    };
    for (const BotEvent& e : r.events) {
        // Only fresh events end a stretch. Those past the horizon are skipped so that last stays
        // inside it and the closing stretch below cannot turn negative through them.
        if (!e.fresh || e.active > horizon) continue;
        stretch(e.active - last);
        last = e.active;
    }
    // Closes the stretch still open when play ends or the horizon comes, whichever is earlier.
    // With the last new thing at 7 h and 10 h of play it adds 3600 s; without this step a run that
    // dries up would look fine.
    if (!r.samples.empty()) stretch(std::min(horizon, r.samples.back().active) - last);
    for (const BotEvent& e : r.events) {
        // The test for a negative value keeps the earliest event if the same text turns up again.
        if (e.what == "first office" && s.firstOfficeActive < 0) s.firstOfficeActive = e.active;
        if (e.what == "first hero" && s.firstHeroActive < 0) s.firstHeroActive = e.active;
    }
    s.guideDoneActive = r.guideDoneActive;
    // Shares of the first day's income by source (averaged over its samples).
    double tap = 0, lab = 0, office = 0, bonus = 0;
    for (const BotSample& x : r.samples) {
        // Days count from 0 in the samples. Plain sums are enough here, as the number of samples
        // cancels out in the ratios below.
        if (x.day != 0) continue;
        tap += x.tapPerSec;
        lab += x.labPerSec;
        office += x.officeBasePerSec;
        bonus += x.officeBonusPerSec;
    }
    const double all = tap + lab + office + bonus;
    if (all > 0) {
        s.day1TapLabShare = (tap + lab) / all;
        s.day1HeroShare = bonus / all;
    }
    // The same bonus is measured against offices alone, without taps and lab. With taps and lab at
    // 20, offices at 60 and bonus at 20, day1HeroShare is 0.20 but this part is 20 / 80 = 0.25.
    if (office + bonus > 0) s.day1HeroOfficePart = bonus / (office + bonus);
    for (const BotStall& st : r.stalls)
        s.longestStall = std::max(s.longestStall, st.activeEnd - st.activeStart);
    // Wall time, unlike the other milestones in the summary, which are in active play.
    if (const BotEvent* e = first(r, "first pearl reset")) s.firstResetWall = e->wall;
    return s;
}

// A value exactly on its target passes, because each comparison is strict. Misses are listed in
// the order of the checks.
std::vector<std::string> checkPace(const EconomySummary& s) {
    std::vector<std::string> miss;
    auto late = [&](const char* what, double at, double target) {
        if (at < 0)
            miss.push_back(std::string(what) + ": not reached");
        else if (at > target)
            miss.push_back(std::string(what) + " at " + activeText(at) +
                           " of active play, target " + activeText(target));
    };
    // A negative guide time means there was no guide, so the check is left out instead of
    // reporting "not reached" as it would for an office or hero.
    if (s.guideDoneActive >= 0) late("guided first play", s.guideDoneActive, kGuideTarget);
    late("first office", s.firstOfficeActive, kFirstOfficeTarget);
    late("first hero", s.firstHeroActive, kFirstHeroTarget);
    if (s.longestStall > kStallLimit)
        miss.push_back("a stall of " + activeText(s.longestStall) + " of active play");
    if (s.longestGapActive > kNewThingEvery)
        miss.push_back("nothing new for " + activeText(s.longestGapActive) + " of active play");
    if (s.day1HeroOfficePart < kHeroOfficePartDay1)
        miss.push_back("placed heroes and helpers add " +
                       fmt("%.1f %%", s.day1HeroOfficePart * 100) +
                       " of the offices' income on the first day");
    if (s.day1TapLabShare < kTapLabShareDay1)
        miss.push_back("taps and lab items earn " + fmt("%.1f %%", s.day1TapLabShare * 100) +
                       " of the first day's income");
    return miss;
}

// error must not be null. When a step fails, the files written before it stay in dir.
bool writeEconomyReport(const BotResult& r, const BotOptions& o, const std::filesystem::path& dir,
                        bool charts, std::string* error) {
    std::ofstream csv(dir / "timeline.csv");
    if (!csv) {
        *error = "cannot write " + (dir / "timeline.csv").string();
        return false;
    }
    csv << "wall_s,active_s,day,session,cash,tap_per_s,lab_per_s,office_per_s,hero_helper_per_s,"
           "level,offices,heroes,helpers,crystals,green,blue,purple,pearls,reputation,resets\n";
    char line[512];
    for (const BotSample& s : r.samples) {
        // The twenty values must keep the order of the header line above. The day is written from
        // 0 here, while report.md shows it from 1.
        std::snprintf(
            line, sizeof line,
            "%.0f,%.0f,%d,%d,%.6g,%.6g,%.6g,%.6g,%.6g,%d,%d,%d,%d,%d,%d,%d,%d,%lld,%lld,%d\n",
            s.wall, s.active, s.day, s.session, s.cash, s.tapPerSec, s.labPerSec,
            s.officeBasePerSec, s.officeBonusPerSec, s.level, s.offices, s.heroes, s.helpers,
            s.crystals, s.green, s.blue, s.purple, static_cast<long long>(s.pearls),
            static_cast<long long>(s.reputation), s.resets);
        csv << line;
    }
    std::ofstream ev(dir / "events.csv");
    ev << "wall_s,active_s,event,detail\n";
    for (const BotEvent& e : r.events)
        ev << fmt("%.0f", e.wall) << "," << fmt("%.0f", e.active) << "," << e.what << ","
           << e.detail << "\n";

    const EconomySummary sum = summarize(r);
    std::ofstream md(dir / "report.md");
    md << "# Economy bot report\n\n";
    md << "Seed " << o.seed << ", " << o.days << " days, " << o.sessionsPerDay << " sessions of "
       << o.sessionMinutes << " min a day, " << o.tapsPerSecond << " taps/s, " << o.fps << " fps. "
       << r.frames << " frames.\n\n";
    md << "## Milestones\n\n| milestone | when | active play |\n|---|---|---|\n";
    // A null event still gets its row, with "not reached" and "-", so the table has the same
    // milestones in each run.
    auto row = [&](const std::string& name, const BotEvent* e, const std::string& extra = "") {
        md << "| " << name << " | " << (e ? when(e->wall) : "not reached") << " | "
           << (e ? activeText(e->active) : "-") << (extra.empty() ? "" : " (" + extra + ")")
           << " |\n";
    };
    if (r.guideDoneActive >= 0)
        md << "| guided first play done | | " << activeText(r.guideDoneActive) << " |\n";
    else
        md << "| guided first play done | no guide in this build | - |\n";
    row("first tap item", first(r, "first tap item"));
    row("first lab item", first(r, "first lab item"));
    row("first hero", first(r, "first hero"));
    row("first helper", first(r, "first helper"));
    row("first office", first(r, "first office"));
    // One row for each "office" event, named by its detail. "first office" is a separate event
    // text and does not match here.
    for (const BotEvent& e : r.events)
        if (e.what == "office") row(e.detail, &e);
    row("first lock", first(r, "first lock"));
    row("first epic hero", first(r, "first epic hero"));
    const BotEvent* reset = first(r, "first pearl reset");
    row("first pearl reset", reset, reset ? reset->detail : "");
    if (reset) {
        // Its worth: the income before it against the income a day later.
        double before = 0, dayLater = 0;
        // Both values are overwritten until their moment has passed, so each ends as the last
        // sample not later than it. If the run stops less than a day after the reset, dayLater is
        // simply the income at the final sample.
        for (const BotSample& s : r.samples) {
            if (s.wall <= reset->wall) before = s.total();
            if (s.wall <= reset->wall + 86400) dayLater = s.total();
        }
        md << "\nIncome before the first reset: $" << fmt("%.4g", before) << "/s; a day later: $"
           << fmt("%.4g", dayLater) << "/s.\n";
    }
    if (r.resetDecisionWall >= 0) {
        // From the moment the first reset was decided (the same in runs with and without
        // it): the income then and one day later.
        double then = 0, dayLater = 0;
        for (const BotSample& s : r.samples) {
            if (s.wall <= r.resetDecisionWall) then = s.total();
            if (s.wall <= r.resetDecisionWall + 86400) dayLater = s.total();
        }
        md << "\nFirst reset decided " << when(r.resetDecisionWall) << (reset ? "" : " (not done)")
           << ": income then $" << fmt("%.4g", then) << "/s; one day later $"
           << fmt("%.4g", dayLater) << "/s.\n";
    }
    md << "\n## Pace\n\n";
    md << "- longest stretch of the first 8 hours of active play without anything new: "
       << activeText(sum.longestGapActive) << "\n";
    md << "- stretches of more than " << fmt("%.0f", kNewThingEvery / 60)
       << " min without anything new in those 8 hours: " << sum.longGaps << " ("
       << activeText(sum.longGapsActive) << " in all)\n";
    md << "- taps and lab items, share of the first day's income: "
       << fmt("%.1f %%", sum.day1TapLabShare * 100) << "\n";
    md << "- placed heroes and helpers, share of the first day's income: "
       << fmt("%.1f %%", sum.day1HeroShare * 100) << "\n";
    md << "- placed heroes and helpers, part of the offices' income on the first day: "
       << fmt("%.1f %%", sum.day1HeroOfficePart * 100) << "\n";
    md << "\n## Stalls (more than 5 minutes of active play with nothing to do)\n\n";
    if (r.stalls.empty()) md << "None.\n";
    for (const BotStall& st : r.stalls)
        md << "- " << when(st.wallStart) << ": " << activeText(st.activeEnd - st.activeStart)
           << " (active " << activeText(st.activeStart) << " to " << activeText(st.activeEnd)
           << ")\n";
    md << "\n## End of each day\n\n| day | cash | income/s | level | offices | heroes | "
          "helpers | pearls | resets |\n|---|---|---|---|---|---|---|---|---|\n";
    // Later samples of a day replace earlier ones, which leaves the last of each day; the map also
    // sorts the rows by day.
    std::map<int, BotSample> ends;
    for (const BotSample& s : r.samples) ends[s.day] = s;
    for (auto& [d, s] : ends)
        md << "| " << d + 1 << " | $" << fmt("%.3g", s.cash) << " | $" << fmt("%.3g", s.total())
           << " | " << s.level << " | " << s.offices << " | " << s.heroes << " | " << s.helpers
           << " | " << s.pearls << " | " << s.resets << " |\n";
    // A stream that has failed stays failed, so this one test covers the opening and the writes
    // that have failed by now.
    if (!md) {
        *error = "cannot write " + (dir / "report.md").string();
        return false;
    }
    if (!charts) return true;

    // One point a sample, with pick choosing the value. The x axis counts 24-hour spans from the
    // start, not calendar days: 1.0 is 08:00 on day 2.
    auto days = [&](auto pick) {
        ChartSeries s;
        for (const BotSample& x : r.samples) {
            s.x.push_back(x.wall / 86400);
            s.y.push_back(pick(x));
        }
        return s;
    };
    auto with = [](ChartSeries s, const std::string& label, uint32_t rgb) {
        s.label = label;
        s.rgb = rgb;
        return s;
    };
    std::vector<std::pair<std::string, ChartSpec>> all;
    // On the log axis samples with zero cash or income are left out by writeChartPng. The spec is
    // copied into all, so its series must be complete before that push_back.
    ChartSpec money{"Cash and income per second", "days", "log", true, 900, 420, {}};
    money.series.push_back(with(days([](const BotSample& x) { return x.cash; }), "cash", 0x1f77b4));
    money.series.push_back(
        with(days([](const BotSample& x) { return x.total(); }), "income/s", 0xd62728));
    all.push_back({"cash_income.png", money});
    ChartSpec level{"Level", "days", "", false, 900, 320, {}};
    level.series.push_back(
        with(days([](const BotSample& x) { return x.level; }), "level", 0x2ca02c));
    all.push_back({"level.png", level});
    ChartSpec owned{"Offices, heroes and helpers", "days", "", false, 900, 320, {}};
    owned.series.push_back(
        with(days([](const BotSample& x) { return x.offices; }), "offices", 0x1f77b4));
    owned.series.push_back(
        with(days([](const BotSample& x) { return x.heroes; }), "heroes", 0xff7f0e));
    owned.series.push_back(
        with(days([](const BotSample& x) { return x.helpers; }), "helpers", 0x9467bd));
    all.push_back({"owned.png", owned});
    // Shares against hours of active play, each point the mean of the ten samples up to it
    // (boosts and videos make single samples jump).
    ChartSpec share{
        "Share of income by source", "hours of active play", "percent", false, 900, 360, {}};
    // Divides the summed part by the summed total, so samples with more income weigh more. Parts
    // of 1 out of 2 and 0 out of 18 give 5 %, not the 25 % that averaging the two shares would.
    auto smoothed = [&](auto part) {
        ChartSeries s;
        for (size_t i = 0; i < r.samples.size(); ++i) {
            double p = 0, t = 0;
            // The test for 9 comes before the subtraction because size_t would wrap below zero.
            // Point 3 uses samples 0 to 3, point 20 uses samples 11 to 20.
            for (size_t j = i >= 9 ? i - 9 : 0; j <= i; ++j) {
                p += part(r.samples[j]);
                t += r.samples[j].total();
            }
            s.x.push_back(r.samples[i].active / 3600);
            s.y.push_back(t > 0 ? p / t * 100 : 0);
        }
        return s;
    };
    share.series.push_back(
        with(smoothed([](const BotSample& x) { return x.tapPerSec; }), "taps", 0xff7f0e));
    share.series.push_back(
        with(smoothed([](const BotSample& x) { return x.labPerSec; }), "lab", 0x2ca02c));
    share.series.push_back(
        with(smoothed([](const BotSample& x) { return x.officeBasePerSec; }), "offices", 0x1f77b4));
    share.series.push_back(with(smoothed([](const BotSample& x) { return x.officeBonusPerSec; }),
                                "heroes+helpers", 0xd62728));
    all.push_back({"income_share.png", share});
    // Stops at the first chart that fails, and error then comes from writeChartPng.
    for (auto& [name, spec] : all)
        if (!writeChartPng(spec, (dir / name).string(), error)) return false;
    return true;
}

}  // namespace qm
