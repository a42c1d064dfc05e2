#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <utility>

namespace qm {

// The content is anchored at the viewport's top-left with pivot (0, 1), so its
// anchored position is the scroll offset: x <= 0 moves it left, y >= 0 moves it up.
float ScrollView::maxOffsetX() const {
    if (!content) return 0;
    return std::max(0.0f, content->worldRect().w - gameObject().worldRect().w);
}

float ScrollView::maxOffsetY() const {
    if (!content) return 0;
    return std::max(0.0f, content->worldRect().h - gameObject().worldRect().h);
}

// Read through a const object: the writable rect() would drop the kept world rectangles.
float ScrollView::offsetX() const {
    return content ? -std::as_const(*content).rect().anchoredPosition.x : 0;
}
float ScrollView::offsetY() const {
    return content ? std::as_const(*content).rect().anchoredPosition.y : 0;
}

void ScrollView::scrollBy(float dx, float dy) {
    if (!content) return;
    Vec2 scale = gameObject().worldScale();
    float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    // Worked out before the write: the sizes place the content, the write then drops that.
    Vec2 p = std::as_const(*content).rect().anchoredPosition;
    if (horizontal) p.x = -std::clamp(offsetX() + dx, 0.0f, maxOffsetX() / sx);
    if (vertical) p.y = std::clamp(offsetY() + dy, 0.0f, maxOffsetY() / sy);
    content->rect().anchoredPosition = p;
}

}  // namespace qm
