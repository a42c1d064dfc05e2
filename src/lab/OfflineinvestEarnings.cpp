/*
 * Works out and pays the cash earned since the moment stored under "timesaved". The first awake
 * with a network starts Check, which turns the capped absence into ToplamKazanc, fills the panel
 * and opens it if there is something to pay. Collectit then pays the amount once, or Collectit2x
 * plays a video and PayTwice pays double. TimeSave writes the same key during play, so both
 * classes work from one stored time.
 */
#include "lab/OfflineinvestEarnings.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/VideoRewardManager.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
constexpr float kMaxSeconds = 21600;  // six hours
}

void OfflineinvestEarnings::awake() {
    // Without network there is no payout in this run; the check runs again next time.
    if (acildi || !engine().device().networkReachable()) return;
    // Read from the save, so it holds the item shop's income only; the hero income and percentage
    // bonuses of idleEarner are not in it.
    TotalidleEarnings = loadDouble(engine().save(), "SecondlyCash");
    startRoutine(Check());
    acildi = true;
}

Routine OfflineinvestEarnings::Check() {
    if (collectedCash2) {
        gameObject().removeComponent(this);
        co_return;
    }
    // Read before the first wait, since TimeSave overwrites this key during play.
    startTime = loadDateTime(engine(), "timesaved");
    co_await wait(0.1);
    OfflineidleEarnings = TotalidleEarnings;
    co_await wait(0.1);
    const SysTime now = engine().clock().utcNow();
    currentTime = now - startTime;
    // Never negative (a clock moved back pays nothing and counts from now on), never more
    // than the six paid hours however far the clock jumped.
    TimeSeconds = static_cast<float>(elapsedSeconds(startTime, now, kMaxSeconds));
    if (startTime > now) storeUtcNow(engine(), "timesaved");
    co_await wait(0.2);
    // An absence of up to two minutes leaves ToplamKazanc at 0, so the panel stays closed.
    if (TimeSeconds > 120) {
        engine().log().write(std::to_string(static_cast<long long>(TimeSeconds)) + " cekildi");
        // With an income of 50 and an hour away this is 50 * (3600 / 10) = 18000; at the six-hour
        // cap it is 50 * 2160 = 108000.
        ToplamKazanc = OfflineidleEarnings * (TimeSeconds / 10);
        // Restarts the count once the amount is fixed, so the same hours are not counted again.
        storeUtcNow(engine(), "timesaved");
    }
    // The window's amount and collect button, by name.
    GameObject* box = _collectarea ? _collectarea->findChild("Window") : nullptr;
    GameObject* amountBox = box ? box->findChild("AmountBox") : nullptr;
    GameObject* amount = amountBox ? amountBox->findChild("Amount") : nullptr;
    _parasi = amount ? amount->getComponent<Text>() : nullptr;
    GameObject* collect = box ? box->findChild("CollectButton") : nullptr;
    _Collectbtn = collect ? collect->getComponent<Button>() : nullptr;
    co_await wait(0.2);
    if (_Collectbtn) {
        // Clears earlier listeners so that one click runs Collectit once.
        _Collectbtn->removeAllListeners();
        _Collectbtn->bind("OfflineinvestEarnings.Collectit", [this] { Collectit(); });
    }
    if (_parasi) _parasi->text = "$" + ShortScaleString::parseDouble(ToplamKazanc, 3, 1000000);
    co_await wait(0.3);
    if (_collectarea) _collectarea->setActive(ToplamKazanc >= 1);
    if (ToplamKazanc >= 1)
        if (VideoRewardManager* v = Videos()) v->PrepareVideo();
}

void OfflineinvestEarnings::Collectit() {
    collectedCash2 = true;
    GameManager::_Para += ToplamKazanc;
    storeUtcNow(engine(), "timesaved");
    if (_collectarea) _collectarea->setActive(false);
}

VideoRewardManager* OfflineinvestEarnings::Videos() const {
    GameObject* o = engine().find("RewardAdsManager", false);
    return o && !o->pendingDestroy() ? o->getComponent<VideoRewardManager>() : nullptr;
}

void OfflineinvestEarnings::update(float) {
    if (!_collectarea || !_collectarea->activeInHierarchy() || !_collect2xbtn) return;
    VideoRewardManager* v = Videos();
    const bool ready = v && v->VideoReady() && !watching_;
    _collect2xbtn->interactable = ready;
    if (_collect2xtext) {
        const char* key = watching_ ? "away.watching" : ready ? "away.video2x" : "away.noVideo";
        std::string s = texts_.text(engine(), key);
        if (_collect2xtext->text != s) _collect2xtext->text = s;
    }
}

// The doubled amount is paid only for a watched video; without one the plain collection
// stays, so doubling is never free.
void OfflineinvestEarnings::Collectit2x() {
    if (collectedCash2 || paraalindi2x || watching_) return;
    VideoRewardManager* v = Videos();
    if (!v) return;
    // Both callbacks capture this, so ShowFor also gets a weak pointer that expires together with
    // the component.
    std::weak_ptr<void> owner = alive_;
    watching_ = v->ShowFor(
        owner, [this] { PayTwice(); }, [this] { watching_ = false; });
}

void OfflineinvestEarnings::PayTwice() {
    collectedCash2 = true;
    // A repeated callback stops here, so the double amount is added once.
    if (paraalindi2x) return;
    GameManager::_Para += 2 * ToplamKazanc;
    paraalindi2x = true;
    storeUtcNow(engine(), "timesaved");
    if (_collectarea) _collectarea->setActive(false);
}

}  // namespace qm
