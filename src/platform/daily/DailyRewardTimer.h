#pragma once
// The daily-reward timer: says when the next gift may be taken. The game asks it and
// resets it; how it keeps time is the platform's business.
#include <chrono>

namespace qm {

class DailyRewardTimer {
public:
    virtual ~DailyRewardTimer() = default;
    // The daily gift is switched off.
    virtual bool disabled() const = 0;
    // True once the interval since the last reset has passed.
    virtual bool canRewardNow() = 0;
    // Time left until the next gift; zero exactly when canRewardNow() is true.
    virtual std::chrono::seconds timeUntilReward() = 0;
    // Drawn when a gift is taken; the game does not use the value.
    virtual int getRandomReward() = 0;
    // Starts the next interval from now: canRewardNow() is false until it has passed.
    virtual void resetNextRewardTime() = 0;
    // Bounds of the game's own draw of the reward value.
    virtual int minRewardValue() const = 0;
    virtual int maxRewardValue() const = 0;
};

}  // namespace qm
