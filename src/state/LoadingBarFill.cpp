/*
 * Adds up frame time and moves the slider to elapsed_ / seconds, stopping at 1.
 */
#include "state/LoadingBarFill.h"

#include <algorithm>

#include "platform/ui/Slider.h"

namespace qm {

void LoadingBarFill::update(float dt) {
    elapsed_ += dt;
    if (slider) slider->setValue(std::min(1.0f, elapsed_ / seconds));
}

}  // namespace qm
