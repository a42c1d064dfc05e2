/*
 * Moves the creation bar of the lab and reacts when it is full. Taps and minions add to the static
 * artici, update lets the slider glide after it, and the full bar brings up the collect button
 * once, guarded by check1. onEnable sets the goal and the minions' step from the player's craft
 * power and hero count, and rebuilds the model if a creation is running. Progress is stored at
 * each opening and about every two seconds during a creation.
 */
#include "heroes/KahramanYaratmaEkrani.h"

#include <algorithm>
#include <cstdint>

#include "heroes/MinionsManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/PowerUpTimers.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/Player.h"

namespace qm {

void KahramanYaratmaEkrani::onEnable() {
    using G = GameManager;
    // Computed in integers, then used as the bar's maximum; in 64 bits, so a craft power or
    // a hero count beyond any reachable one cannot overflow the sum.
    const int64_t base =
        int64_t(Player::GenelYaraticilik) * 200 + int64_t(G::YaratilanToplamKahraman) * 2600;
    // The first enabling adds 1000 and later ones 300. With a craft power of 10 and 2 heroes the
    // base is 2000 + 5200 = 7200, so the goal is 8200 at first and 7500 afterwards.
    const int64_t goal = std::clamp<int64_t>(base + (started ? 300 : 1000), 0, INT32_MAX);
    if (_karakterslider) _karakterslider->setMaxValue(static_cast<float>(goal));
    // A thousandth of the goal in whole numbers, the unit of the minions' work: 8200 gives 8, and
    // a goal below 1000 would give 0.
    yuzdebir = static_cast<int64_t>(goal) / 1000;
    engine().save().setFloat("KahramanYaratArtici", artici);
    if (G::KahramanYaratiliyor) ShowHero();
    // Taps add this copy, so a change of craft power counts from the next enabling on, together
    // with the new goal.
    GenelYaraticilikCopy = Player::GenelYaraticilik;
    if (started) {
        check1 = false;
        timer = 0;
        starttimer = 0;
    }
    started = true;
}

float KahramanYaratmaEkrani::target() const {
    return _karakterslider ? _karakterslider->maxValue() : 0;
}

void KahramanYaratmaEkrani::ShowHero() {
    if (!KarakterArea) return;
    if (KarakterArea->childCount() > 0) engine().destroy(KarakterArea->child(0));
    const std::string path =
        "Herolar/karakter" + std::to_string(GameManager::SatinAlinanKarakterNo);
    GameObject* model = engine().instantiate(path, KarakterArea.get());
    if (!model) return;
    _hero = model;
    // The old scene scaled its 3D model to 0.001; our models are drawn at canvas size.
    model->rect().localScale = {1, 1};
    model->rect().anchoredPosition = {0, 0};
    model->setName("KarakterCalisma");
    // The destroyed model may still be child 0 until the frame ends.
    model->setAsFirstSibling();
}

void KahramanYaratmaEkrani::CreationCancelled() {
    if (_collectButton) _collectButton->setActive(false);
    if (rightLeftButon) rightLeftButon->setActive(true);
    if (_LabsAnims) _LabsAnims->setBool("KarakterYaratildi", false);
    check1 = false;
    // The model is only hidden here; ShowHero destroys it when it puts in the next one.
    if (KarakterArea && KarakterArea->childCount() > 0) KarakterArea->child(0)->setActive(false);
}

void KahramanYaratmaEkrani::ClickYarat() {
    if (GameManager::KahramanYaratiliyor) artici += static_cast<float>(GenelYaraticilikCopy);
}

void KahramanYaratmaEkrani::update(float dt) {
    using G = GameManager;
    if (starttimer < 3) starttimer += dt;
    if (_karakterslider) {
        const float v = _karakterslider->value();
        // Covers a share of dt * 3 of the remaining gap: at 0.02 seconds a gap of 1000 shrinks by
        // 60. The cap of 1 makes a long frame land on artici instead of shooting past it.
        _karakterslider->setValue(v + (artici - v) * std::min(1.0f, dt * 3));
    }
    // For the first 0.2 seconds after an enabling, a full bar is not acted on and nothing is
    // saved.
    if (G::KahramanYaratiliyor && starttimer > 0.2f) {
        SaveStore& s = engine().save();
        if (_karakterslider && _karakterslider->value() >= _karakterslider->maxValue() && !check1) {
            if (_collectButton) _collectButton->setActive(true);
            if (_LabsAnims) _LabsAnims->setBool("KarakterYaratildi", true);
            check1 = true;
            const std::string n = std::to_string(G::SatinAlinanKarakterNo);
            // Both keys of the finished hero are written in one transaction, and check1 keeps this
            // from repeating every frame while the bar stays full.
            SaveStore::Transaction action(s);
            s.setInt("HeroKullanilmiyor" + n, 0);
            if (rightLeftButon) rightLeftButon->setActive(false);
            s.setInt("HeroOfisi" + n, 0);
        }
        timer += dt;
        if (timer > 2) {
            s.setFloat("KahramanYaratArtici", artici);
            timer = 0;
        }
    }
    // With a yuzdebir of 8 and 3 minions, each frame adds 8 * 3 * 0.1 = 2.4 to artici. Experience,
    // in contrast, is paced by clicktimer, at most once per 0.1 seconds.
    if (G::KahramanYaratiliyor && MinionsManager::MinionsSayisi >= 1) {
        // Per frame, as the lab always did: minions work faster at a higher frame rate.
        artici +=
            static_cast<float>(static_cast<double>(yuzdebir) * MinionsManager::MinionsSayisi * 0.1);
        clicktimer += dt;
        if (clicktimer > 0.1f) {
            const int32_t gain =
                static_cast<int32_t>(G::_ClickExp) * (PowerUpTimers::doublelevelusing + 1);
            // Added as unsigned numbers, so that a sum past the int32_t limit wraps round instead
            // of being undefined behaviour.
            G::_Exp =
                static_cast<int32_t>(static_cast<uint32_t>(G::_Exp) + static_cast<uint32_t>(gain));
            clicktimer = 0;
        }
    }
    if (_progressText && _karakterslider) {
        // Capped at the maximum, so the text never shows more than the goal.
        const auto shown =
            static_cast<int>(std::min(_karakterslider->value(), _karakterslider->maxValue()));
        _progressText->text =
            ExtensionMethod::formatStringWithDot(shown) + " / " +
            ExtensionMethod::formatStringWithDot(static_cast<int>(_karakterslider->maxValue()));
    }
}

}  // namespace qm
