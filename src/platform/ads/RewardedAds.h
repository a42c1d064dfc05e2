#pragma once
// The rewarded-video advertising client, as the game sees it. A network's SDK sits behind
// these two classes; the game only initialises it, attaches four handlers, loads, asks
// whether a video is loaded and shows it.
//
// Event rules every implementation keeps:
// - every event is delivered on the main thread after the call that caused it has
//   returned, never inside that call;
// - each load ends in exactly one of loaded / failed to load;
// - reward earned comes when the player has watched enough; closed comes when the video
//   is dismissed, whether or not a reward was earned.
#include <functional>
#include <string>

namespace qm {

// A plain ad request: no targeting, no keywords.
struct AdRequest {};

struct AdReward {
    std::string type;
    double amount = 0;
};

// The client's single rewarded-video instance.
class RewardBasedVideoAd {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& why)> failedToLoad;
        std::function<void(const AdReward&)> rewarded;
        std::function<void()> closed;
    };
    virtual ~RewardBasedVideoAd() = default;
    // Replaces the handlers: attaching twice never doubles an event. Empty handlers
    // detach (an owner that goes away must do so).
    virtual void setHandlers(Handlers h) = 0;
    virtual void loadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void show() = 0;
};

class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual RewardBasedVideoAd& rewardBasedVideo() = 0;
};

}  // namespace qm
