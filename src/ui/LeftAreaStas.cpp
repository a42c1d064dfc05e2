/*
 * Copies the player's two chest counts onto their buttons each frame, hiding a button whose count
 * is 0. A press goes through open, which stores the chest number before it shows the chest panel,
 * and sets the shared flag that ParticleBackground reads to hide its layer.
 */
#include "ui/LeftAreaStas.h"

#include <string>

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "rewards/HangiChestAciliyor.h"
#include "state/Player.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {
void chestButton(GameObject* button, Text* label, int32_t& count) {
    // The count is a reference to the player's own, so a negative one is corrected there too.
    if (count < 0) count = 0;
    if (!button) return;
    bool want = count > 0;
    if (button->activeSelf() != want) button->setActive(want);
    if (want && label) {
        std::string s = std::to_string(count);
        if (label->text != s) label->text = s;
    }
}
}  // namespace

void LeftAreaStas::update(float) {
    chestButton(_chestBasic, _basictext, Player::normalKutu);
    chestButton(_chestLegend, _legendtext, Player::legendKutu);
}

void LeftAreaStas::open(int chest) {
    HangiChestAciliyor::ChestNum = chest;
    if (_ChestUi) _ChestUi->setActive(true);
    BackgroundAktif::Aktif = true;
    // Looked up on the first press, then kept in the handle.
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->KutuTikla);
}

void LeftAreaStas::OpenBasic() {
    open(1);
}
void LeftAreaStas::OpenLegend() {
    open(2);
}

}  // namespace qm
