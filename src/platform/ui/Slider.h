#pragma once
#include <algorithm>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace qm {

// A bar with a value between minValue and maxValue; the value is kept inside the range.
class Slider : public Component {
public:
    QM_COMPONENT(Slider)
    Color background{40, 40, 60};
    Color fillColor{90, 200, 120};
    bool interactable = false;  // most bars are displays
    bool showHandle = false;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setValue(float v) {
        float nv = std::clamp(v, min_, std::max(min_, max_));
        if (nv == value_) return;
        value_ = nv;
        if (onValueChanged) onValueChanged(value_);
    }
    void setMaxValue(float m) {
        max_ = m;
        setValue(value_);
    }
    void setMinValue(float m) {
        min_ = m;
        setValue(value_);
    }
    float normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

private:
    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace qm
