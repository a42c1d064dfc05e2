#pragma once
// The payout for the time the game was closed: a tenth of the lab's income per second
// for each second away, at most six hours, offered once per run on a panel.
#include <chrono>
#include <memory>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"
#include "platform/engine/Services.h"

namespace qm {

class Button;
class GameObject;
class Text;
class VideoRewardManager;

class OfflineinvestEarnings : public Component {
public:
    QM_COMPONENT(OfflineinvestEarnings)
    static inline double TotalidleEarnings = 0;
    static inline double OfflineidleEarnings = 0;
    static inline bool acildi = false;
    static inline bool collectedCash2 = false;

    SysTime startTime{};
    std::chrono::duration<double> currentTime{0};
    float TimeSeconds = 0;
    double ToplamKazanc = 0;
    bool paraalindi2x = false;
    GameObject* _collectarea = nullptr;
    Text* _parasi = nullptr;
    Button* _Collectbtn = nullptr;
    // The doubled collection plays a rewarded video first; its button says when none is
    // loaded.
    Button* _collect2xbtn = nullptr;
    Text* _collect2xtext = nullptr;

    void Collectit();
    void Collectit2x();

    void awake() override;
    void update(float dt) override;

private:
    Routine Check();
    void PayTwice();
    VideoRewardManager* Videos() const;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the video's callbacks check it
    bool watching_ = false;
    LangOnce texts_;
};

}  // namespace qm
