#pragma once
// Motion and lifetime of the tap's coin effect: its amount label rises and fades while
// its coin flies to the cash counter; the whole effect goes once the coin has landed.
#include "platform/engine/Component.h"

namespace qm {

class CoinCollectEffect;
class Text;

class TapCoinEffect : public Component {
public:
    QM_COMPONENT(TapCoinEffect)
    float age = 0;
    // The label's rise and fade.
    float labelTime = 0.9f;
    // Upper bound, for a coin whose landing point never comes into reach.
    float maxLife = 5;
    Text* label = nullptr;
    CoinCollectEffect* coin = nullptr;

    void update(float dt) override;
};

}  // namespace qm
