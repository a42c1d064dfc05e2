#pragma once
// The ten-fold rewards on the top bar: each runs 60 s of wall-clock time from its start,
// with the remaining seconds and the reward's icon shown under the bar.
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Services.h"

namespace qm {

class GameObject;
class Text;
class VideoRewardManager;

class RewardBonuses : public Component {
public:
    QM_COMPONENT(RewardBonuses)
    // 10 while a ten-fold reward runs, else 1.
    static inline int32_t Click10xBonus = 1;
    static inline int32_t idle10xBonus = 1;
    static inline int32_t Ofis10xBonus = 1;

    SysTime _clickbonustimer{}, _idlebonustimer{}, _ofisbonustimer{};
    std::chrono::duration<double> _clickkalan{0}, _idlekalan{0}, _ofiskalan{0};
    bool clickbonusaldim = false, idlebonusaldim = false, ofisbonusaldim = false;
    Text* _timer = nullptr;
    GameObject* _bonustimer = nullptr;  // icons: 0 tap, 1 idle, 2 office
    // Set by the manager of the current main scene, cleared when it goes.
    Handle<VideoRewardManager> _manager;
    Handle<GameObject> _ofisler;
    Handle<GameObject> _sahne;

    void start() override;
    void update(float dt) override;

    void ClickBonusAlindi();
    void idleBonusAlindi();
    void OfisBonusAlindi();

    // "00:" and the seconds left of a bonus that has run for `elapsed`.
    static std::string TimerText(std::chrono::duration<double> elapsed);

private:
    void begin(int32_t& multiplier, bool& running, SysTime& since, int icon);
    void tick(int32_t& multiplier, bool& running, SysTime& since,
              std::chrono::duration<double>& kalan);
};

}  // namespace qm
