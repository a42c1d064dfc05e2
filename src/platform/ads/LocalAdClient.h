#pragma once
// An ad client without an ad network: a "video" is a full-screen panel drawn by the game
// with a countdown and a close button. Loads succeed at the fill rate (drawn from the
// engine's random source) after the load delay; the reward comes when the countdown ends,
// closed when the panel is dismissed. Events are queued and delivered by update(), which
// the host calls once per frame after the engine's step.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/RewardedAds.h"

namespace qm {

class Engine;
class GameObject;
class Image;
class Text;

struct LocalAdSettings {
    std::string appId;
    std::string adUnitId;
    float videoSeconds = 15;
    float loadDelay = 2;
    float fillRate = 1;  // share of loads that succeed, 0..1
    // Reward events per watched video: some networks repeat theirs, and the game must
    // grant once all the same.
    int rewardEvents = 1;
    // The stand-in's own words in the player's language, by key ("ad.title", "ad.mark",
    // "ad.caption", "ad.countdown" with the seconds, "ad.earned"); English without it.
    std::function<std::string(const std::string& key, const std::vector<std::string>& args)> text =
        nullptr;
};

class LocalAdClient : public AdClient, public RewardBasedVideoAd {
public:
    LocalAdClient(Engine& engine, LocalAdSettings settings);
    ~LocalAdClient() override;

    // AdClient
    void initialize(const std::string& appId) override;
    RewardBasedVideoAd& rewardBasedVideo() override { return *this; }
    // RewardBasedVideoAd
    void setHandlers(Handlers h) override { handlers_ = std::move(h); }
    void loadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;

    // Main-thread pump: moves the countdown and delivers the events that are due.
    void update(float dt);
    // The panel's close button.
    void close();

    bool showing() const { return panel_ != nullptr; }
    const LocalAdSettings& settings() const { return settings_; }
    // The panel told us it is gone (destroyed with its object).
    void panelGone() { panel_ = nullptr, countdown_ = nullptr, bar_ = nullptr; }

private:
    enum class Kind { Loaded, Failed, Rewarded, Closed };
    struct Event {
        double due;
        Kind kind;
        std::string why;
    };
    void queue(double due, Kind kind, std::string why = "");
    void deliver(const Event& ev);
    void buildPanel();
    std::string words(const std::string& key, const std::vector<std::string>& args = {}) const;
    void refreshPanel();

    Engine& engine_;
    LocalAdSettings settings_;
    Handlers handlers_;
    bool initialised_ = false;
    bool loaded_ = false;
    int pendingLoads_ = 0;
    double now_ = 0;
    std::vector<Event> events_;
    // The video being shown.
    float remaining_ = 0;
    bool earned_ = false;
    GameObject* panel_ = nullptr;
    Text* countdown_ = nullptr;
    Image* bar_ = nullptr;
};

}  // namespace qm
