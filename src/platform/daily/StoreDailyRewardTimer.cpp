#include "platform/daily/StoreDailyRewardTimer.h"

#include <cmath>

#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"

namespace qm {

StoreDailyRewardTimer::StoreDailyRewardTimer(SaveStore& store, const Clock& clock, Config config,
                                             uint64_t seed)
    : store_(store), clock_(clock), config_(config), random_(seed) {
    if (config_.intervalSeconds < 1) config_.intervalSeconds = 1;
    if (config_.maxReward < config_.minReward) config_.maxReward = config_.minReward;
}

double StoreDailyRewardTimer::secondsLeft() {
    const SysTime now = clock_.utcNow();
    // No stored time (a new game) or an unreadable one: the gift is ready.
    auto next = decodeDateTime(store_.getString(kKey));
    if (!next) return 0;
    // Time still to wait: none once the clock has passed the stored time, however far.
    const double left = elapsedSeconds(now, *next, 1e12);
    if (left > config_.intervalSeconds) {
        // The clock went back: never ask for more than one interval from now.
        resetNextRewardTime();
        return config_.intervalSeconds;
    }
    return left;
}

bool StoreDailyRewardTimer::canRewardNow() {
    return secondsLeft() <= 0;
}

std::chrono::seconds StoreDailyRewardTimer::timeUntilReward() {
    // Rounded up, so a wait of half a second still reads as waiting and agrees with
    // canRewardNow().
    return std::chrono::seconds(static_cast<long long>(std::ceil(secondsLeft())));
}

int StoreDailyRewardTimer::getRandomReward() {
    return random_.range(config_.minReward, config_.maxReward + 1);
}

void StoreDailyRewardTimer::resetNextRewardTime() {
    const SysTime next =
        clock_.utcNow() + std::chrono::duration_cast<SysTime::duration>(
                              std::chrono::duration<double>(config_.intervalSeconds));
    store_.setString(kKey, encodeDateTimeUtc(next));
}

}  // namespace qm
