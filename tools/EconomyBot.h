#pragma once
// The economy bot: plays the game headless through the buttons a player has, in daily play
// sessions on the simulated clock, and records what the economy did. It decides from what
// the screens show (prices, the gain a row shows, an office's earnings and cycle), never
// from formulas of its own.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Runner.h"

namespace qm {

struct BotOptions {
    uint64_t seed = 1;
    int days = 7;
    int sessionsPerDay = 4;
    double sessionMinutes = 10;
    double tapsPerSecond = 4;  // while the bot taps the lab
    int fps = 30;
    std::filesystem::path dataDir;     // a fresh folder for the bot's save
    std::filesystem::path contentDir;  // empty: the built-in content
    bool pearlReset = true;  // off: the same player who never resets, to measure its worth
    // Branches after the first reset: from the moment the bot decides on it (done, or only
    // seen with pearlReset off), the later sessions' random seeds mix in branchSeed, and the
    // run ends branchDays later. Runs with the same seed are identical up to that moment, so
    // several branch seeds give the spread of the days after it, with and without the reset.
    uint64_t branchSeed = 0;
    double branchDays = 0;  // 0: play every day
    bool verbose = false;
};

// One row of the timeline.
struct BotSample {
    double wall = 0;    // seconds since the new game started
    double active = 0;  // seconds of active play so far
    int day = 0;
    int session = 0;
    double cash = 0;
    double tapPerSec = 0;  // measured over the last stretch of active play
    double labPerSec = 0;
    double officeBasePerSec = 0;   // the offices' own earnings
    double officeBonusPerSec = 0;  // what placed heroes and helpers add to them
    int level = 0;
    int offices = 0;
    int heroes = 0;
    int helpers = 0;
    int crystals = 0;
    int green = 0, blue = 0, purple = 0;
    int64_t pearls = 0;
    int64_t reputation = 0;
    int resets = 0;
    double total() const { return tapPerSec + labPerSec + officeBasePerSec + officeBonusPerSec; }
};

struct BotEvent {
    double wall = 0;
    double active = 0;
    std::string what;    // milestone key, e.g. "first office"
    std::string detail;  // e.g. "office 3"
    bool fresh = false;  // something new for the player (an office, a hero, a lock, a row)
};

struct BotStall {
    double activeStart = 0;
    double activeEnd = 0;
    double wallStart = 0;
};

struct BotResult {
    std::vector<BotSample> samples;
    std::vector<BotEvent> events;
    std::vector<BotStall> stalls;   // longer than five minutes of active play
    double guideDoneActive = -1;    // active seconds to the end of the guided first play
    double resetDecisionWall = -1;  // when the first pearl reset was decided (done or not)
    double realSeconds = 0;
    long frames = 0;
};

class EconomyBot {
public:
    explicit EconomyBot(BotOptions o);
    ~EconomyBot();
    // Plays every session; false (error set) when the game cannot start.
    bool run(std::string* error);
    const BotResult& result() const { return result_; }

private:
    struct Candidate;
    bool openSession(SysTime at, std::string* error);
    void closeSession();
    bool reachLab();
    void play(double seconds);
    void round();
    void frame();
    void run(double seconds);
    bool press(GameObject* o);
    bool pressAction(const std::string& action);
    bool pressNew(const std::string& action);
    void rescan();
    bool openScreen(const std::string& bottomAction);
    void backToLab();
    bool followGuide();
    void collectRewards();
    void officeRound();
    void staffOffices();
    void useBoosts();
    void spendDiamonds();
    void maybeReset();
    void spendPearls();
    void buyEpics();
    int reservedDiamonds(bool green, bool blue);
    int bluesWanted();
    std::vector<Candidate> candidates();
    bool buyBest();
    bool anythingToDo();
    void tapLab(double seconds);
    void sample();
    void note(const std::string& what, const std::string& detail, bool fresh);
    void watchMilestones();
    double wall() const;
    double officeIncome(double* bonus) const;

    BotOptions o_;
    BotResult result_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<Runner> runner_;
    SysTime start_{};
    double active_ = 0;
    int day_ = 0, session_ = 0;
    int resets_ = 0;
    // Income measured between samples.
    double tapIncome_ = 0, labIncome_ = 0, measured_ = 0;
    double nextSample_ = 0;
    double idleSince_ = -1;  // active time since nothing was affordable or waiting
    // What was last seen, for the milestone log.
    int seenOffices_ = 0, seenHeroes_ = 0, seenLocks_ = 0, seenTapRows_ = 0, seenIdleRows_ = 0;
    int seenHelpers_ = 0, seenEpics_ = 0, seenLevel_ = 0, seenTiers_ = 0, seenCards_ = 0;
    int maxLock_ = 0;
    double lastUpgradeGain_[32] = {};  // per office: gain per cash of its last upgrade
    double nextRoundAt_ = 0;
    double nextRewardsAt_ = 0;
    double nextHeroLookAt_ = 0;
    double lastResetWall_ = -1e9;
    bool guideSeen_ = false;
    std::set<std::string> firsts_;
};

}  // namespace qm
