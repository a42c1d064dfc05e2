#pragma once
// The scene "ResetAllGame": starts the game over, keeping the player's name and id, the
// crystals, the three diamond balances and the unopened chests, then boots again.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class ResetAllGameScript : public Component {
public:
    QM_COMPONENT(ResetAllGameScript)
    std::string nameM;
    int32_t crystal = 0;
    int32_t morOz = 0;
    int32_t maviOz = 0;
    int32_t yesilOz = 0;
    int32_t uniqueid = 0;
    bool hasUniqueid = false;
    int32_t kutubasic = 0;
    int32_t kutulegend = 0;
    // False when the new save could not be written; the old one is then still in place.
    bool replaced = false;

    void start() override;

private:
    Routine Reset();
};

}  // namespace qm
