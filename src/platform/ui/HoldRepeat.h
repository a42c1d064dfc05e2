#pragma once

namespace qm {

// Press-and-hold repetition, called each frame while a button is held: the first repeat
// comes once the hold passes `delay`, then one each time a further `interval` has passed.
// `held` and `sinceRepeat` are the caller's accumulators; true on a frame that repeats.
inline bool holdRepeat(float dt, float& held, float& sinceRepeat, float delay, float interval) {
    held += dt;
    if (held <= delay) return false;
    sinceRepeat += dt;
    if (sinceRepeat <= interval) return false;
    sinceRepeat = 0;
    return true;
}

}  // namespace qm
