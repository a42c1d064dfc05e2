/*
 * Offers a drawn reward for watching a video. update counts the time without a running bonus and
 * shows the top-bar button once a video is loaded; the button opens the popup, RewardShow plays
 * the video, and its rewarded event pays through Oduller. A payout or a refusal hides the offer,
 * requests another video and leads to a new draw, with timerGet as the next wait. ShowFor lends
 * the same video to other code, and while borrower_ is set the ad events go there instead of to
 * the offer.
 */
#include "rewards/VideoRewardManager.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/ads/RewardedAds.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/BottomButtons.h"
#include "ui/TopCanvas.h"

namespace qm {

namespace {
void setShown(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
Button* buttonOf(GameObject* o) {
    return o ? o->getComponent<Button>() : nullptr;
}
}  // namespace

void VideoRewardManager::awake() {
    VerileriYerlestir();
    timerGet = 100;
    // The bound 4 keeps reward 5, the office bonus, out of the draw; 6 lets it in.
    maxdeger = 4;
    if (GameManager::AcilanToplamOfis >= 1) {
        maxdeger = 6;
        engine().log().write("6");
    }
    Draw();
    _totalseconds = 0;
    yenidenac = false;
    startRoutine(ClientStart());
}

void VideoRewardManager::onDestroy() {
    // The handlers capture this, so they are emptied first: a later ad event would otherwise call
    // into a destroyed object.
    if (rewardBasedVideo) rewardBasedVideo->setHandlers({});
    // The top bar outlives this scene: leave nothing on it that points here.
    TopCanvas* bar = TopCanvas::instance;
    // The bar is touched only if it is the one this manager looked up.
    if (!bar || &bar->gameObject() != _Topcanvas) return;
    for (GameObject* o : {_RewardTopButon.get(), _rewardget ? &_rewardget->gameObject() : nullptr,
                          _maybelater ? &_maybelater->gameObject() : nullptr})
        if (Button* b = buttonOf(o)) b->removeAllListeners();
    // The next scene's manager may already have put itself here; its handles must then stay.
    if (_bonuses && _bonuses->_manager == this) {
        _bonuses->_manager = nullptr;
        _bonuses->_ofisler = nullptr;
        _bonuses->_sahne = nullptr;
    }
}

// Finds the bar's pieces, links this manager with the bonuses and binds the buttons. It runs from
// awake and again from RewardBonuses::start, so it must stay repeatable.
void VideoRewardManager::VerileriYerlestir() {
    _Topcanvas = engine().find("TopCanvas", false);
    if (!_Topcanvas) return;
    // By name, so a new piece in the bar cannot shift what is found.
    auto named = [](GameObject* o, const char* name) { return o ? o->findChild(name) : nullptr; };
    _RewardTopButon = named(named(_Topcanvas.get(), "Hud"), "RewardButton");
    _RewardObj = named(_Topcanvas.get(), "RewardPopup");
    GameObject* buttons = named(_RewardObj.get(), "Buttons");
    _rewardget = buttonOf(named(buttons, "Watch"));
    _maybelater = buttonOf(named(buttons, "MaybeLater"));
    _odulBox = named(_RewardObj.get(), "OdulBox");
    _odulCristal = named(_RewardObj.get(), "OdulCristal");
    _odulClickEarnings10x = named(_RewardObj.get(), "OdulClick10x");
    _odulidleEarnings10x = named(_RewardObj.get(), "Odulidle10x");
    _odulOfisKazanc10x = named(_RewardObj.get(), "OdulOfis10x");
    _bonuses = _Topcanvas->getComponent<RewardBonuses>();
    if (_bonuses) {
        _bonuses->_manager = this;
        // The bar by its object's name (a lookup), not by a walk of every component.
        GameObject* bar = engine().find("BottomButtons", false);
        BottomButtons* bb = bar ? bar->getComponent<BottomButtons>() : nullptr;
        if (!bb) bb = engine().findComponent<BottomButtons>();
        if (bb) {
            _bonuses->_ofisler = bb->_ofisler;
            _bonuses->_sahne = bb->_sahne;
        }
    }
    // Runs again when the bonuses start: bind once, not twice.
    if (Button* b = buttonOf(_RewardTopButon.get())) {
        b->removeAllListeners();
        // Holds a handle and not this, so a tap after the manager is gone does nothing.
        b->bind("VideoRewardManager.OdulButonClick", [self = Handle<VideoRewardManager>(this)] {
            if (self) self->OdulButonClick();
        });
    }
    if (_rewardget) {
        _rewardget->removeAllListeners();
        _rewardget->bind("VideoRewardManager.RewardShow",
                         [self = Handle<VideoRewardManager>(this)] {
                             if (self) self->RewardShow();
                         });
    }
    if (_maybelater) {
        _maybelater->removeAllListeners();
        _maybelater->bind("VideoRewardManager.MaybeLater",
                          [self = Handle<VideoRewardManager>(this)] {
                              if (self) self->MaybeLater();
                          });
    }
}

void VideoRewardManager::Draw() {
    RewardNum = engine().random().range(1, maxdeger);
}

// The time towards an offer counts only while this holds, which keeps a new offer from appearing
// during a bonus.
bool VideoRewardManager::AllBonusesOff() const {
    return RewardBonuses::Click10xBonus == 1 && RewardBonuses::idle10xBonus == 1 &&
           RewardBonuses::Ofis10xBonus == 1;
}

bool VideoRewardManager::TopShown() const {
    return _RewardTopButon && _RewardTopButon->activeSelf();
}

void VideoRewardManager::LoadVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadAd(AdRequest{}, adUnitId);
}

void VideoRewardManager::StartClient() {
    AdClient* ads = engine().ads();
    // clientStarted_ stays false here, so PrepareVideo will try again.
    if (!ads) return;
    ads->initialize(appId);
    rewardBasedVideo = &ads->rewardBasedVideo();
    clientStarted_ = true;
    RewardBasedVideoAd::Handlers h;
    h.loaded = [this] { Videoloaded = true; };
    h.failedToLoad = [this](const std::string&) { Videoloaded = false; };
    // A borrower takes the reward even while the offer's button is shown; without one, the offer
    // pays only if that button is visible.
    h.rewarded = [this](const AdReward&) {
        if (borrower_) {
            // The lock keeps the owner alive during the call; an owner that is gone gets none.
            auto b = borrower_->owner.lock();
            if (b && !borrower_->paid) {
                borrower_->paid = true;  // once per video here too
                borrower_->rewarded();
            }
        } else if (TopShown()) {
            Oduller();
        }
    };
    h.closed = [this] {
        engine().log().write("HandleRewardBasedVideoClosed event received");
        if (borrower_) {
            // Moved out before the callback runs, so borrower_ is already empty and a new ShowFor
            // from inside it is not refused as a second borrower.
            auto b = std::move(borrower_);
            if (b->owner.lock()) b->closed();
            // That video is gone: load the next one for the offers.
            Videoloaded = false;
            startRoutine(RequestVideo(1));
            return;
        }
        MaybeLater();
    };
    // Set before the load, so that its result finds the handlers in place.
    rewardBasedVideo->setHandlers(std::move(h));
    LoadVideo();
}

Routine VideoRewardManager::ClientStart() {
    // At awake timerGet is 100, so this waits 50 s. The offer is due after 100 s of counted time,
    // which leaves the video time to load.
    co_await wait(timerGet * 0.5);
    StartClient();
    Draw();
    // Lets update start another attempt if no video arrives.
    internetgerigeldi = false;
    engine().log().write("YAVAS OL rewardnum:" + std::to_string(RewardNum));
}

// Brings a video forward without waiting for ClientStart: the first call starts the client, and
// later ones load only if none is ready.
void VideoRewardManager::PrepareVideo() {
    if (!clientStarted_)
        StartClient();
    else if (!VideoReady())
        LoadVideo();
}

bool VideoRewardManager::VideoReady() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

bool VideoRewardManager::ShowFor(std::weak_ptr<void> owner, std::function<void()> rewarded,
                                 std::function<void()> closed) {
    // On false nothing has been stored and neither callback will run, so the caller must handle
    // the refusal itself.
    if (!VideoReady() || borrower_) return false;
    // Stored before show, so that events from this video already find their borrower.
    borrower_ = std::make_unique<Borrower>(
        Borrower{std::move(owner), std::move(rewarded), std::move(closed), false});
    rewardBasedVideo->show();
    engine().log().write("AD SHOWıNGGG");
    return true;
}

Routine VideoRewardManager::RequestVideo(float seconds) {
    co_await wait(seconds);
    LoadVideo();
    internetgerigeldi = false;
}

Routine VideoRewardManager::AfterGrant() {
    co_await wait(1);
    Draw();
    _totalseconds = 0;
    // Arms Oduller again for the next offer, a second after the payout.
    odulverildi = false;
}

void VideoRewardManager::update(float dt) {
    if (!_RewardTopButon) return;
    const bool off = AllBonusesOff();
    // Stops counting shortly after both limits below are passed. With timerGet at 40 the offer is
    // due after 40 s, the retry after 43 s, and the count ends just past 45.
    if (_totalseconds < timerGet + 5 && off) _totalseconds += dt;
    // yenidenac lets the button appear once per round; SaveTime, MaybeLater or the retry below
    // clears it.
    if (_totalseconds > timerGet && !TopShown() && Videoloaded && !yenidenac && off) {
        if (_rewardget) _rewardget->interactable = true;
        setShown(_RewardTopButon.get(), true);
        if (Button* b = buttonOf(_RewardTopButon.get())) b->interactable = true;
        internetgerigeldi = true;
        yenidenac = true;
        engine().log().write("CEKiLMiS OLMASı LAZıM");
    }
    // No video 3 s after the offer was due: start the client again and count from zero.
    // internetgerigeldi keeps this from repeating each frame until ClientStart or RequestVideo
    // clears it.
    if (_totalseconds > timerGet + 3 && !TopShown() && !internetgerigeldi && off && !Videoloaded) {
        engine().log().write("BOSTA CEKiYORUM");
        internetgerigeldi = true;
        _totalseconds = 0;
        yenidenac = false;
        startRoutine(ClientStart());
        timerGet = 70;
    }
}

void VideoRewardManager::HidePictures() {
    for (GameObject* o : {_odulBox.get(), _odulCristal.get(), _odulClickEarnings10x.get(),
                          _odulidleEarnings10x.get(), _odulOfisKazanc10x.get()})
        setShown(o, false);
}

void VideoRewardManager::PlayClick() {
    // Looked up on the first click and kept; without the top bar the click is silent.
    if (!_sesmanager && TopCanvas::instance)
        _sesmanager = TopCanvas::instance->gameObject().getComponent<AudioManager>();
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->Click);
}

void VideoRewardManager::OdulButonClick() {
    setShown(_RewardObj.get(), true);
    odulverildi = false;
    GameObject* pictures[] = {_odulBox.get(), _odulCristal.get(), _odulClickEarnings10x.get(),
                              _odulidleEarnings10x.get(), _odulOfisKazanc10x.get()};
    // Reward 1 is at index 0. The check keeps an undrawn 0 from reading before the array.
    if (RewardNum >= 1 && RewardNum <= 5) setShown(pictures[RewardNum - 1], true);
    if (_rewardget) {
        setShown(_rewardget->gameObject().findChild("Text"), true);
        setShown(_rewardget->gameObject().findChild("Wait"), false);
    }
    // Blocks a second tap while the popup is open; Oduller or the next offer in update enables it
    // again.
    if (Button* b = buttonOf(_RewardTopButon.get())) b->interactable = false;
    engine().log().write("onClick : " + std::to_string(RewardNum));
    PlayClick();
}

// Starts the video but pays nothing: the payout waits for the ad's rewarded event.
void VideoRewardManager::RewardShow() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        engine().log().write("AD SHOWıNGGG");
    } else {
        engine().log().write("Reward based video ad is not ready yet");
    }
    if (_rewardget) {
        _rewardget->interactable = false;
        setShown(_rewardget->gameObject().findChild("Wait"), true);
        setShown(_rewardget->gameObject().findChild("Text"), false);
    }
    PlayClick();
}

void VideoRewardManager::Oduller() {
    // A repeated rewarded event pays once; the flag is set at the end and cleared by AfterGrant,
    // MaybeLater or the next opening of the popup.
    if (odulverildi) return;
    {
        // Puts the changed count and its stored value in one transaction.
        SaveStore::Transaction action(engine().save());
        switch (RewardNum) {
            case 1:
                Player::normalKutu += 1;
                engine().save().setInt("BCboxNum", Player::normalKutu);
                break;
            case 2:
                GameManager::_Crystal += 10;
                engine().save().setInt("CRYSTAL", GameManager::_Crystal);
                timerGet = 40;
                break;
            case 3:
                // The ten-fold bonuses live in memory and end with the session, so these cases
                // store nothing.
                if (_bonuses) _bonuses->ClickBonusAlindi();
                timerGet = 65;
                break;
            case 4:
                if (_bonuses) _bonuses->idleBonusAlindi();
                timerGet = 70;
                break;
            case 5:
                if (_bonuses) _bonuses->OfisBonusAlindi();
                timerGet = 50;
                break;
            default:
                break;
        }
    }
    engine().log().write("Oduller : " + std::to_string(RewardNum));
    startRoutine(AfterGrant());
    // Asks for the next video before its offer is due: a timerGet of 65 gives 42.5 s, and 40 gives
    // 30 s.
    startRoutine(RequestVideo(timerGet * 0.5f + 10));
    HidePictures();
    setShown(_RewardObj.get(), false);
    if (Button* b = buttonOf(_RewardTopButon.get())) b->interactable = true;
    setShown(_RewardTopButon.get(), false);
    odulverildi = true;
    internetgerigeldi = false;
}

// Resets the offer after a refusal, and also when a video closes without a borrower, so it must
// work with the popup already hidden.
void VideoRewardManager::MaybeLater() {
    HidePictures();
    setShown(_RewardObj.get(), false);
    setShown(_RewardTopButon.get(), false);
    _totalseconds = 0;
    yenidenac = false;
    // The next offer is due after 40 s, and its video is requested after 30.
    timerGet = 40;
    startRoutine(RequestVideo(30));
    odulverildi = false;
    if (_rewardget) _rewardget->interactable = true;
    internetgerigeldi = false;
    // awake checked this once at scene start; an office opened since then brings reward 5 into the
    // draw from here.
    if (maxdeger != 6 && GameManager::AcilanToplamOfis >= 1) maxdeger = 6;
    Draw();
    PlayClick();
}

// Called by the bonuses when one ends: the wait for the next offer starts over and the button may
// appear again.
void VideoRewardManager::SaveTime() {
    _totalseconds = 0;
    yenidenac = false;
}

}  // namespace qm
