/*
 * Builds a playable game from options and settings, drives it one frame at a time and takes it
 * down again. create() layers the settings (defaults, then the settings file, then the overrides)
 * and gathers their errors and the content's before it opens a store. It then hands raw service
 * pointers to the engine; the host owns those services, so they have to outlive the engine. The
 * static values belong to the whole process, so they are reset before the engine is built and
 * again when the host is destroyed. After create() the caller repeats frame(), and quit() does its
 * work once.
 */
#include "app/GameHost.h"

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "locale/Lang.h"
#include "locale/LangEN.h"
#include "locale/MenuSettings.h"
#include "platform/content/ContentPaths.h"
#include "platform/device/DesktopDevice.h"
#include "platform/net/CurlHttp.h"
#include "platform/ui/UiInput.h"
#include "scenes/Scenes.h"
#include "state/StaticRegistry.h"

namespace qm {

namespace {
// Defaults are text even for numbers. Those that numberSetting() reads have to stay inside the
// range given there, or the game will not start without an override.
void defaultSettings(Settings& s) {
    s.setDefault("rateUrl", "https://play.google.com/store/apps/details?id=com.quillmoor.game");
    s.setDefault("otherGameUrl",
                 "https://play.google.com/store/apps/details?id=com.quillmoor.valley");
    // Rewarded videos: the two identifiers the game passes to the ad client, and how the
    // local client (no ad network in this build) behaves.
    s.setDefault("adAppId", "quillmoor-local-app");
    // Comfort (0 or 1): no shakes, flashes or particles; text x 1.25; high contrast.
    s.setDefault("reduceMotion", "0");
    s.setDefault("largerText", "0");
    s.setDefault("highContrast", "0");
    s.setDefault("adUnitId", "quillmoor-local-rewarded");
    s.setDefault("adVideoSeconds", "15");
    s.setDefault("adLoadDelay", "2");
    s.setDefault("adFillRate", "1");
    s.setDefault("adRewardEvents", "1");
    // No server by default: the cloud panel and the leaderboard say so.
    s.setDefault("cloudUrl", "");
    s.setDefault("scoreUrl", "");
    s.setDefault("hashSecret", "");
    s.markSecret("hashSecret");
    s.setDefault("caFile", "");
    s.setDefault("netConnectTimeoutMs", "5000");
    s.setDefault("netTimeoutMs", "15000");
    s.setDefault("netMaxResponseBytes", "4194304");
    s.setDefault("quitUploadWaitSeconds", "5");
    // The daily gift: one a day, paying a value drawn from these bounds times the level.
    s.setDefault("dailyGiftIntervalSeconds", "86400");
    s.setDefault("minRewardValue", "500");
    s.setDefault("maxRewardValue", "2500");
    s.setDefault("dailyGiftDisabled", "0");
}

// A number setting within [lo, hi], else an error naming it.
bool numberSetting(const Settings& s, const std::string& name, double lo, double hi, float& out,
                   std::vector<std::string>& errors) {
    const std::string v = s.get(name);
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    // strtod stops at the first character it cannot use, so "15s" leaves end on the "s" and is
    // refused. Empty text would leave end on the terminator and pass as 0, hence its own test. The
    // range test is negated so that NaN, which fails every comparison, is refused too.
    if (v.empty() || *end != '\0' || !(d >= lo && d <= hi)) {
        errors.push_back("setting \"" + name + "\" should be a number from " +
                         std::to_string(static_cast<int>(lo)) + " to " +
                         std::to_string(static_cast<int>(hi)) + ", got \"" + v + "\"");
        return false;
    }
    // Written only on success: after an error the caller's variable keeps its earlier value.
    out = static_cast<float>(d);
    return true;
}

// The daily gift's settings, checked before the game starts.
StoreDailyRewardTimer::Config dailySettings(const Settings& s, std::vector<std::string>& errors) {
    float interval = 86400, lo = 0, hi = 0, off = 0;
    numberSetting(s, "dailyGiftIntervalSeconds", 1, 3.2e7, interval, errors);
    numberSetting(s, "minRewardValue", 0, 1000000, lo, errors);
    numberSetting(s, "maxRewardValue", 0, 1000000, hi, errors);
    numberSetting(s, "dailyGiftDisabled", 0, 1, off, errors);
    // Each bound can be valid alone and the pair still wrong: a minimum of 3000 with a maximum of
    // 2500 passes both range checks and is caught here.
    if (hi < lo) errors.push_back("setting \"maxRewardValue\" is below \"minRewardValue\"");
    StoreDailyRewardTimer::Config c;
    c.intervalSeconds = interval;
    c.minReward = static_cast<int>(lo);
    c.maxReward = static_cast<int>(hi);
    // Anything above 0 disables the gift, 0.5 included, unlike the comfort settings, which need a
    // full 1.
    c.disabled = off != 0;
    return c;
}
}  // namespace

std::unique_ptr<GameHost> GameHost::create(const GameOptions& o, std::string* error) {
    std::unique_ptr<GameHost> h(new GameHost());
    h->log_ = MemoryLog(o.echoLog);
    // Returning null also destroys the half-built host, so stores opened before the failure are
    // let go. The destructor therefore has to cope with a host that has no engine yet.
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameHost> {
        if (error) *error = why;
        return nullptr;
    };

    defaultSettings(h->settings_);
    std::vector<std::string> errors;
    std::filesystem::path configDir =
        o.configDir.empty() ? DesktopDevice::defaultConfigDir() : o.configDir;
    h->settings_.loadFile(configDir / "settings.json", errors);
    // Overrides come after the file, so they win over it. A bad one is collected with the other
    // errors instead of stopping at once.
    for (auto& s : o.sets) {
        std::string why;
        if (!h->settings_.override(s, &why)) errors.push_back(why);
    }
    const StoreDailyRewardTimer::Config daily = dailySettings(h->settings_, errors);
    std::filesystem::path contentDir = o.contentDir.empty() ? qm::contentDir() : o.contentDir;
    GameContent::load(contentDir, h->content_, errors);
    LocalAdSettings ads;
    ads.appId = h->settings_.get("adAppId");
    ads.adUnitId = h->settings_.get("adUnitId");
    // Captures nothing and looks up the table at each call, so ad texts follow a language change
    // made during play.
    ads.text = [](const std::string& key, const std::vector<std::string>& args) {
        // The table the game's own texts last came from.
        std::shared_ptr<const Lang> lang = Lang::currentLang;
        if (!lang) lang = std::make_shared<LangEN>();
        return lang->format(key, args);
    };
    numberSetting(h->settings_, "adVideoSeconds", 0, 600, ads.videoSeconds, errors);
    numberSetting(h->settings_, "adLoadDelay", 0, 600, ads.loadDelay, errors);
    numberSetting(h->settings_, "adFillRate", 0, 1, ads.fillRate, errors);
    float repeats = 1;
    if (numberSetting(h->settings_, "adRewardEvents", 1, 3, repeats, errors))
        ads.rewardEvents = static_cast<int>(repeats);
    HttpOptions ho;
    ho.caFile = h->settings_.get("caFile");
    // Whole numbers pass through float, which is exact up to 16777216; a larger byte limit may be
    // rounded to a nearby value.
    float connectMs = 0, totalMs = 0, maxBytes = 0, quitWait = 0;
    numberSetting(h->settings_, "netConnectTimeoutMs", 100, 600000, connectMs, errors);
    numberSetting(h->settings_, "netTimeoutMs", 100, 600000, totalMs, errors);
    numberSetting(h->settings_, "netMaxResponseBytes", 1024, 67108864, maxBytes, errors);
    // Only the range is checked here; quit() reads the setting again when it needs it.
    numberSetting(h->settings_, "quitUploadWaitSeconds", 0, 60, quitWait, errors);
    DisplayPrefs display;
    float motion = 0, larger = 0, contrast = 0;
    if (numberSetting(h->settings_, "reduceMotion", 0, 1, motion, errors))
        display.reduceMotion = motion >= 1;
    if (numberSetting(h->settings_, "largerText", 0, 1, larger, errors))
        display.textScale = larger >= 1 ? 1.25f : 1.0f;
    if (numberSetting(h->settings_, "highContrast", 0, 1, contrast, errors))
        display.highContrast = contrast >= 1;
    ho.connectTimeoutMs = static_cast<long>(connectMs);
    ho.totalTimeoutMs = static_cast<long>(totalMs);
    ho.maxResponseBytes = static_cast<size_t>(maxBytes);
    Lang::useTables(h->content_.lang);
    Lang::currentLang.reset();  // an earlier game of this process chose its own table
    // All problems are reported together, one to a line. Up to here create() has made no data
    // folder and opened no store, so bad settings leave the player's data alone.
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

    // Exactly one of sim_ and clock_ is set. frame() and quit() test sim_ to know which kind of
    // time they run on.
    if (o.clock) {
        h->sim_ = std::make_unique<SimulatedClock>(*o.clock);
    } else {
        h->clock_ = std::make_unique<SystemClock>();
    }
    h->device_ = std::make_unique<DesktopDevice>(o.net, o.lang);
    if (!o.audio) h->recorder_ = std::make_unique<RecordingAudio>();
    if (o.net) {
        h->http_ = std::make_unique<CurlHttp>(ho);
    } else {
        h->http_ = std::make_unique<OfflineHttp>();
    }

    EngineServices s;
    s.clock = h->sim_ ? static_cast<Clock*>(h->sim_.get()) : h->clock_.get();
    s.log = &h->log_;
    s.device = h->device_.get();
    s.save = h->save_.get();
    s.prefs = h->prefs_.get();
    s.audio = o.audio ? o.audio : h->recorder_.get();
    s.http = h->http_.get();
    // Takes the save and the clock by reference, so both have to exist before it.
    h->daily_ = std::make_unique<StoreDailyRewardTimer>(*h->save_, *s.clock, daily, o.seed);
    s.daily = h->daily_.get();

    // A fresh run: every shared value at its start value.
    resetAllStatics();
    h->engine_ = std::make_unique<Engine>(s, o.seed);
    h->engine_->setInputRouter(std::make_unique<UiInput>());
    h->engine_->display() = display;
    // What the player chose in the settings menu wins over the settings file.
    MenuSettings::applyComfort(*h->engine_);
    // The ad client needs the engine and the engine's services need the ad client, so the pointer
    // is filled in once both exist, before the first scene loads.
    h->ads_ = std::make_unique<LocalAdClient>(*h->engine_, ads);
    h->engine_->services().ads = h->ads_.get();
    registerScenes(*h->engine_, h->content_, h->settings_);
    h->engine_->loadSceneNow("StartScene");
    return h;
}

GameHost::~GameHost() {
    // Skipped for a host whose start failed and for one that has already quit.
    if (engine_ && !quit_) quit();
    // The engine goes first, while the services it points to are still there.
    engine_.reset();
    ads_.reset();
    resetAllStatics();
}

void GameHost::closeForExit() {
    if (!quit_) quit();
    engine_->shutdown();
    http_.reset();
    // Goes before save_, to which it was given a reference.
    daily_.reset();
    save_.reset();
    prefs_.reset();
    (void)engine_.release();
    (void)ads_.release();
}

void GameHost::frame(float dt) {
    // On the simulated clock a transfer takes no game time: the frame after a request
    // waits for its result (each request is bounded by its timeouts), so a headless run
    // gives the same frames whatever the network took.
    if (sim_) http_->waitIdle();
    // The clock moves before the step, so code run in this frame already reads the new time.
    if (sim_) sim_->advance(dt);
    engine_->step(dt);
    ads_->update(dt);
    // Retries and backups are timed by engine time, so they follow the frames and not the wall
    // clock.
    save_->maybeRetry(engine_->time());
    prefs_->maybeRetry(engine_->time());
    save_->maybeBackup(engine_->time());
}

void GameHost::pause() {
    engine_->notifyPause(true);
    // A paused game may be ended without another call, so the save is backed up now.
    save_->backupNow();
}

void GameHost::resume() {
    engine_->notifyPause(false);
}

void GameHost::quit() {
    if (quit_) return;
    // Set before anything else runs, so a second or nested call returns at once.
    quit_ = true;
    engine_->notifyQuit();
    // An upload started by quitting gets a few seconds to finish.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration<double>(settings_.getNumber("quitUploadWaitSeconds"));
    // The deadline is real time even on the simulated clock. Frames go on because the waiting
    // routines only advance when stepped. With 5 seconds and a sleep of at least 10 ms a turn, the
    // real clock gives at most 500 extra frames.
    while (engine_->routinesAwaitingTransfer() > 0 && std::chrono::steady_clock::now() < deadline) {
        // On the simulated clock frame() itself waits for the transfer, so no sleep is needed.
        if (!sim_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame(1.0f / 60);
    }
    // Comes after the wait, so changes made by those last frames are in the backup.
    save_->backupNow();
}

}  // namespace qm
