/*
 * Moves the figure by fixed steps per update, ignoring dt. A jump from 0 rises 1 per update to 5,
 * then falls 0.5 per update, landing after fifteen updates.
 */
#include "ui/testtest.h"

#include "platform/engine/GameObject.h"

namespace qm {

void testtest::Ziplat() {
    jumping = true;
    falling = false;
}

void testtest::update(float) {
    Vec2& p = gameObject().rect().anchoredPosition;
    p.x += 0.1f;
    if (jumping) {
        p.y += 1;
        if (p.y >= 5) {
            p.y = 5;
            jumping = false;
            falling = true;
        }
    } else if (falling) {
        p.y -= 0.5f;
        if (p.y <= 0) {
            p.y = 0;
            falling = false;
        }
    }
}

}  // namespace qm
