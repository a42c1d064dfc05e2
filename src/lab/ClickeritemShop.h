#pragma once
// One row of the tap item shop: an item that raises the cash and experience of every
// tap. Bought once, then upgraded any number of times (press and hold repeats).
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class ClickeritemShop : public Component {
public:
    QM_COMPONENT(ClickeritemShop)
    Text* _coinsANDcombat = nullptr;
    Text* _cashUpgrade = nullptr;
    Text* _birimUpgrade = nullptr;
    Text* _Satinalmafiyati = nullptr;
    Text* _upgKac = nullptr;
    Text* _isim = nullptr;
    std::string isim;
    double CashUpgrade = 200;
    double Coins = 0;
    double Exp = 0;
    int32_t UpgradeKac = 0;
    double starterCoins = 0;
    int64_t starterExp = 0;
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
    Animator* _upganimEff = nullptr;

    void Satinal();
    void Upgradeit();
    void OnPointerDown();
    void OnPointerUp();

    void awake() override;
    void start() override;
    void update(float dt) override;

private:
    Routine Release();
    void StoreLevel();
    void Refresh();
    std::string key(const char* base) const { return base + std::to_string(itemnum); }
};

}  // namespace qm
