#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

// A list of options; one is chosen. Changing the choice runs onValueChanged.
class Dropdown : public Component {
public:
    QM_COMPONENT(Dropdown)
    std::vector<std::string> options;
    bool interactable = true;
    bool expanded = false;
    std::function<void(int)> onValueChanged;
    int value() const { return value_; }
    void setValue(int v) {
        if (v < 0 || v >= static_cast<int>(options.size()) || v == value_) return;
        value_ = v;
        if (onValueChanged) onValueChanged(v);
    }

    // The open list lies just below the box, one row of the box's height per option.
    Rect listRect() const {
        Rect r = gameObject().worldRect();
        float total = r.h * static_cast<float>(options.size());
        return Rect{r.x, r.y - total - 6, r.w, total};
    }
    // Option under p in the open list, or -1.
    int optionAt(Vec2 p) const {
        Rect list = listRect();
        if (!expanded || !list.contains(p) || list.h <= 0) return -1;
        float rowH = list.h / static_cast<float>(options.size());
        int i = static_cast<int>((list.y + list.h - p.y) / rowH);
        return i >= 0 && i < static_cast<int>(options.size()) ? i : -1;
    }

private:
    int value_ = 0;
};

}  // namespace qm
