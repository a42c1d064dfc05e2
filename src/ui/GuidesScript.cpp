/*
 * Runs the tour from one shared page number: start fills the texts and sets it to 1, NextButton
 * raises it, and update activates the matching page. Finnish hides the tour and saves a flag that
 * keeps it hidden at later starts.
 */
#include "ui/GuidesScript.h"

#include "locale/Lang.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

namespace qm {

GameObject* GuidesScript::page(int n) const {
    GameObject* pages[] = {Guide1, Guide2, Guide3, Guide4, Guide5, Guide6, Guide7, Guide8, Guide9};
    // Numbers outside 1 to 9 give null, so update shows nothing for page 0 or 10.
    return n >= 1 && n <= 9 ? pages[n - 1] : nullptr;
}

void GuidesScript::start() {
    // Level 50 or more also skips the tour, without saving the flag.
    if (engine().save().getInt("GuideTaken4") != 0 || GameManager::_Level >= 50) {
        gameObject().setActive(false);
        return;
    }
    auto lang = Lang::Get(engine());
    std::pair<Text*, int> texts[] = {{Education, 1},   {Btc, 2},  {Hire, 3},
                                     {Map, 4},         {Game, 5}, {GuideMentalHealth, 6},
                                     {GuideHealth, 7}, {Mail, 8}, {Fan, 9}};
    for (auto [t, n] : texts)
        if (t) t->text = lang->Guide(n);
    bulunannokta = 1;
}

void GuidesScript::update(float) {
    // Pages already shown stay shown; each page hides itself once it is not current.
    if (GameObject* p = page(bulunannokta); p && !p->activeSelf()) p->setActive(true);
}

void GuidesScript::NextButton() {
    ++bulunannokta;
    SoundManager::play(engine(), _click);
}

void GuidesScript::Finnish() {
    if (Guide9) Guide9->setActive(false);
    gameObject().setActive(false);
    engine().save().setInt("GuideTaken4", 1);
    SoundManager::play(engine(), _click);
}

}  // namespace qm
