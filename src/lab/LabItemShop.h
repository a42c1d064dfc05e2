#pragma once
// One row of a lab item shop, the one implementation behind both shops: an item bought
// once, then upgraded any number of times (press and hold repeats the upgrade). What the
// two shops do differently (store keys, price and step formulas, which totals an item
// raises) is a table of rules; idleitemShop and ClickeritemShop name the two tables.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Lang;
class SaveStore;
class Text;

struct LabItemRules {
    // Per-row store keys (the row number is appended).
    const char* bought;
    const char* starterPrice;
    const char* starterCoins;
    const char* gained;  // craft power or experience this item added
    const char* coins;
    const char* upgradeCost;
    const char* level;
    // Shop-wide store keys.
    const char* openBuy;
    const char* lastPriceKey;
    const char* upgradesKey;
    // Before the first purchase the next upgrade costs this.
    double firstUpgradeCost;
    // A row's price and step derived from the last price paid p and row number n:
    // price = p * (n + priceAdd); coins = p / coinsDiv * (n + coinsAdd) + coinsConst;
    // gain step = gainStep * (n + 1).
    double priceAdd, coinsDiv, coinsAdd, coinsConst;
    int64_t gainStep;
    // The idle shop adds its first craft power before the step is recomputed; the tap
    // shop recomputes the experience step first.
    bool gainBeforeRecompute;
    double* lastPrice;
    int32_t* bought_count;
    int32_t* upgradesDone;
    // Adds to the shop's totals and stores them.
    void (*addTotals)(double coins, int64_t gain);
    void (*storeTotals)(SaveStore& s);
    // Table key of the row's totals line ("{0}" coins, "{1}" the gain).
    const char* totalsText;
    // Wait before the totals are stored after the upgrade button is released.
    double releaseWait;
};

class LabItemShop : public Component {
public:
    explicit LabItemShop(const LabItemRules& rules)
        : CashUpgrade(rules.firstUpgradeCost), rules_(rules) {}

    Text* _totals = nullptr;
    Text* _cashUpgrade = nullptr;
    Text* _birimUpgrade = nullptr;
    Text* _Satinalmafiyati = nullptr;
    Text* _upgKac = nullptr;
    double CashUpgrade;  // cost of the next upgrade
    double Coins = 0;
    double gained = 0;
    int32_t UpgradeKac = 0;
    double starterCoins = 0;
    int64_t starterGain = 0;
    double starterFiyat = 0;
    bool satinalindi = false;
    GameObject* _Upg = nullptr;
    GameObject* _Buy = nullptr;
    Button* _UpgBut = nullptr;
    Button* _SatinalBut = nullptr;
    int32_t itemnum = 0;
    bool btnbasildi = false;
    float btntimer = 0;
    float btntimerCheck = 0;
    // The burst over the upgrade face, wired by the scene.
    Animator* _upganimEff = nullptr;

    void Satinal();
    void Upgradeit();
    void OnPointerDown();
    void OnPointerUp();

    void awake() override;
    void start() override;
    void update(float dt) override;

protected:
    virtual void refreshName(const Lang&) {}

private:
    Routine Release();
    void StoreLevel();
    void Refresh();
    std::string key(const char* base) const { return base + std::to_string(itemnum); }

    const LabItemRules& rules_;
    std::shared_ptr<const Lang> lang_;
};

}  // namespace qm
