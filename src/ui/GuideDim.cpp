/*
 * Lays four dark pieces around the current pointer's target each frame, so the hole follows a
 * control that moves. Top and bottom span the full width; left and right fill only the band
 * between them, so no pieces overlap.
 */
#include "ui/GuideDim.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "ui/GuideLayout.h"
#include "ui/GuidePointer.h"

namespace qm {

using guide::kCanvasH;
using guide::kCanvasW;
using guide::placeWorld;

void GuideDim::update(float) {
    GuidePointer* p = GuidePointer::current(engine());
    GameObject* t = p ? p->target() : nullptr;
    if (!t) {
        placeWorld(_top, {0, 0, kCanvasW, kCanvasH});
        for (GameObject* o : {_bottom.get(), _left, _right}) guide::setShown(o, false);
        return;
    }
    for (GameObject* o : {_bottom.get(), _left, _right}) guide::setShown(o, true);
    // The hole leaves room for the hand's frame around the control.
    const float m = 34;
    Rect r = t->hitRect();
    // A control at x 10, 100 wide, gives x0 = 0 (clamped from -24) and x1 = 144.
    float x0 = std::clamp(r.x - m, 0.0f, kCanvasW), x1 = std::clamp(r.x + r.w + m, 0.0f, kCanvasW);
    float y0 = std::clamp(r.y - m, 0.0f, kCanvasH), y1 = std::clamp(r.y + r.h + m, 0.0f, kCanvasH);
    placeWorld(_top, {0, y1, kCanvasW, kCanvasH - y1});
    placeWorld(_bottom.get(), {0, 0, kCanvasW, y0});
    placeWorld(_left, {0, y0, x0, y1 - y0});
    placeWorld(_right, {x1, y0, kCanvasW - x1, y1 - y0});
}

}  // namespace qm
