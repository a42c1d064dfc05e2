/*
 * Handles a card that sells charges of one power-up and starts it. kind() turns the card's flags
 * into an index, and powerUpKinds() gives the store keys and running flag for it. SatinAl adds a
 * charge and UsePower spends one, each in a transaction, and both then redraw through
 * PowersChooseStart. Ending a run is left to PowerUpTimers, which shares the same flag and start
 * time.
 */
#include "rewards/PowerUpStore.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/PowerUpTimers.h"
#include "state/GameManager.h"
#include "state/StaticRegistry.h"

namespace qm {

// The numbers must match the row order in powerUpKinds() and the array in durationText. A card
// with none of these flags is kind 0, so DoubleidleEarnings is not read.
int PowerUpStore::kind() const {
    if (DoubleOfficeEarnings) return 1;
    if (DoubleClickers) return 2;
    if (DoubleLevel) return 3;
    if (DoubleOrderEarnings) return 4;
    return 0;
}

Text* PowerUpStore::durationText() const {
    Text* texts[kPowerUpKinds] = {idlemax, officemax, clickmax, levelmax, ordermax};
    return texts[kind()];
}

void PowerUpStore::onEnable() {
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    PowersChooseStart();
    if (_cristal) _cristal->text = std::to_string(Cristal);
}

void PowerUpStore::PowersChooseStart() {
    const PowerUpKind& k = powerUpKinds()[kind()];
    SaveStore& s = engine().save();
    // With no saved charges, activePower keeps the value already on the component.
    if (s.exists(k.charges)) activePower = s.getInt(k.charges);
    if (_activepower) _activepower->text = std::to_string(activePower);
    if (Text* d = durationText())
        d->text =
            texts_.format(engine(), "boost.minutes", {formatFloat(PowerUpTimers::duration())});
    // While the power-up runs the button stays off even if charges remain.
    if (*k.flag == 1) {
        if (_useBtn) _useBtn->interactable = false;
        if (_usingeffect) _usingeffect->setActive(true);
        if (_usingText) _usingText->text = texts_.text(engine(), "boost.using");
    } else {
        if (_usingeffect) _usingeffect->setActive(false);
        if (_useBtn) _useBtn->interactable = activePower != 0;
        if (_usingText)
            _usingText->text =
                texts_.text(engine(), activePower != 0 ? "boost.usePower" : "boost.noPower");
    }
}

void PowerUpStore::SatinAl() {
    // Holding exactly the price is enough.
    if (GameManager::_Crystal < Cristal) return;
    const PowerUpKind& k = powerUpKinds()[kind()];
    {
        SaveStore::Transaction action(engine().save());
        GameManager::_Crystal -= Cristal;
        engine().save().setInt("CRYSTAL", GameManager::_Crystal);
        // Builds on the count PowersChooseStart loaded, since the result overwrites the stored
        // one. With 50 crystals and a price of 20, one purchase leaves 30 and turns 0 charges into
        // 1.
        ++activePower;
        engine().save().setInt(k.charges, activePower);
    }
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->ElmasVer);
    PowersChooseStart();
}

void PowerUpStore::UsePower() {
    const PowerUpKind& k = powerUpKinds()[kind()];
    // The flag test keeps a second press from spending a charge and restarting a run in progress.
    if (activePower > 0 && *k.flag == 0) {
        SaveStore& s = engine().save();
        // Start time, charge and running mark are saved together, so a charge is not lost without
        // its run being recorded.
        SaveStore::Transaction action(s);
        s.setString(k.start, encodeDateTimeLocal(engine().clock().utcNow(),
                                                 engine().clock().localOffsetSeconds()));
        --activePower;
        s.setInt(k.charges, activePower);
        *k.flag = 1;
        s.setInt(k.running, 1);
    }
    PowersChooseStart();
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->PotionDrink);
}

}  // namespace qm
