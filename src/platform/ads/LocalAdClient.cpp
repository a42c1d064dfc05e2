/*
 * Imitates a rewarded-video network inside the process, with a random draw deciding each load and
 * a panel of UI objects as the video. loadAd(), close() and the end of the countdown only queue
 * events; update() picks out those that are due and deliver() changes the state and calls the
 * game's handlers. The clock is the sum of the dt values given to update(), so loads and countdown
 * stand still unless the host keeps calling it. The pointers to the panel and its parts are set by
 * buildPanel() and cleared together by panelGone().
 */
#include "platform/ads/LocalAdClient.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/LocalAdPanel.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qm {

LocalAdClient::LocalAdClient(Engine& engine, LocalAdSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

// The panel can outlive the client; with its client pointer cleared, its onDestroy() has nothing
// to call back.
LocalAdClient::~LocalAdClient() {
    // The engine may already be gone; only forget the panel.
    if (panel_)
        if (auto* p = panel_->getComponent<LocalAdPanel>()) p->client = nullptr;
}

// A wrong id is only logged here; the game learns of it when each later load fails with "not
// initialised".
void LocalAdClient::initialize(const std::string& appId) {
    initialised_ = appId == settings_.appId;
    engine_.log().write(initialised_ ? "local ads: initialised"
                                     : "local ads: unknown application id \"" + appId + "\"");
}

void LocalAdClient::loadAd(const AdRequest&, const std::string& adUnitId) {
    // Every load draws, so the random sequence does not depend on the outcome.
    const float draw = engine_.random().range(0.0f, 1.0f);
    // With now_ at 10 and a delay of 2 the event is due at 12, and the first update() to reach
    // that time delivers it. A negative delay counts as none, but the event still waits for an
    // update().
    const double due = now_ + std::max(0.0f, settings_.loadDelay);
    ++pendingLoads_;
    // The first reason that applies is the one reported. At a fill rate of 0.25 a draw of 0.2
    // loads and one of 0.25 does not; a rate of 0 never loads, and a rate of 1 skips the
    // comparison so that a draw of exactly 1 still loads.
    if (!initialised_)
        queue(due, Kind::Failed, "not initialised");
    else if (adUnitId != settings_.adUnitId)
        queue(due, Kind::Failed, "unknown ad unit \"" + adUnitId + "\"");
    else if (settings_.fillRate >= 1 || draw < settings_.fillRate)
        queue(due, Kind::Loaded);
    else
        queue(due, Kind::Failed, "no fill");
}

// Ignored while a panel is up. The panel is built before the refresh because refreshPanel() writes
// to the text and bar that buildPanel() creates. With videoSeconds at 0 or below, the next
// update() already earns the reward.
void LocalAdClient::show() {
    if (!loaded_ || panel_) return;
    loaded_ = false;  // a video plays once
    remaining_ = std::max(0.0f, settings_.videoSeconds);
    earned_ = false;
    buildPanel();
    refreshPanel();
}

void LocalAdClient::close() {
    if (!panel_) return;
    engine_.destroy(panel_);
    // Cleared here as well, so showing() is false as soon as close() returns, whenever the engine
    // runs the panel's onDestroy(). It also stops the countdown, so closing early queues no
    // reward.
    panelGone();
    queue(now_, Kind::Closed);
}

void LocalAdClient::queue(double due, Kind kind, std::string why) {
    events_.push_back({due, kind, std::move(why)});
}

void LocalAdClient::update(float dt) {
    now_ += dt;
    if (panel_ && !earned_) {
        remaining_ -= dt;
        if (remaining_ <= 0) {
            remaining_ = 0;
            earned_ = true;
            // Due at now_, so the rewards go out in this same update(). A setting below 1 still
            // gives one.
            for (int i = 0; i < std::max(1, settings_.rewardEvents); ++i)
                queue(now_, Kind::Rewarded);
        }
        // Refreshed after the reward check, so the frame that earns the reward already shows a
        // full bar and the earned text.
        refreshPanel();
    }
    // Handlers may load or show again; what they queue waits for a later pump.
    std::vector<Event> due;
    // Events still to come move to the front and due ones to the back, each group in its queued
    // order. With now_ at 6, due times 5, 3, 9 become 9 | 5, 3, and the sort then delivers 3
    // before 5. Being stable, the sort keeps events with equal times in the order they were
    // queued.
    auto it = std::stable_partition(events_.begin(), events_.end(),
                                    [this](const Event& e) { return e.due > now_; });
    due.assign(it, events_.end());
    events_.erase(it, events_.end());
    std::stable_sort(due.begin(), due.end(),
                     [](const Event& a, const Event& b) { return a.due < b.due; });
    // These events have already left events_, so a handler that queues more can grow that vector
    // without disturbing this loop.
    for (const Event& ev : due) deliver(ev);
}

// State changes before the handler runs, so a loaded handler sees isLoaded() true and can call
// show() at once. A failed load clears loaded_ even if an earlier load had set it.
void LocalAdClient::deliver(const Event& ev) {
    switch (ev.kind) {
        case Kind::Loaded:
            --pendingLoads_;
            loaded_ = true;
            if (handlers_.loaded) handlers_.loaded();
            break;
        case Kind::Failed:
            --pendingLoads_;
            loaded_ = false;
            engine_.log().write("local ads: load failed, " + ev.why);
            if (handlers_.failedToLoad) handlers_.failedToLoad(ev.why);
            break;
        case Kind::Rewarded:
            if (handlers_.rewarded) handlers_.rewarded({"reward", 1});
            break;
        case Kind::Closed:
            if (handlers_.closed) handlers_.closed();
            break;
    }
}

namespace {
// ax and ay anchor the object within its parent; x and y are the offset from that anchor, w and h
// the size.
GameObject* box(Engine& e, GameObject* parent, const char* name, float ax, float ay, float x,
                float y, float w, float h) {
    GameObject* o = e.createObject(name, parent);
    o->rect().anchor(ax, ay);
    o->rect().anchoredPosition = {x, y};
    o->rect().sizeDelta = {w, h};
    return o;
}
Text* label(GameObject* o, const std::string& s, float size, Color c) {
    auto* t = o->addComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->bold = true;
    return t;
}
}  // namespace

// A text function in the settings answers for every key. Without one, any key not listed gets the
// countdown line: the argument "12" gives "Reward in 12 s", and no argument gives "?".
std::string LocalAdClient::words(const std::string& key,
                                 const std::vector<std::string>& args) const {
    if (settings_.text) return settings_.text(key, args);
    if (key == "ad.title") return "Rewarded video";
    if (key == "ad.mark") return "\u25B6";
    if (key == "ad.caption") return "Local test video";
    if (key == "ad.earned") return "Reward earned! Close the video.";
    return "Reward in " + (args.empty() ? std::string("?") : args[0]) + " s";
}

void LocalAdClient::buildPanel() {
    Engine& e = engine_;
    Engine::BuildScope scope(e);
    GameObject* root = e.createObject("LocalAdVideo");
    // The video must survive a scene change made while it plays.
    root->markDontDestroyOnLoad();
    root->sortingOrder = 1000;  // over every canvas of the game
    root->rect().stretch();
    auto* bg = root->addComponent<Image>();
    bg->shape = Image::Shape::Rect;
    bg->color = Color::hex(0x07060F);  // also swallows taps meant for the game below
    root->addComponent<LocalAdPanel>()->client = this;

    label(box(e, root, "Title", 0.5f, 1, 0, -330, 900, 90), words("ad.title"), 64,
          Color::hex(0xFFF4DC));

    GameObject* screen = box(e, root, "Screen", 0.5f, 0.5f, 0, 180, 960, 540);
    auto* si = screen->addComponent<Image>();
    si->color = Color::hex(0x3B7BE0);
    si->gradientTo = Color::hex(0x9C4FD8);
    si->radius = 30;
    // The picture takes no taps itself and leaves them to the background.
    si->raycast = false;
    GameObject* play = box(e, screen, "Play", 0.5f, 0.5f, 0, 30, 220, 220);
    auto* pi = play->addComponent<Image>();
    pi->shape = Image::Shape::Circle;
    pi->color = Color::hex(0xFFF4DC, 220);
    pi->raycast = false;
    label(box(e, play, "Text", 0.5f, 0.5f, 0, 0, 200, 200), words("ad.mark"), 80,
          Color::hex(0x3B2B63));
    label(box(e, screen, "Caption", 0.5f, 0, 0, 60, 900, 60), words("ad.caption"), 40,
          Color::hex(0xFFF4DC));

    GameObject* track = box(e, root, "Progress", 0.5f, 0.5f, 0, -170, 900, 40);
    auto* ti = track->addComponent<Image>();
    ti->color = Color::hex(0x2A2350);
    ti->radius = 20;
    ti->raycast = false;
    GameObject* fillObj = box(e, track, "Fill", 0.5f, 0.5f, 0, 0, 900, 40);
    bar_ = fillObj->addComponent<Image>();
    bar_->color = Color::hex(0xF4C542);
    bar_->radius = 20;
    bar_->fill = Image::Fill::Horizontal;
    bar_->fillAmount = 0;
    bar_->raycast = false;

    countdown_ = label(box(e, root, "Countdown", 0.5f, 0.5f, 0, -280, 900, 90), "", 52,
                       Color::hex(0xFFF4DC));

    GameObject* close = box(e, root, "Close", 1, 1, -120, -130, 160, 160);
    auto* ci = close->addComponent<Image>();
    ci->shape = Image::Shape::Circle;
    ci->color = Color::hex(0xB8322A);
    ci->border = Color::hex(0xFFF4DC);
    ci->borderWidth = 4;
    label(box(e, close, "Text", 0.5f, 0.5f, 0, 0, 140, 140), "X", 72, Color::hex(0xFFF4DC));
    close->addComponent<Button>()->bind("LocalAdClient.Close", [this] { this->close(); });
    // Set last: from here showing() is true and update() runs the countdown.
    panel_ = root;
}

// Seconds are rounded up, so 0.3 left reads 1 and 0 is not shown before the reward. With 3 of 15
// seconds left the bar is at 0.8. A length of 0 would divide by zero, so the bar then stays as
// built.
void LocalAdClient::refreshPanel() {
    if (countdown_)
        countdown_->text =
            earned_
                ? words("ad.earned")
                : words("ad.countdown", {std::to_string(static_cast<int>(std::ceil(remaining_)))});
    if (bar_ && settings_.videoSeconds > 0)
        bar_->fillAmount = 1 - remaining_ / settings_.videoSeconds;
}

}  // namespace qm
