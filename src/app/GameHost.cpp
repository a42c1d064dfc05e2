#include "app/GameHost.h"

#include <system_error>

#include "platform/device/DesktopDevice.h"
#include "platform/ui/UiInput.h"
#include "scenes/Scenes.h"
#include "state/StaticRegistry.h"

namespace qm {

namespace {
void defaultSettings(Settings& s) {
    s.setDefault("rateUrl", "https://play.google.com/store/apps/details?id=com.quillmoor.game");
    s.setDefault("otherGameUrl",
                 "https://play.google.com/store/apps/details?id=com.quillmoor.valley");
}
}  // namespace

std::unique_ptr<GameHost> GameHost::create(const GameOptions& o, std::string* error) {
    std::unique_ptr<GameHost> h(new GameHost());
    h->log_ = MemoryLog(o.echoLog);
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameHost> {
        if (error) *error = why;
        return nullptr;
    };

    defaultSettings(h->settings_);
    std::vector<std::string> errors;
    std::filesystem::path configDir =
        o.configDir.empty() ? DesktopDevice::defaultConfigDir() : o.configDir;
    h->settings_.loadFile(configDir / "settings.json", errors);
    for (auto& s : o.sets) {
        std::string why;
        if (!h->settings_.override(s, &why)) errors.push_back(why);
    }
    std::filesystem::path contentDir =
        o.contentDir.empty() ? std::filesystem::path(QM_SOURCE_DIR) / "content" : o.contentDir;
    GameContent::load(contentDir, h->content_, errors);
    if (!errors.empty()) {
        std::string all;
        for (auto& e : errors) all += e + "\n";
        return fail(all);
    }

    std::filesystem::path dataDir = o.dataDir.empty() ? DesktopDevice::defaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return fail("cannot create the data folder " + dataDir.string() + ": " + ec.message());

    std::string why;
    h->save_ = SaveStore::open(dataDir / "SaveData.es2", h->log_, &why);
    if (!h->save_) return fail("cannot open the save file: " + why);
    h->prefs_ = SaveStore::open(dataDir / "Preferences.db", h->log_, &why);
    if (!h->prefs_) return fail("cannot open the preference store: " + why);

    if (o.clock) {
        h->sim_ = std::make_unique<SimulatedClock>(*o.clock);
    } else {
        h->clock_ = std::make_unique<SystemClock>();
    }
    h->device_ = std::make_unique<DesktopDevice>(o.net, o.lang);
    if (!o.audio) h->recorder_ = std::make_unique<RecordingAudio>();

    EngineServices s;
    s.clock = h->sim_ ? static_cast<Clock*>(h->sim_.get()) : h->clock_.get();
    s.log = &h->log_;
    s.device = h->device_.get();
    s.save = h->save_.get();
    s.prefs = h->prefs_.get();
    s.audio = o.audio ? o.audio : h->recorder_.get();

    // A fresh run: every shared value at its start value.
    resetAllStatics();
    h->engine_ = std::make_unique<Engine>(s, o.seed);
    h->engine_->setInputRouter(std::make_unique<UiInput>());
    registerScenes(*h->engine_, h->content_, h->settings_);
    h->engine_->loadSceneNow("StartScene");
    return h;
}

GameHost::~GameHost() {
    if (engine_ && !quit_) quit();
    engine_.reset();
    resetAllStatics();
}

void GameHost::frame(float dt) {
    if (sim_) sim_->advance(dt);
    engine_->step(dt);
    save_->maybeBackup(engine_->time());
}

void GameHost::pause() {
    engine_->notifyPause(true);
    save_->backupNow();
}

void GameHost::resume() {
    engine_->notifyPause(false);
}

void GameHost::quit() {
    if (quit_) return;
    quit_ = true;
    engine_->notifyQuit();
    save_->backupNow();
}

}  // namespace qm
