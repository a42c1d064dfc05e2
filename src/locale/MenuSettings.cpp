/*
 * Connects the settings menu's controls to the save, the sound sources, the language table and the
 * display preferences. start first shows the stored values and attaches the handlers; from then on
 * each handler stores its control's state and applies it at once. The sound keys hold 0 for on and
 * 1 for off, while the comfort keys hold 1 for on. Controls the scene leaves out are skipped.
 */
#include "locale/MenuSettings.h"

#include "locale/Lang.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace qm {

void MenuSettings::start() {
    SaveStore& s = engine().save();
    if (s.exists("Dilimiz")) {
        const int32_t d = s.getInt("Dilimiz");
        // The drop-down lists English, Russian, Turkish, Spanish: entry = choice - 1.
        if (_language && d >= 1 && d <= 4) {
            // Any earlier handler is taken off first, so that showing the stored language does not
            // run Languager and store it again.
            _language->onValueChanged = nullptr;
            _language->setValue(d - 1);
        }
        Lang::make(d);
    }
    if (music) music->onValueChanged = [this](bool) { Musica(); };
    if (effx) effx->onValueChanged = [this](bool) { Effecto(); };
    if (resetcheck) resetcheck->onValueChanged = [this](bool) { Resetta(); };
    if (_language) _language->onValueChanged = [this](int) { Languager(); };
    // The handlers are already attached, so a change made by setIsOn also runs Musica or Effecto
    // and brings the sound source in line with the save.
    if (music) music->setIsOn(s.getInt("Music") == 0);
    if (effx) effx->setIsOn(s.getInt("Eff") == 0);
    // Called directly because the reset button needs its state and label colour even if the box
    // never changes.
    Resetta();
    const DisplayPrefs& d = engine().display();
    for (auto [box, on] :
         {std::pair{reduceMotion, d.reduceMotion}, std::pair{largerText, d.textScale > 1},
          std::pair{highContrast, d.highContrast}}) {
        if (!box) continue;
        // Set without notifying, because Comfort would write the settings file's values into the
        // save, where they would then override that file for good.
        box->setIsOnWithoutNotify(on);
        box->onValueChanged = [this](bool) { Comfort(); };
    }
    if (_isim) _isim->text = s.getString("PlayerName");
}

void MenuSettings::Musica() {
    SoundManager* sm = SoundManager::instance;
    AudioSource* src = sm ? sm->musicSource : nullptr;
    if (music && music->isOn()) {
        engine().save().setInt("Music", 0);
        // Music that already plays is left alone, so it does not start over.
        if (src && !src->isPlaying()) src->play();
    } else {
        engine().save().setInt("Music", 1);
        if (src) src->stop();
    }
}

// EfektOnOf and the "Eff" key change together, so the value in use equals the one loaded at the
// next start.
void MenuSettings::Effecto() {
    SoundManager* sm = SoundManager::instance;
    AudioSource* src = sm ? sm->efxSource : nullptr;
    if (effx && effx->isOn()) {
        engine().save().setInt("Eff", 0);
        EfektOnOf = 0;
        if (src) src->setMute(false);
    } else {
        EfektOnOf = 1;
        engine().save().setInt("Eff", 1);
        if (src) src->stop();
    }
}

void MenuSettings::Resetta() {
    if (!_resetbtn) return;
    // Without a check box the button stays disabled, so a reset always needs the tick first.
    _resetbtn->interactable = resetcheck && resetcheck->isOn();
    // Dark ink on the live button, light on the greyed one, so both read clearly.
    if (GameObject* label = _resetbtn->gameObject().findChild("Text"))
        if (auto* t = label->getComponent<Text>())
            t->color = _resetbtn->interactable ? Color::hex(0x14101E) : Color::hex(0xFFF4DC);
}

void MenuSettings::Languager() {
    if (!_language) return;
    // The reverse of the mapping in start: Turkish is entry 2 and is stored as 3.
    const int32_t choice = _language->value() + 1;
    engine().save().setInt("Dilimiz", choice);
    Lang::make(choice);
}

void MenuSettings::opencloud() {
    if (cloudopen) cloudopen->setActive(true);
}

void MenuSettings::closecloud() {
    if (cloudopen) cloudopen->setActive(false);
    if (_credits) _credits->setActive(false);
}

void MenuSettings::Creditsopen() {
    if (_credits) _credits->setActive(true);
}

void MenuSettings::OtherGame() {
    if (!otherGameUrl.empty()) engine().device().openUrl(otherGameUrl);
}

namespace {
const char* const kReduceMotion = "ReduceMotion";
const char* const kLargerText = "LargerText";
const char* const kHighContrast = "HighContrast";
}  // namespace

void MenuSettings::Comfort() {
    SaveStore& s = engine().save();
    {
        // The block ends the transaction before applyComfort reads the keys back. A box the scene
        // lacks leaves its stored choice untouched.
        SaveStore::Transaction action(s);
        if (reduceMotion) s.setInt(kReduceMotion, reduceMotion->isOn() ? 1 : 0);
        if (largerText) s.setInt(kLargerText, largerText->isOn() ? 1 : 0);
        if (highContrast) s.setInt(kHighContrast, highContrast->isOn() ? 1 : 0);
    }
    applyComfort(engine());
}

// A key that was never stored leaves the current preference as it is. A stored "LargerText" of 0
// sets the scale to 1, whatever the settings file asked for.
void MenuSettings::applyComfort(Engine& e) {
    SaveStore& s = e.save();
    DisplayPrefs& d = e.display();
    if (s.exists(kReduceMotion)) d.reduceMotion = s.getInt(kReduceMotion) == 1;
    if (s.exists(kLargerText)) d.textScale = s.getInt(kLargerText) == 1 ? 1.25f : 1.0f;
    if (s.exists(kHighContrast)) d.highContrast = s.getInt(kHighContrast) == 1;
}

}  // namespace qm
