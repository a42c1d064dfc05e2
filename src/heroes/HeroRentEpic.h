#pragma once
// An epic hero card: bought with diamonds of one colour, created in the lab like any hero,
// then upgraded for one diamond a level.
#include <cstdint>
#include <string>

#include "heroes/Gems.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class HeroRentEpic : public Component {
public:
    QM_COMPONENT(HeroRentEpic)
    bool Yesiloz = false, Mavioz = false, MorOz = false;
    std::string isim;
    int32_t fiyat = 0;
    int32_t hiz = 0, birim = 0;
    int32_t upgradekac = 0;
    int32_t upgradeCashKac = 1;
    double BaslangicKazanci = 0;
    double AktifKazanci = 0;
    GameObject* SatinAlPanel = nullptr;
    GameObject* UpgradePanel = nullptr;
    GameObject* WaitingPanel = nullptr;
    int32_t KarakterNo = 0;
    Text* _isim = nullptr;
    Text* _cashUpgrade = nullptr;
    Text* _Satinalmafiyati = nullptr;
    Text* _upgKac = nullptr;
    Text* _Heroidlex = nullptr;
    Button* satinAlbtn = nullptr;
    Button* upgradebtn = nullptr;
    bool yaratildimi = false;
    Animator* _anim = nullptr;
    GameObject* _selectedparticle = nullptr;
    GameObject* _dismissbtn = nullptr;
    GameObject* _areUsure = nullptr;
    bool kasmaonle1 = false, kasmaonle3 = false;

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
    void ShowFace(GameObject* face);
    bool bound_ = false;
};

}  // namespace qm
