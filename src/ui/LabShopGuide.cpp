#include "ui/LabShopGuide.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "state/Player.h"
#include "ui/ClosebuttonBaska.h"
#include "ui/GuideBind.h"
#include "ui/StartGuide.h"

namespace qm {

namespace {
void setShown(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void LabShopGuide::awake() {
    guideyapilmis = Player::GuideDone;
}

void LabShopGuide::onEnable() {
    if (guideyapilmis == 1) setShown(Guide4, false);
}

void LabShopGuide::start() {
    if (guideyapilmis != 0) {
        gameObject().removeComponent(this);
        return;
    }
    setShown(Kapat, false);
    setShown(FullGuide, true);
    setShown(Guide1, true);
    const std::string p = prefix();
    // The panel's buttons outlive this component only once the guide is over; by then the
    // handlers find no guide and do nothing.
    auto call = [ref = gameObject().ref(), self = this](void (LabShopGuide::*fn)()) {
        return [ref, self, fn] {
            GameObject* o = ref.get();
            if (!o) return;
            for (auto& c : o->components())
                if (c.get() == self) (self->*fn)();
        };
    };
    bindOnce(satinalbtn, p + ".Bought", call(&LabShopGuide::Bought));
    bindOnce(upgradebtn, p + ".Upgraded", call(&LabShopGuide::Upgraded));
    closeHandler_ = call(&LabShopGuide::Closed);
}

void LabShopGuide::Bought() {
    if (guideyapilmis != 0) return;
    setShown(Guide2, false);
    setShown(Guide3, true);
    if (upgradebtn) upgradebtn->interactable = true;
    StartGuide::GuideKac = boughtStep();
}

void LabShopGuide::Upgraded() {
    if (upgraded_) return;
    upgraded_ = true;
    guideyapilmis = 1;
    setShown(Guide1, false);
    setShown(Guide3, false);
    setShown(Kapat, true);
    setShown(Guide4, true);
    kapadim = true;
    if (upgradebtn) upgradebtn->interactable = false;

    StartGuide::GuideKac = boughtStep() + 1;
}

void LabShopGuide::update(float) {
    if (!kapadim || closeBound_ || !kapadimbtn) return;
    // Bound after the close button's own action (which it binds when it first starts):
    // that one moves the early steps on by one, and the step this shop's close sets must
    // be the last word.
    auto* own = kapadimbtn->gameObject().getComponent<ClosebuttonBaska>();
    if (own && !own->started()) return;
    bindOnce(kapadimbtn, std::string(prefix()) + ".Closed", closeHandler_);
    closeBound_ = true;
}

void LabShopGuide::Closed() {
    if (!kapadim) return;
    setShown(Guide4, false);
    StartGuide::GuideKac = closedStep();
    // Done with this shop: its buttons go back to their own actions alone.
    const std::string p = std::string(prefix()) + ".";
    unbindPrefix(satinalbtn, p);
    unbindPrefix(upgradebtn, p);
    unbindPrefix(kapadimbtn, p);
    gameObject().removeComponent(this);
}

}  // namespace qm
