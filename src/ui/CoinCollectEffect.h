#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;

// A coin placed by a tap that drifts, then flies to the cash counter's landing point
// ("CashEffectTo") and tells the top bar when it arrived. Its placer owns its lifetime.
class CoinCollectEffect : public Component {
public:
    QM_COMPONENT(CoinCollectEffect)
    Handle<GameObject> _positionToGo;
    bool ready = false;
    bool ok = false;
    Animator* _anim = nullptr;

    void start() override;
    void update(float dt) override;
    Routine Readymi();
};

}  // namespace qm
