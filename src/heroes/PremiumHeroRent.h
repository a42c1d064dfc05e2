#pragma once
// What the three premium hero cards share: rented once with diamonds of the card's colour
// (no creation), the rented hero becomes the active hero and adds a share of the lab's
// income per second; re-renting an owned hero is free. The colour classes derive from it.
#include <cstdint>
#include <string>

#include "heroes/Gems.h"
#include "heroes/HeroCard.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class PremiumHeroRent : public HeroCard {
public:
    float HeroidleX = 0;
    int64_t HeroidleToplam = 0;
    int32_t guc = 0;
    int32_t upgradeCashKac = 0;
    GameObject* RentPanel = nullptr;
    Text* _cashUpgrade = nullptr;
    Text* _hiz = nullptr;
    Text* _guc = nullptr;
    Text* _upgradeText = nullptr;
    Button* kiralabtn = nullptr;
    int64_t hesaplama = 0;
    GameObject* _blackperde = nullptr;

    void RentThis();
    void UpgradeThis();

    // The hero's share of the lab's income per second at an idle multiplier.
    static int64_t share(float idleX);
    // "+ $12.345 /s", shortened above a million.
    static std::string shareText(int64_t perSecond);

    void start() override;
    void update(float dt) override;

protected:
    virtual Gem colour() const = 0;
    virtual int32_t& rentPrice() = 0;
    virtual const char* spentKey() const = 0;

private:
    void Texts();
    void Activate();
};

}  // namespace qm
