#pragma once
// The pearl screen: pearls held, pearls a reset would give, and the reset itself. A reset
// turns all reputation into pearls (one per 14) for one blue diamond, then restarts the
// game through its boot.
#include <cstdint>
#include <string>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class PearlShopUi : public Component {
public:
    QM_COMPONENT(PearlShopUi)
    // Pearls a reset would give.
    static inline int64_t alinacakPearl = 0;
    // Permanent bonuses bought with pearls, in percent.
    static inline int32_t idleEarningPearlYuzde = 0;
    static inline int32_t clickEarningPearlYuzde = 0;
    static inline int32_t powerupPearlYuzde = 0;
    static inline int32_t reputationEarningPearlYuzde = 0;
    static inline int32_t combatEarningPearlYuzde = 0;

    Text* _aktifPearl = nullptr;
    Text* _furtherPearl = nullptr;
    Text* _resettexttoblue = nullptr;
    GameObject* _Areusure = nullptr;
    GameObject* needconnection = nullptr;
    Animator* _mavioz = nullptr;
    Button* restarbtn = nullptr;

    void onEnable() override;
    void update(float dt) override;

    void ResetArea();
    void AmSure();

    // Reputation for one pearl.
    static constexpr int64_t kReputationPerPearl = 14;

private:
    Routine PearlHesap();
    void PlayClick();
    void ShowPearls();
    bool resetting_ = false;  // the exchange is done; the reset scene is on its way
    LangOnce texts_;
};

}  // namespace qm
