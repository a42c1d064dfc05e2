#pragma once
// One row of the idle item shop: an item that raises the lab's income per second and
// the craft power. Bought once, then upgraded any number of times (press and hold
// repeats the upgrade).
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class idleitemShop : public Component {
public:
    QM_COMPONENT(idleitemShop)
    Text* _coinsANDcraft = nullptr;
    Text* _cashUpgrade = nullptr;
    Text* _birimUpgrade = nullptr;
    Text* _Satinalmafiyati = nullptr;
    Text* _upgKac = nullptr;
    double CashUpgrade = 250;
    double Coins = 0;
    double Yaraticilik = 0;
    int32_t UpgradeKac = 0;
    double starterCoins = 0;
    int32_t starterYaraticilik = 0;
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
