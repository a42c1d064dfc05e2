#pragma once
// An epic hero card: bought with diamonds of one colour, created in the lab like any hero,
// then upgraded for one diamond a level.
#include <cstdint>
#include <string>

#include "heroes/Gems.h"
#include "heroes/HeroCard.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class HeroRentEpic : public HeroCard {
public:
    QM_COMPONENT(HeroRentEpic)
    bool Yesiloz = false, Mavioz = false, MorOz = false;
    int32_t fiyat = 0;
    int32_t upgradeCashKac = 1;
    double BaslangicKazanci = 0;
    double AktifKazanci = 0;
    GameObject* SatinAlPanel = nullptr;
    GameObject* WaitingPanel = nullptr;
    Text* _cashUpgrade = nullptr;
    Button* satinAlbtn = nullptr;
    bool yaratildimi = false;

    void SatinAlThisYesil() { SatinAl(Gem::Green); }
    void SatinAlThisMavi() { SatinAl(Gem::Blue); }
    void SatinAlThisMor() { SatinAl(Gem::Purple); }
    void UpgradeThisYesil() { Upgrade(Gem::Green); }
    void UpgradeThisMavi() { Upgrade(Gem::Blue); }
    void UpgradeThisMor() { Upgrade(Gem::Purple); }

    // The colour chosen by the flags.
    Gem colour() const { return Yesiloz ? Gem::Green : Mavioz ? Gem::Blue : Gem::Purple; }

    void start() override;
    void onEnable() override;
    void update(float dt) override;

private:
    void SatinAl(Gem g);
    void Upgrade(Gem g);
    void Load();
    void Texts();
    bool bound_ = false;
};

}  // namespace qm
