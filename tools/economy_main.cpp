// qm_economy: plays the first days of a new game headless and writes the economy report.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/EconomyBot.h"
#include "tools/EconomyReport.h"

namespace {

// Goes to stderr, apart from the result line and the missed targets on stdout. The option list is
// kept by hand and must follow the chain of comparisons in main.
void usage() {
    std::fprintf(stderr,
                 "usage: qm_economy [--seed N] [--days N] [--sessions N] [--minutes M]\n"
                 "                  [--taps-per-second R] [--fps N] [--content DIR]\n"
                 "                  [--out DIR] [--no-charts] [--no-reset] [--check] [--verbose]\n"
                 "                  [--branch-seed N --branch-days D]\n"
                 "Plays a new game in daily sessions and writes timeline.csv, events.csv,\n"
                 "report.md and the charts into --out (default economy-report). --check: exit 3\n"
                 "when a pace target is missed (each miss printed). --branch-seed: from the\n"
                 "first pearl reset decision on, later sessions use another random seed, and\n"
                 "the run stops --branch-days after it (with and without --no-reset: the same\n"
                 "game up to that moment).\n");
}

}  // namespace

// Exit codes: 0 for success, 1 when the run or the report fails, 2 for bad arguments, and 3 for a
// missed target under --check.
int main(int argc, char** argv) {
    qm::BotOptions o;
    std::filesystem::path out = "economy-report";
    bool charts = true;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advancing i consumes the argument, so the loop does not read it again as an option.
        // Whatever follows is taken, even text that starts with dashes: "--out --check" names a
        // directory.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seed") {
            o.seed = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--days") {
            // atoi gives 0 for text that is not a number, which the range check after the loop
            // turns down.
            o.days = std::atoi(value().c_str());
        } else if (a == "--sessions") {
            o.sessionsPerDay = std::atoi(value().c_str());
        } else if (a == "--minutes") {
            o.sessionMinutes = std::atof(value().c_str());
        } else if (a == "--taps-per-second") {
            o.tapsPerSecond = std::atof(value().c_str());
        } else if (a == "--fps") {
            o.fps = std::atoi(value().c_str());
        } else if (a == "--content") {
            o.contentDir = value();
        } else if (a == "--out") {
            out = value();
        } else if (a == "--no-charts") {
            charts = false;
        } else if (a == "--no-reset") {
            o.pearlReset = false;
        } else if (a == "--branch-seed") {
            o.branchSeed = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--branch-days") {
            o.branchDays = std::atof(value().c_str());
        } else if (a == "--check") {
            check = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            usage();
            return 2;
        }
    }
    // The negated comparisons also reject NaN, which atof can return and which would pass a plain
    // test for being too small or too large.
    if (o.days < 1 || o.days > 60 || o.sessionsPerDay < 1 || o.sessionsPerDay > 8 ||
        !(o.sessionMinutes > 0 && o.sessionMinutes <= 240) || !(o.tapsPerSecond > 0) ||
        o.fps < 10 || o.fps > 120 || !(o.branchDays >= 0 && o.branchDays <= 60)) {
        usage();
        return 2;
    }
    std::error_code ec;
    // With ec the call does not throw. A directory that could not be made shows up at the latest
    // when timeline.csv cannot be opened.
    std::filesystem::create_directories(out, ec);
    // The bot's own save, fresh every run so a seed always plays the same game.
    o.dataDir = out / "save";
    // Must run before the bot starts, or a save left by an earlier run could carry over into this
    // one.
    std::filesystem::remove_all(o.dataDir, ec);
    qm::EconomyBot bot(o);
    std::string error;
    if (!bot.run(&error)) {
        std::fprintf(stderr, "qm_economy: %s\n", error.c_str());
        return 1;
    }
    // Reached only after a successful run; a failed one returns above without this removal.
    std::filesystem::remove_all(o.dataDir, ec);
    if (!qm::writeEconomyReport(bot.result(), o, out, charts, &error)) {
        std::fprintf(stderr, "qm_economy: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d days, seed %llu: %.1f s real time, %ld frames; report in %s\n", o.days,
                static_cast<unsigned long long>(o.seed), bot.result().realSeconds,
                bot.result().frames, out.string().c_str());
    // Comes after the report is written, so a missed target still leaves the full report to look
    // into.
    if (check) {
        auto miss = qm::checkPace(qm::summarize(bot.result()));
        for (const auto& m : miss) std::printf("pace target missed: %s\n", m.c_str());
        if (!miss.empty()) return 3;
    }
    return 0;
}
