/*
 * Shows the fetched high-score table as rows in a scroll view. HSController reaches the single
 * instance through a static pointer, raises loading while it waits, and then passes a flat list of
 * fields to getScrollEntrys, which replaces the old rows. update copies the loading flag to the
 * loading text each frame.
 */
#include "online/Scrolllist.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace qm {

namespace {
constexpr Color kYellow{255, 214, 64};
// Light enough to read on the row background.
constexpr Color kRed{255, 120, 120};

Text* textOf(GameObject* o) {
    // Gives null for a missing part, so a row without it is still filled as far as possible.
    return o ? o->getComponentInChildren<Text>(true) : nullptr;
}
}  // namespace

void Scrolllist::awake() {
    if (instance5 && instance5 != this) {
        // A second list removes its whole object, and the first stays in charge.
        engine().destroy(&gameObject());
        return;
    }
    instance5 = this;
}

void Scrolllist::onDestroy() {
    if (instance5 == this) instance5 = nullptr;
}

void Scrolllist::update(float) {
    if (LoadingText) LoadingText->setActive(loading);
}

void Scrolllist::getScrollEntrys(const std::vector<std::string>& fields) {
    if (!ScrollContain) return;
    for (auto& c : ScrollContain->children()) engine().destroy(c.get());
    King = nullptr;
    // Three fields make a row and a remainder is dropped: 7 fields give 2 rows.
    size_t rows = fields.size() / 3;
    for (size_t i = 0; i < rows; ++i) {
        int j = static_cast<int>(i) + 1;
        GameObject* row = engine().instantiate(ScrollEntry, ScrollContain.get());
        if (!row) return;
        row->rect().localScale = ScrollContain->rect().localScale;
        row->rect().anchorMin = {0.5f, 1};
        row->rect().anchorMax = {0.5f, 1};
        row->rect().pivot = {0.5f, 1};
        // Rows hang from the top edge, each one rowPitch lower; the third is at -10 - 2 *
        // rowPitch.
        row->rect().anchoredPosition = {0, -10 - rowPitch * static_cast<float>(i)};
        const std::string& name = fields[i * 3];
        const std::string& scoreText = fields[i * 3 + 1];
        const std::string& third = fields[i * 3 + 2];
        GameObject* posBox = row->child(0);
        GameObject* position = posBox ? posBox->findChild("ScorePosition") : nullptr;
        King = posBox ? posBox->child(1) : nullptr;
        Text* pos = textOf(position);
        Text* nameText = textOf(row->child(1) ? row->child(1)->findChild("ScoreText") : nullptr);
        Text* rep = textOf(row->child(2) ? row->child(2)->findChild("RepKac") : nullptr);
        Text* score = textOf(row->child(3) ? row->child(3)->child(0) : nullptr);
        if (pos) pos->text = std::to_string(j);
        if (nameText) nameText->text = name;
        if (score) score->text = scoreText;
        if (rep) rep->text = third;
        if (j == 1 && pos) pos->color = kYellow;
        if (King) King->setActive(j == 1);
        // A third field of 9999 marks the player's own row. The test comes after the yellow one,
        // so a player in first place is shown in red.
        if (third == "9999") {
            if (nameText) nameText->color = kRed;
            if (pos) pos->color = kRed;
            yourPosition = j;
        }
    }
    // The scroll view's content grows with the rows.
    ScrollContain->rect().sizeDelta.y = rowPitch * static_cast<float>(rows) + 20;
}

}  // namespace qm
