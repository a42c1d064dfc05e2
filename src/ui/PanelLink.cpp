#include "ui/PanelLink.h"

#include "platform/engine/Engine.h"
#include "rewards/GiftBox.h"
#include "ui/BottomButtons.h"
#include "ui/TopCanvas.h"

namespace qm {

void PanelLink::Open() {
    if (fromEshop)
        if (auto* top = engine().findComponent<TopCanvas>()) top->CloseShop();
    GameObject* bar = engine().find("BottomButtons");
    auto* bb = bar ? bar->getComponent<BottomButtons>() : nullptr;
    if (gift) {
        // The gift button sits in the lab view: back to the lab, then press it.
        if (bb) bb->Sahne();
        if (auto* g = engine().findComponent<GiftBox>()) g->GrabDailyReward();
        return;
    }
    if (bb && open) (bb->*open)();
}

}  // namespace qm
