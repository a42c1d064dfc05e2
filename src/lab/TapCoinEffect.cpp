/*
 * Ages the effect, animates its label and destroys its object once finished.
 */
#include "lab/TapCoinEffect.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "ui/CoinCollectEffect.h"

namespace qm {

void TapCoinEffect::update(float dt) {
    age += dt;
    if (label) {
        // Halfway through, t is 0.5, the label's height 110 and its alpha 127.
        float t = std::min(age / labelTime, 1.0f);
        label->gameObject().rect().anchoredPosition.y = 40 + 140 * t;
        label->color.a = static_cast<uint8_t>(255 * (1 - t));
        if (t >= 1) label->gameObject().setActive(false);
    }
    const bool landed = !coin || coin->ok;
    if ((landed && age >= labelTime) || age >= maxLife) engine().destroy(&gameObject());
}

}  // namespace qm
