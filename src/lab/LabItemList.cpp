/*
 * Opens rows from a purchase count that it only reads: update() shows the rows up to the first
 * unbought one, or the full list once, and refreshes the totals on every call.
 */
#include "lab/LabItemList.h"

#include <algorithm>

#include "locale/Lang.h"
#include "platform/engine/GameObject.h"
#include "state/Player.h"

namespace qm {

void LabItemList::start() {
    lang_ = Lang::Get(engine());
}

void LabItemList::update(float) {
    // Rows wait until GuideDone is 1; the totals below do not.
    if (Player::GuideDone == 1 && _rect) {
        // A count outside the list (a damaged save) opens the first row only, or all of them.
        const int rows = static_cast<int>(_rect->childCount());
        const int k = std::clamp(bought_, 0, rows);
        if (k == rows && !kasmaonle) {
            startRoutine(FullList(k));
            kasmaonle = true;
        }
        if (k < rows && !_rect->child(static_cast<size_t>(k))->activeSelf()) startRoutine(Open(k));
    }
    if (!lang_) lang_ = Lang::make(1);
    showTotals(*lang_);
}

// With k = 2 and a row step of 128.5 the height is 2 * 128.5 + 140 = 397, and rows 0 to 2 are
// shown.
Routine LabItemList::Open(int k) {
    co_await wait(0.2);
    for (int i = k; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, static_cast<float>(k) * rowStep + 140};
        if (GameObject* row = _rect->child(static_cast<size_t>(i))) row->setActive(true);
    }
    co_await wait(0.1);
}

Routine LabItemList::FullList(int k) {
    for (int i = k - 1; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, static_cast<float>(k) * rowStep + 50};
        if (GameObject* row = _rect->child(static_cast<size_t>(i))) row->setActive(true);
    }
    co_await wait(0.1);
}

}  // namespace qm
