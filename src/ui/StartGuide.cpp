/*
 * Runs the first-play guide as a state machine on the shared GuideKac, which update reads each
 * frame to show the pointers that fit the step. The step is moved on by actions added to the
 * buttons the pointers aim at, and by other code such as LabShopGuide, which writes GuideKac
 * directly. At step 23 the final panel appears; FinalizeEt then pays and saves the gift, and
 * DestroyLater opens the tour and removes the guide, whose onDestroy takes the added actions off
 * again.
 */
#include "ui/StartGuide.h"

#include "locale/NameSettingS.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/GuideBind.h"
#include "ui/GuidePointer.h"

namespace qm {

namespace {

bool shown(const GameObject* o) {
    return o && o->activeSelf();
}
void setShown(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
// The hero creation target the guide sets: low enough for the craft power the two shop
// steps give.
constexpr float kHeroTarget = 800;

}  // namespace

void StartGuide::start() {
    if (Player::GuideDone == 1) {
        engine().destroy(&gameObject());
        return;
    }
    if (!_tour) _tour = engine().find("GuidesPanel", false);
}

void StartGuide::bindShownSteps() {
    bindStep(GuideDeneks, "StartGuide.ClickDeneks", &StartGuide::ClickDeneks);
    bindStep(GuideElements, "StartGuide.ClickElements", &StartGuide::ClickElements);
    bindStep(Heroesbtn, "StartGuide.ClickHeroesbtn", &StartGuide::ClickHeroesbtn);
    bindStep(Officesbtn, "StartGuide.ClickOfficesbtn", &StartGuide::ClickOfficesbtn);
    bindStep(HeroCollect, "StartGuide.Guide12le", &StartGuide::Guide12le);
}

// Called each frame, so it has to be repeatable: it waits until the pointer shows and has a target
// with a Button, and hasListener stops a second binding. If the pointer later aims at a different
// button, that one is bound as well.
void StartGuide::bindStep(GameObject* pointer, const std::string& action,
                          void (StartGuide::*step)()) {
    if (!shown(pointer)) return;
    auto* p = pointer->getComponent<GuidePointer>();
    GameObject* target = p ? p->target() : nullptr;
    auto* b = target ? target->getComponent<Button>() : nullptr;
    if (!b || hasListener(*b, action)) return;
    // The guide may be gone when the button is pressed later.
    bindOnce(b, action, [ref = gameObject().ref(), step] {
        if (GameObject* o = ref.get())
            if (auto* g = o->getComponent<StartGuide>()) (g->*step)();
    });
    // Kept as a ref because the button may be destroyed before the guide; onDestroy then skips it.
    boundTo_.push_back(target->ref());
}

void StartGuide::onDestroy() {
    for (auto& r : boundTo_)
        if (GameObject* o = r.get()) unbindPrefix(o->getComponent<Button>(), "StartGuide.");
    boundTo_.clear();
}

bool StartGuide::collectShown() {
    auto* p = HeroCollect ? HeroCollect->getComponent<GuidePointer>() : nullptr;
    return p && p->find && p->find(engine());
}

// The image's fill is preferred to the slider's. With neither, the result is 0 and step 11 does
// not go on to the collect pointer.
float StartGuide::heroFill() const {
    if (_sliderHero) return _sliderHero->fillAmount;
    return _sliderHeroYarat ? _sliderHeroYarat->normalized() : 0;
}

// A handle, since the pointer may be destroyed during the wait; setShown ignores null.
Routine StartGuide::HideLater(Handle<GameObject> pointer) {
    co_await wait(0.1);
    setShown(pointer.get(), false);
}

Routine StartGuide::ShowOfficesLater() {
    co_await wait(1.0);
    // The step may have moved on during the second's wait, and the pointer must not appear then.
    if (GuideKac != 12) co_return;
    setShown(Officesbtn, true);
    setShown(_background, true);
}

Routine StartGuide::DestroyLater() {
    co_await wait(0.2);
    setShown(_tour.get(), true);
    engine().destroy(&gameObject());
}

// Each pointer's action counts only while its pointer shows: the same buttons work as
// usual once the guide has moved past them.
void StartGuide::ClickDeneks() {
    if (GuideKac != 0 || !shown(GuideDeneks)) return;
    // The step has to leave 0 along with the dimming: in step 0, update takes a hidden dimming
    // layer as the sign to show the pointer again.
    GuideKac = 1;
    setShown(_background, false);
    startRoutine(HideLater(GuideDeneks));
}

void StartGuide::ClickElements() {
    if (GuideKac != 4 || !shown(GuideElements)) return;
    GuideKac = 5;
    setShown(_background, false);
    startRoutine(HideLater(GuideElements));
}

void StartGuide::ClickHeroesbtn() {
    if (GuideKac != 8 || !shown(Heroesbtn)) return;
    // The dimming stays on here, unlike after the two shop steps; step 11 takes it off when it
    // shows the lab's pointer.
    GuideKac = 9;
    startRoutine(HideLater(Heroesbtn));
}

void StartGuide::ClickOfficesbtn() {
    if (GuideKac != 12 || !shown(Officesbtn)) return;
    GuideKac = 13;
    startRoutine(HideLater(Officesbtn));
}

void StartGuide::Guide12le() {
    if (GuideKac != 11) return;
    GuideKac = 12;
    setShown(HeroCollect, false);
}

void StartGuide::FinalizeEt() {
    if (finalized_ || Player::GuideDone == 1) return;
    finalized_ = true;
    ++Player::normalKutu;
    ++Player::legendKutu;
    GameManager::_Crystal += 25;
    // From here update returns at once, so no pointer comes back during DestroyLater's wait.
    Player::GuideDone = 1;
    {
        // The whole gift or none of it, whenever the game is stopped.
        SaveStore::Transaction gift(engine().save());
        SaveStore& s = engine().save();
        // Totals are stored, not increments: a player with no chests and 10 crystals gets 1, 1 and
        // 35 written.
        s.setInt("BCboxNum", Player::normalKutu);
        s.setInt("LCboxNum", Player::legendKutu);
        s.setInt("CRYSTAL", GameManager::_Crystal);
        s.setInt("GuideDone", 1);
    }
    startRoutine(DestroyLater());
}

void StartGuide::update(float) {
    if (Player::GuideDone != 0) return;
    // A pointer shown by the switch below gets its action on the next frame's pass.
    bindShownSteps();
    switch (GuideKac) {
        case 0:
            if (NameSettingS::NameYazildiForGuide && !shown(_background)) {
                setShown(Fakers, true);
                setShown(_background, true);
                setShown(GuideDeneks, true);
            }
            break;
        case 4:
            // If either object is hidden, both are asked for again, so the step cannot be left
            // with the dimming but no pointer.
            if (!shown(_background) || !shown(GuideElements)) {
                setShown(_background, true);
                setShown(GuideElements, true);
            }
            break;
        case 8:
            if (!shown(_background) || !shown(Heroesbtn)) {
                setShown(_background, true);
                setShown(Heroesbtn, true);
            }
            // Repeated each frame of this step, so a maximum set elsewhere is replaced on the next
            // update.
            if (_sliderHeroYarat) _sliderHeroYarat->setMaxValue(kHeroTarget);
            break;
        case 11:
            // Shown again only while the bar is not yet full, so it does not blink.
            if (GameManager::YaratilanToplamKahraman == 0 && !shown(HeroCreation) &&
                heroFill() <= 0.98f && !shown(HeroCollect)) {
                setShown(HeroCreation, true);
                setShown(Fakers, true);
                setShown(_background, false);
                setShown(Heroesbtn, false);
            }
            if (_sliderHeroYarat) _sliderHeroYarat->setMaxValue(kHeroTarget);
            // The lab's pointer stays until the collect button is there: a bar at 99 % still
            // needs taps, and with no pointer the blocking layer would let none through.
            if (shown(HeroCreation) && heroFill() > 0.98f && collectShown()) {
                setShown(HeroCreation, false);
                setShown(HeroCollect, true);
            }
            break;
        case 12:
            // The pointer stays hidden for a second after the routine starts; without
            // officesQueued_, each frame in between would start another one.
            if (!shown(Officesbtn) && !officesQueued_) {
                officesQueued_ = true;
                setShown(HeroCreation, false);
                setShown(HeroCollect, false);
                startRoutine(ShowOfficesLater());
            }
            break;
        case 23:
            if (!shown(FinalPart)) {
                setShown(FinalPart, true);
                setShown(_background, true);
                setShown(Fakers, false);
                setShown(Officesbtn, false);
                setShown(Heroesbtn, false);
            }
            break;
        // Steps without a case, such as 1 or 13, wait for other code to write GuideKac.
        default:
            break;
    }
}

}  // namespace qm
