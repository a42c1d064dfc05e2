/*
 * Declares a chest that overrides the base class's steps for drawing, picking, hiding and showing
 * a reward.
 */
#pragma once
#include <cstdint>

#include "rewards/ChestOpening.h"

namespace qm {

class Text;

// The legend chest on the chest screen; four rewards, one in four each.
class LegendChestOpening : public ChestOpening {
public:
    QM_COMPONENT(LegendChestOpening)
    LegendChestOpening() : ChestOpening(2) {}
    int32_t yesiloz = 0;
    int32_t mavioz = 0;
    int32_t moroz = 0;
    int32_t cristal = 0;
    // 1 to 4 once roll has run; 0 means nothing is drawn yet, and amount() has no valid index
    // then.
    int32_t dortlusecim = 0;
    // These objects and the texts below may be null; showing and hiding skip the ones not set.
    GameObject* yesilozobj = nullptr;
    GameObject* maviozobj = nullptr;
    GameObject* cristalobj = nullptr;
    GameObject* morozobj = nullptr;
    Text* yesilozkac = nullptr;
    Text* maviozkac = nullptr;
    Text* cristalkac = nullptr;
    Text* morozkac = nullptr;

protected:
    void roll() override;
    int32_t pick() const override { return dortlusecim; }
    double amount() const override;
    void hideRewards() override;
    void showReward() override;
};

}  // namespace qm
