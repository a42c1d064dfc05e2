/*
 * Flips a panel between shown and hidden; without one, nothing happens.
 */
#include "ui/OpenRightPanel.h"

#include "platform/engine/GameObject.h"

namespace qm {

void OpenRightPanel::PanelClick() {
    if (_panel) _panel->setActive(!_panel->activeSelf());
}

}  // namespace qm
