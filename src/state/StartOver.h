#pragma once
// A lighter start-over: clears the preference store and a few values in memory and opens
// the main scene again six seconds later, without touching the save file.
#include "platform/engine/Component.h"

namespace qm {

class StartOver : public Component {
public:
    QM_COMPONENT(StartOver)
    void start() override;

private:
    Routine OpenLater();
};

}  // namespace qm
