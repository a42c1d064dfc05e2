#pragma once
#include <string>

#include "platform/daily/DailyRewardTimer.h"
#include "platform/engine/Services.h"

namespace qm {

class SaveStore;

// Keeps the next reward time as UTC text in the save store, so the gift survives restarts
// and a cloud copy. The device clock is not trusted: when it has gone back so far that the
// wait would be longer than one interval, the wait starts again from now (one interval);
// when it has gone forward the gift is simply ready, and one reset makes it wait again.
class StoreDailyRewardTimer : public DailyRewardTimer {
public:
    struct Config {
        double intervalSeconds = 86400;
        int minReward = 1;
        int maxReward = 1;
        bool disabled = false;
    };
    static inline const char* kKey = "DailyRewardNextUtc";

    StoreDailyRewardTimer(SaveStore& store, const Clock& clock, Config config, uint64_t seed);

    bool disabled() const override { return config_.disabled; }
    bool canRewardNow() override;
    std::chrono::seconds timeUntilReward() override;
    int getRandomReward() override;
    void resetNextRewardTime() override;
    int minRewardValue() const override { return config_.minReward; }
    int maxRewardValue() const override { return config_.maxReward; }

private:
    // Seconds left, between 0 and one interval; repairs a stored time too far ahead.
    double secondsLeft();

    SaveStore& store_;
    const Clock& clock_;
    Config config_;
    Random random_;
};

}  // namespace qm
