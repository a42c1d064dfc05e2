/*
 * Leads the first visit to the office screen through numbered steps kept in StartGuide::GuideKac.
 * update shows the pointers of the current step and binds a step method to the button each visible
 * pointer aims at; a tap runs that method, which sets the next number. Steps 16 and 20 also move
 * on by themselves through NextStepLater. When the guide is done or an office is already open,
 * onEnable shows the close button and removes the component.
 */
#include "offices/OfisBuyLimitter.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/GuideBind.h"
#include "ui/GuidePointer.h"
#include "ui/StartGuide.h"

namespace qm {

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// The step methods assign a fixed number and do not add one, so running one twice leaves the guide
// at the same step.
void OfisBuyLimitter::OfisSatinAldim() {
    StartGuide::GuideKac = 14;
}
void OfisBuyLimitter::OfisKarakterAtayiActim() {
    StartGuide::GuideKac = 15;
}
void OfisBuyLimitter::OfisKarakterAtadim() {
    StartGuide::GuideKac = 16;
}
void OfisBuyLimitter::OfisKarakterAtayiKapadim() {
    StartGuide::GuideKac = 17;
}
void OfisBuyLimitter::OfisManagerAtayiActim() {
    StartGuide::GuideKac = 18;
}
void OfisBuyLimitter::OfisManagerSatinAldim() {
    StartGuide::GuideKac = 19;
}

void OfisBuyLimitter::OfisManagerAtadim() {
    StartGuide::GuideKac = 20;
    // Shown since step 13.
    show(_ofisupgbutonfaker, false);
}

void OfisBuyLimitter::OfisManagerKapadim() {
    StartGuide::GuideKac = 21;
}

void OfisBuyLimitter::OfisParaTopladim() {
    StartGuide::GuideKac = 22;
    show(_ofisupgbutonfaker, false);
}

void OfisBuyLimitter::Close() {
    StartGuide::GuideKac = 23;
    show(_closetiklatmaEli, false);
    show(_ofisManagerCikisEli.get(), false);
    show(_ofisheroatamamCikisEli.get(), false);
}

// The close button is hidden only while the guide is undone and no office is open. If the screen
// is opened again after a first purchase, the guide does not resume.
void OfisBuyLimitter::onEnable() {
    if (Player::GuideDone == 0 && GameManager::AcilanToplamOfis == 0) {
        show(_close.get(), false);
        return;
    }
    show(_close.get(), true);
    // Must stay the last statement, since this object may no longer exist afterwards.
    gameObject().removeComponent(this);
}

Routine OfisBuyLimitter::NextStepLater(int step) {
    co_await wait(0.2);
    StartGuide::GuideKac = step;
}

void OfisBuyLimitter::bindStep(GameObject* pointer, const char* action,
                               void (OfisBuyLimitter::*step)()) {
    // A hidden pointer is skipped, so its button gets no step action before the pointer is on
    // screen.
    if (!pointer || !pointer->activeInHierarchy()) return;
    auto* p = pointer->getComponent<GuidePointer>();
    GameObject* t = p ? p->target() : nullptr;
    // The action counts only at the step its pointer is shown for (the button's own action
    // may have hidden the pointer already), and not once the guide is over.
    bindOnce(t ? t->getComponent<Button>() : nullptr, action,
             [ref = gameObject().ref(), at = StartGuide::GuideKac, step] {
                 // The object is looked up again at the tap, because the button can outlive this
                 // component, which onEnable may have removed.
                 GameObject* o = ref.get();
                 auto* self = o ? o->getComponent<OfisBuyLimitter>() : nullptr;
                 if (self && StartGuide::GuideKac == at && Player::GuideDone == 0) (self->*step)();
             });
}

// Runs each frame ahead of the switch in update, so a pointer the switch has just shown is bound
// on the next frame.
void OfisBuyLimitter::bindShownSteps() {
    bindStep(_ofisbuytiklamaEli, "OfisBuyLimitter.OfisSatinAldim",
             &OfisBuyLimitter::OfisSatinAldim);
    bindStep(_ofisherotiklamaEli, "OfisBuyLimitter.OfisKarakterAtayiActim",
             &OfisBuyLimitter::OfisKarakterAtayiActim);
    bindStep(_ofisheroatamatiklamaEli.get(), "OfisBuyLimitter.OfisKarakterAtadim",
             &OfisBuyLimitter::OfisKarakterAtadim);
    bindStep(_ofisheroatamamCikisEli.get(), "OfisBuyLimitter.OfisKarakterAtayiKapadim",
             &OfisBuyLimitter::OfisKarakterAtayiKapadim);
    bindStep(_ofisManagerAtaEli, "OfisBuyLimitter.OfisManagerAtayiActim",
             &OfisBuyLimitter::OfisManagerAtayiActim);
    bindStep(_ofisManagerBuyEli.get(), "OfisBuyLimitter.OfisManagerSatinAldim",
             &OfisBuyLimitter::OfisManagerSatinAldim);
    bindStep(_ofisManagerAsignTiklamaEli.get(), "OfisBuyLimitter.OfisManagerAtadim",
             &OfisBuyLimitter::OfisManagerAtadim);
    bindStep(_ofisManagerCikisEli.get(), "OfisBuyLimitter.OfisManagerKapadim",
             &OfisBuyLimitter::OfisManagerKapadim);
    bindStep(_ofisParaToplaEli, "OfisBuyLimitter.OfisParaTopladim",
             &OfisBuyLimitter::OfisParaTopladim);
    bindStep(_closetiklatmaEli, "OfisBuyLimitter.Close", &OfisBuyLimitter::Close);
}

void OfisBuyLimitter::update(float) {
    if (Player::GuideDone != 0) return;
    bindShownSteps();
    switch (StartGuide::GuideKac) {
        case 13:
            show(_ofisbuytiklamaEli, true);
            show(_ofisupgbutonfaker, true);
            break;
        case 14:
            show(_ofisbuytiklamaEli, false);
            show(_ofisherotiklamaEli, true);
            break;
        case 15:
            show(_ofisbuytiklamaEli, false);
            show(_ofisherotiklamaEli, false);
            show(_ofisheroatamatiklamaEli.get(), true);
            // The chooser cannot be closed before a hero is assigned; step 16 brings its close
            // button back.
            show(_closeOfisKarakterAta.get(), false);
            break;
        case 16:
            // update comes here each frame until the step changes. Without cikis1 each of those
            // frames would start another NextStepLater.
            if (cikis1) break;
            cikis1 = true;
            show(_ofisbuytiklamaEli, false);
            show(_ofisherotiklamaEli, false);
            show(_ofisheroatamatiklamaEli.get(), false);
            show(_ofisheroatamamCikisEli.get(), true);
            show(_closeOfisKarakterAta.get(), true);
            startRoutine(NextStepLater(17));
            break;
        case 17:
            show(_ofisManagerAtaEli, true);
            break;
        case 18:
            show(_ofisManagerAtaEli, false);
            show(_ofisManagerBuyEli.get(), true);
            // As with the hero chooser, the close button stays away until step 20, when the
            // manager has been assigned.
            show(_closeOfisManagerAta.get(), false);
            break;
        case 19:
            show(_ofisManagerAtaEli, false);
            show(_ofisManagerBuyEli.get(), false);
            show(_ofisManagerAsignTiklamaEli.get(), true);
            show(_closeOfisManagerAta.get(), false);
            break;
        case 20:
            // The same one-time guard as cikis1, for the routine that leads to step 21.
            if (cikis2) break;
            cikis2 = true;
            show(_ofisManagerAtaEli, false);
            show(_ofisManagerBuyEli.get(), false);
            show(_ofisManagerAsignTiklamaEli.get(), false);
            show(_ofisManagerCikisEli.get(), true);
            show(_closeOfisManagerAta.get(), true);
            show(_ofisupgbutonfaker, false);
            startRoutine(NextStepLater(21));
            break;
        case 21:
            show(_ofisParaToplaEli, true);
            break;
        case 22:
            // The office screen's own close button, hidden by onEnable, returns here as the last
            // thing to tap.
            show(_close.get(), true);
            show(_closetiklatmaEli, true);
            show(_ofisParaToplaEli, false);
            break;
        case 23:
            show(_closetiklatmaEli, false);
            // The two exit pointers were shown at steps 20 and 16, and no step in between hides
            // them.
            show(_ofisManagerCikisEli.get(), false);
            show(_ofisheroatamamCikisEli.get(), false);
            break;
        default:
            break;
    }
}

}  // namespace qm
