#pragma once
// One blueprint card: a one-time good bought with cash (a permanent bonus and, for the
// first nineteen cards, a lab decoration) or with crystals and diamonds (a minion).
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class Button;
class GameObject;
class Text;

class SatinAlinanPaketler : public Component {
public:
    QM_COMPONENT(SatinAlinanPaketler)
    std::string baslik, Altyazi;
    std::string baslikKey, AltyaziKey;  // their table texts, read when the card shows
    double Fiyat = 0;
    int32_t cristalFiyat = 0, yesilDiamondFiyat = 0, maviDiamondFiyat = 0, morDiamondFiyat = 0;
    int32_t HeroCraftDeger = 0;
    int32_t idleCashYuzdeDeger = 0, clickCashYuzdeDeger = 0, ofisCashYuzdeDeger = 0;
    bool herocraftBool = false, idlecashBool = false, clickcashBool = false, ofisCashBool = false;
    bool minionSayiBool = false;
    std::string Birim1;
    Button* Satinal = nullptr;
    Text* _basliktext = nullptr;
    Text* _altyazitext = nullptr;
    Text* _fiyattext = nullptr;
    Text* _birimtext = nullptr;
    GameObject* _PurhasedApps = nullptr;
    AudioClip _harcama{"SatinAl"};
    AudioClip _problem{"Click"};
    int32_t programNo = 0;
    bool alindi = false;

    void SatinAlButton();

    void onEnable() override;
    void start() override;
    void update(float dt) override;

private:
    bool affordable() const;
    void Complete();
    void play(const AudioClip& clip);
    bool bound_ = false;
};

}  // namespace qm
