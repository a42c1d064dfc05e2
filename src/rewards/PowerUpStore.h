/*
 * Declares a power-up card with its crystal price, its charge count and the widgets that show
 * whether it can be used.
 */
#pragma once
#include <cstdint>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class GameObject;
class Text;

// One power-up card: buys charges with crystals and spends one to start its doubler.
class PowerUpStore : public Component {
public:
    QM_COMPONENT(PowerUpStore)
    bool DoubleidleEarnings = false;
    // These flags are tested in the order written and the first one set decides the kind.
    bool DoubleOfficeEarnings = false;
    bool DoubleClickers = false;
    bool DoubleLevel = false;
    bool DoubleOrderEarnings = false;
    int32_t Cristal = 0;
    // Working copy of the stored charges, reloaded by PowersChooseStart; buying and using change
    // it and save it back.
    int32_t activePower = 0;
    // Of these five texts, only the one for the card's own kind is written.
    Text* idlemax = nullptr;
    Text* officemax = nullptr;
    Text* clickmax = nullptr;
    Text* levelmax = nullptr;
    Text* ordermax = nullptr;
    Text* _usingText = nullptr;
    Text* _cristal = nullptr;
    Text* _activepower = nullptr;
    Button* _useBtn = nullptr;
    GameObject* _usingeffect = nullptr;
    Handle<AudioManager> _sesmanager;

    void onEnable() override;
    void PowersChooseStart();
    void SatinAl();
    void UsePower();

private:
    int kind() const;  // index into powerUpKinds()
    Text* durationText() const;
    LangOnce texts_;
};

}  // namespace qm
