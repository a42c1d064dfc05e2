#pragma once
// A chest's reward between the tap and the moment it is shown. The chest count is lowered
// at the tap, so the rolled reward is stored with it in one commit and granted from the
// store: a game closed during the opening pays the reward at its next start, once.
#include <cstdint>
#include <optional>

namespace qm {

class Engine;
class SaveStore;

struct ChestReward {
    int32_t chest = 0;  // 1 basic, 2 legend
    int32_t which = 0;  // uclusecim (basic) or dortlusecim (legend), 1 to 4
    double amount = 0;  // diamonds, crystals or cash
};

// Lowers the chest count and records the reward as pending, in one commit.
void openChestDurably(SaveStore& s, const ChestReward& r);
std::optional<ChestReward> pendingChestReward(SaveStore& s);
// Adds the reward to its balance and clears the pending record, in one commit.
void grantChestReward(SaveStore& s, const ChestReward& r);
// Grants a reward left pending by a game closed during an opening; false when none.
bool grantPendingChestReward(Engine& e);

}  // namespace qm
