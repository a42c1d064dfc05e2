#pragma once
#include <cstdint>

#include "rewards/ChestOpening.h"

namespace qm {

class Text;

// The basic chest on the chest screen: a green diamond half the time, else cash or crystals.
class BasicChestOpening : public ChestOpening {
public:
    QM_COMPONENT(BasicChestOpening)
    BasicChestOpening() : ChestOpening(1) {}
    int32_t yesiloz = 0;
    double para = 0;
    int32_t cristal = 0;
    int32_t uclusecim = 0;
    GameObject* yesilozobj = nullptr;
    GameObject* paraobj = nullptr;
    GameObject* cristalobj = nullptr;
    Text* yesilozkac = nullptr;
    Text* parakac = nullptr;
    Text* cristalkac = nullptr;

    void HesaplaParaText();

protected:
    void roll() override;
    int32_t pick() const override { return uclusecim; }
    double amount() const override;
    void hideRewards() override;
    void showReward() override;
};

}  // namespace qm
