#include "lab/CashRain.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace qm {

void CashRain::update(float dt) {
    age += dt;
    GameObject& o = gameObject();
    // Reduced motion: no rain of bills; the effect still ends on time.
    const bool still = engine().display().reduceMotion;
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject* bill = o.child(i);
        if (bill->activeSelf() == still) bill->setActive(!still);
        auto& r = bill->rect();
        // Each bill falls at its own pace and sways a little.
        r.anchoredPosition.y -= fallSpeed * (0.7f + 0.06f * static_cast<float>(i % 6)) * dt;
        r.rotation = 25 * std::sin(age * 4 + static_cast<float>(i));
    }
    if (age >= life) engine().destroy(&o);
}

}  // namespace qm
