#pragma once
// Puts the game together: services, save and preference stores, engine, scenes. Both the
// window and the headless runner drive it one frame at a time.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/LocalAdClient.h"
#include "platform/content/Settings.h"
#include "platform/daily/StoreDailyRewardTimer.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/store/SaveStore.h"
#include "scenes/GameContent.h"

namespace qm {

struct GameOptions {
    std::filesystem::path dataDir;     // empty: the user's data folder
    std::filesystem::path configDir;   // empty: the user's config folder
    std::filesystem::path contentDir;  // empty: the built-in content folder
    std::optional<SysTime> clock;      // simulated clock start (headless); empty: real clock
    uint64_t seed = 1;
    std::string lang;  // "en", "ru", "tr", "es"; empty: from the environment
    bool net = true;
    bool echoLog = false;
    std::vector<std::string> sets;  // name=value setting overrides
    AudioBackend* audio = nullptr;  // empty: a recording back-end
};

class GameHost {
public:
    // Fails (nullptr, error set) on bad content, bad settings or a save in use.
    static std::unique_ptr<GameHost> create(const GameOptions& o, std::string* error);
    ~GameHost();

    Engine& engine() { return *engine_; }
    SimulatedClock* simulatedClock() { return sim_.get(); }
    RecordingAudio* recorder() { return recorder_.get(); }
    MemoryLog& log() { return log_; }
    Settings& settings() { return settings_; }
    const GameContent& content() const { return content_; }
    SaveStore& save() { return *save_; }
    LocalAdClient& ads() { return *ads_; }
    Http& http() { return *http_; }

    // One frame: the simulated clock moves by dt, then the engine steps.
    void frame(float dt);
    void pause();
    void resume();
    void quit();
    // For a process about to end: quits, gives every component its last calls, finishes
    // the requests in flight and closes the stores, as the destructor does, but leaves the
    // objects' memory to the system (freeing them one by one was a tenth of a short run).
    // Afterwards only the destructor may be called.
    void closeForExit();

private:
    GameHost() = default;
    MemoryLog log_{false};
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<SimulatedClock> sim_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<RecordingAudio> recorder_;
    std::unique_ptr<SaveStore> save_;
    std::unique_ptr<SaveStore> prefs_;
    std::unique_ptr<Http> http_;  // outlives the engine, whose routines await it
    std::unique_ptr<StoreDailyRewardTimer> daily_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<LocalAdClient> ads_;
    Settings settings_;
    GameContent content_;
    bool quit_ = false;
};

}  // namespace qm
