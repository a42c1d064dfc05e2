#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"

namespace qm {

// A filled shape: plain, rounded, circle, a convex polygon, or a named picture drawn in code
// by the front-end ("sprite"). fillAmount cuts it horizontally, vertically or radially.
class Image : public Component {
public:
    QM_COMPONENT(Image)
    enum class Shape { Rect, Rounded, Circle, Sprite, Polygon };
    enum class Fill { None, Horizontal, Vertical, Radial };

    Color color{255, 255, 255};
    Color gradientTo{0, 0, 0, 0};  // alpha 0: no gradient; else top colour = color, bottom = this
    Shape shape = Shape::Rounded;
    float radius = 18;
    std::string sprite;  // name of a picture drawn in code when shape is Sprite
    // Polygon: the corners in order round a convex shape, as fractions of the rect
    // ((0, 0) bottom left, (1, 1) top right). Fewer than three draw nothing.
    std::vector<Vec2> points;
    Fill fill = Fill::None;
    float fillAmount = 1;
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
    bool raycast = true;

    void onEnable() override { gameObject().raycastTarget = raycast; }
    void onDisable() override { gameObject().raycastTarget = false; }
    void setRaycast(bool on) {
        raycast = on;
        if (isActiveAndEnabled()) gameObject().raycastTarget = on;
    }
};

}  // namespace qm
