#pragma once
// Placement of an object inside its parent, in design units of a 1080 x 1920 canvas, y up.
// Anchors are fractions of the parent's rect; with equal anchors the size is sizeDelta and
// the pivot sits at the anchor point plus anchoredPosition. With spread anchors the size
// grows with the parent (size = parent span * (max - min) + sizeDelta).
#include <cmath>

namespace qm {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    if (t > 1) t = 1;
    if (t < 0) t = 0;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
inline float lerp(float a, float b, float t) {
    if (t > 1) t = 1;
    if (t < 0) t = 0;
    return a + (b - a) * t;
}

// Critically damped smoothing toward a target (as game engines provide it).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: bottom-left corner, y up
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise

    void stretch(float left = 0, float right = 0, float bottom = 0, float top = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {-(left + right), -(bottom + top)};
        // The anchored position is measured at the pivot, so margins depend on it.
        anchoredPosition = {left - (left + right) * pivot.x, bottom - (bottom + top) * pivot.y};
    }
    void anchor(float ax, float ay) { anchorMin = anchorMax = {ax, ay}; }
};

}  // namespace qm
