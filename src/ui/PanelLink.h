#pragma once
#include "platform/engine/Component.h"

namespace qm {

class BottomButtons;

// A shortcut to another screen of the main scene, as if its bottom button (or the gift
// button) were pressed. From the e-shop it closes the e-shop first.
class PanelLink : public Component {
public:
    QM_COMPONENT(PanelLink)
    void (BottomButtons::*open)() = nullptr;
    bool gift = false;       // the daily gift instead of a panel
    bool fromEshop = false;  // close the e-shop first

    void Open();
};

}  // namespace qm
