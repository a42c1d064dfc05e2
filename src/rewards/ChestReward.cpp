/*
 * Keeps a chest reward in the save store from tap to payout. Opening writes the record together
 * with the lowered count; granting adds it to a balance and clears it. The chest number doubles as
 * the marker that a record exists, so a record can be read and granted only once, whether by the
 * opening itself or at a later start.
 */
#include "rewards/ChestReward.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm {

namespace {
constexpr const char* kChest = "ChestOdulBekleyen";
constexpr const char* kWhich = "ChestOdulSecim";
constexpr const char* kAmount = "ChestOdulMiktar";

// The balance a reward goes to, with its key; cash is handled apart (a double).
struct Balance {
    int32_t* value;
    const char* key;
};
// An empty result means cash, which only the basic chest's pick 2 gives. The same pick means
// different things per chest: 3 is a green diamond in the basic one and crystals in the other.
std::optional<Balance> balanceOf(const ChestReward& r) {
    if (r.chest == 1) {
        if (r.which == 3 || r.which == 4) return Balance{&Player::yesilOz, "YesilOz"};
        if (r.which == 1) return Balance{&GameManager::_Crystal, "CRYSTAL"};
        return std::nullopt;  // 2: cash
    }
    switch (r.which) {
        case 1:
            return Balance{&Player::yesilOz, "YesilOz"};
        case 2:
            return Balance{&Player::maviOz, "MaviOz"};
        case 3:
            return Balance{&GameManager::_Crystal, "CRYSTAL"};
        default:
            return Balance{&Player::morOz, "MorOz"};
    }
}
}  // namespace

void openChestDurably(SaveStore& s, const ChestReward& r) {
    // Covers every write up to the end of the function, so the count and the record are saved
    // together.
    SaveStore::Transaction action(s);
    if (r.chest == 1) {
        --Player::normalKutu;
        s.setInt("BCboxNum", Player::normalKutu);
    } else {
        --Player::legendKutu;
        s.setInt("LCboxNum", Player::legendKutu);
    }
    s.setInt(kChest, r.chest);
    s.setInt(kWhich, r.which);
    storeDouble(s, kAmount, r.amount);
}

std::optional<ChestReward> pendingChestReward(SaveStore& s) {
    ChestReward r;
    r.chest = s.getInt(kChest);
    if (r.chest != 1 && r.chest != 2) return std::nullopt;
    r.which = s.getInt(kWhich);
    // Picks outside 1 to 4 count as no reward; otherwise balanceOf() would send them to its
    // fallback balance.
    if (r.which < 1 || r.which > 4) return std::nullopt;
    r.amount = loadDouble(s, kAmount);
    return r;
}

void grantChestReward(SaveStore& s, const ChestReward& r) {
    SaveStore::Transaction action(s);
    if (auto b = balanceOf(r)) {
        *b->value += static_cast<int32_t>(r.amount);
        s.setInt(b->key, *b->value);
    } else {
        GameManager::_Para += r.amount;
        storeDouble(s, "YeniPara", GameManager::_Para);
    }
    // Zeroing the chest number is enough, as pendingChestReward() checks it first. It shares the
    // transaction with the balance, so a reward cannot be saved as paid and still pending.
    s.setInt(kChest, 0);
}

bool grantPendingChestReward(Engine& e) {
    auto r = pendingChestReward(e.save());
    if (!r) return false;
    grantChestReward(e.save(), *r);
    e.log().write("Granted the reward of a chest opened when the game closed");
    return true;
}

}  // namespace qm
