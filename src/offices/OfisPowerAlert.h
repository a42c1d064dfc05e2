#pragma once
// Shows the power alert panel while the company is weaker than the target power.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;
class OfisSaldiriGucuHesaplama;

class OfisPowerAlert : public Component {
public:
    QM_COMPONENT(OfisPowerAlert)
    static inline int32_t MaxPower = 0;
    static inline int32_t Alert = 0;

    float timer = 0;
    OfisSaldiriGucuHesaplama* _ofis = nullptr;
    Handle<GameObject> _PowerBalanceObj;

    void start() override;
    void update(float dt) override;

private:
    void Check();
};

}  // namespace qm
