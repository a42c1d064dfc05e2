/*
 * Sells a lock for diamonds of one colour and removes it once it is open. SatinAl takes the price,
 * stores the new balance and the lock's opened flag in one transaction, shows the objects behind
 * the lock and starts the effect that ends by destroying it. On a later start the same stored
 * flag, keyed by KilitNum, makes OpenedAtStart show those objects without payment and destroy the
 * lock.
 */
#include "offices/KilitliOfis.h"

#include "locale/LangSay.h"

#include <string>

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Player.h"

namespace qm {

// Blue is tested before purple and green is the fallback. StoreKey and SetDiamondText test in the
// same order and must keep doing so, or the balance of one colour would be saved or shown as
// another's.
int32_t& KilitliOfis::Diamonds() const {
    if (mavigem) return Player::maviOz;
    if (morgem) return Player::morOz;
    return Player::yesilOz;
}

const char* KilitliOfis::StoreKey() const {
    if (mavigem) return "MaviOz";
    if (morgem) return "MorOz";
    return "YesilOz";
}

void KilitliOfis::SetDiamondText() {
    if (!_kacvar) return;
    const char* key = mavigem  ? "office.HaveBlue"
                      : morgem ? "office.HavePurple"
                               : "office.HaveGreen";
    _kacvar->text = say(engine(), key, {std::to_string(Diamonds())});
}

bool KilitliOfis::StoredOpen() {
    const std::string k = "KilitliOfis" + std::to_string(KilitNum);
    SaveStore& s = engine().save();
    return s.exists(k) && s.getInt(k) != 0;
}

void KilitliOfis::start() {
    kilitnum = gameObject().siblingIndex();
    // An opened lock still shows for a moment; it must not be opened (and paid) again.
    if (StoredOpen()) {
        satinalinmis = true;
        if (openButton) openButton->interactable = false;
    }
    startRoutine(OpenedAtStart());
    SetDiamondText();
}

Routine KilitliOfis::OpenedAtStart() {
    co_await wait(0.1);
    if (!StoredOpen()) co_return;
    ShowOpened();
    co_await wait(0.01);
    engine().destroy(&gameObject());
}

void KilitliOfis::ShowOpened() {
    for (GameObject* o : {Cocuk1.get(), Cocuk2.get(), Cocuk3.get(), SonrakiKilit.get()})
        if (o) o->setActive(true);
}

void KilitliOfis::SatinAl() {
    if (satinalinmis || StoredOpen()) return;
    // A reference, so the subtraction below changes the player's own balance and SetDiamondText
    // then shows what is left.
    int32_t& have = Diamonds();
    if (have < Fiyat) return;
    have -= Fiyat;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    s.setInt(StoreKey(), have);
    s.setInt("KilitliOfis" + std::to_string(KilitNum), 1);
    startRoutine(OpeningEffect());
    satinalinmis = true;
    if (openButton) openButton->interactable = false;
    SetDiamondText();
    ShowOpened();
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    if (_sesmanager && SoundManager::instance)
        SoundManager::instance->RandomizeSfx({_sesmanager->OfisSatinAl});
}

Routine KilitliOfis::OpeningEffect() {
    co_await wait(0.01);
    if (_patlama) _patlama->setActive(true);
    co_await wait(2.2);
    engine().destroy(&gameObject());
}

}  // namespace qm
