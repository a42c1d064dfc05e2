/*
 * Runs a repeating mission whose waiting crystals and next goal are kept in the store. onEnable
 * loads both along with the followed total, then update lets Check credit a reached goal and
 * redraws the card. GorevlerBasla moves the waiting crystals into the player's balance before the
 * sound and effect start.
 */
#include "rewards/Gorevler.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "ui/TopCanvasPlus.h"

namespace qm {

namespace {
void setText(Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}
}  // namespace

int32_t Gorevler::followedTotal() {
    SaveStore& s = engine().save();
    // The first flag set decides which total is followed; with none set the total is 0.
    if (_idle) return s.getInt("YapilanToplamidleUpgrade");
    if (_clicker) return s.getInt("YapilanToplamClickerUpgrade");
    if (_level) return GameManager::_Level;
    if (_herobuild) return s.getInt("YaratilanToplamKarakter");
    if (_ofisac) return s.getInt("AcilanToplamOfis");
    return 0;
}

void Gorevler::showAreas() {
    const bool pending = bekletilen != 0;
    if (_collectarea && _collectarea->activeSelf() != pending) _collectarea->setActive(pending);
    // This area shows when nothing is pending, so being equal to pending means it is in the wrong
    // state.
    if (_slasharea && _slasharea->activeSelf() == pending) _slasharea->setActive(!pending);
    if (_collectbtn) _collectbtn->interactable = pending;
}

void Gorevler::onEnable() {
    SaveStore& s = engine().save();
    bekletilen = s.getInt(pendingKey());
    Gorevlerkac = s.getInt(goalKey());
    // Read only here: progress made while the screen is open shows at the next opening.
    cekilenstat = followedTotal();
    showAreas();
    _sesmanager = SoundManager::clips(engine());
}

void Gorevler::update(float dt) {
    timer += dt;
    if (timer <= 0.02f) return;
    Check();
    setText(_cristal, std::to_string(bekletilen));
    setText(_Suan, std::to_string(cekilenstat) + "/" + std::to_string(Gorevlerkac));
    showAreas();
    timer = 0;
}

void Gorevler::Check() {
    // One goal is credited per call, so a backlog clears over several ticks: a total of 25 with
    // goal 10 and MaxKac 10 is credited at 10 and at 20, then stops at goal 30. MaxKac must be
    // above zero for the goal to pass the total.
    if (cekilenstat < Gorevlerkac) return;
    SaveStore& s = engine().save();
    // The reward and the raised goal share one transaction; saved apart, an interruption between
    // them could credit the same goal twice.
    SaveStore::Transaction action(s);
    bekletilen += OdulCristal;
    s.setInt(pendingKey(), bekletilen);
    Gorevlerkac += MaxKac;
    s.setInt(goalKey(), Gorevlerkac);
}

void Gorevler::GorevlerBasla() {
    {
        SaveStore& s = engine().save();
        SaveStore::Transaction action(s);
        GameManager::_Crystal += bekletilen;
        // Saved together with the cleared pending count, so crystals are not both credited and
        // still waiting.
        s.setInt("CRYSTAL", GameManager::_Crystal);
        bekletilen = 0;
        s.setInt(pendingKey(), bekletilen);
        s.setInt(goalKey(), Gorevlerkac);
    }
    TopCanvasPlus::CrystalPlusEffect = true;
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->ElmasEarn);
    CristalEff();
}

void Gorevler::CristalEff() {
    if (!_collectbtn) return;
    GameObject* fx = engine().instantiate("Effect/cristalearn", &_collectbtn->gameObject());
    if (!fx) return;
    fx->rect().localScale = {1, 1};
    fx->rect().anchoredPosition = {0, 0};
}

}  // namespace qm
