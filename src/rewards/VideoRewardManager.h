#pragma once
// Offers a rewarded video at intervals from the top bar. The countdown stands still while a
// ten-fold reward runs; without a loaded video the offer waits and the client is retried.
// A watched video grants the reward shown in the popup, once per video.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class GameObject;
class RewardBasedVideoAd;
class RewardBonuses;

class VideoRewardManager : public Component {
public:
    QM_COMPONENT(VideoRewardManager)
    // The reward of the next video, 1 to 5, and whether the offer is up and unanswered.
    static inline int32_t RewardNum = 0;
    static inline bool yenidenac = false;

    Handle<GameObject> _Topcanvas;
    Handle<GameObject> _RewardTopButon;
    Handle<GameObject> _RewardObj;
    Handle<Button> _rewardget;
    Handle<Button> _maybelater;
    Handle<GameObject> _odulBox;
    Handle<GameObject> _odulCristal;
    Handle<GameObject> _odulClickEarnings10x;
    Handle<GameObject> _odulidleEarnings10x;
    Handle<GameObject> _odulOfisKazanc10x;
    Handle<RewardBonuses> _bonuses;

    float _totalseconds = 0;
    float timerGet = 100;
    int32_t maxdeger = 4;
    bool odulverildi = false;
    bool internetgerigeldi = false;
    bool Videoloaded = false;
    RewardBasedVideoAd* rewardBasedVideo = nullptr;
    Handle<AudioManager> _sesmanager;

    // Settings: the ad client's identifiers.
    std::string appId;
    std::string adUnitId;

    void awake() override;
    void onDestroy() override;
    void update(float dt) override;

    void VerileriYerlestir();
    void OdulButonClick();
    void RewardShow();
    void MaybeLater();
    void Oduller();
    void SaveTime();

    // Another screen's video (the offline payout's doubled collection), outside the offer
    // cycle. PrepareVideo starts the client and loads a video now if none is on its way;
    // ShowFor shows the loaded video and sends its reward and close to the callbacks, which
    // are dropped unheard once `owner` has expired.
    void PrepareVideo();
    bool VideoReady() const;
    bool ShowFor(std::weak_ptr<void> owner, std::function<void()> rewarded,
                 std::function<void()> closed);

private:
    struct Borrower {
        std::weak_ptr<void> owner;
        std::function<void()> rewarded, closed;
        bool paid = false;
    };
    std::unique_ptr<Borrower> borrower_;
    bool clientStarted_ = false;

    void StartClient();
    Routine ClientStart();
    Routine AfterGrant();
    Routine RequestVideo(float seconds);
    void Draw();
    void LoadVideo();
    void HidePictures();
    void PlayClick();
    bool AllBonusesOff() const;
    bool TopShown() const;
};

}  // namespace qm
