#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class GameObject;

// The bottom bar: each handler opens one screen of the main scene (or another scene).
// Modal panels raise BackgroundAktif::Aktif; full-screen panels swap with the lab view.
// One screen at a time: every press first closes the open popup (as its close button
// would), and a full-screen panel replaces any other one.
class BottomButtons : public Component {
public:
    QM_COMPONENT(BottomButtons)
    AudioClip _click{"Click"};
    GameObject* idleitems = nullptr;
    GameObject* clickeritems = nullptr;
    GameObject* boosterPus = nullptr;
    GameObject* quests = nullptr;
    GameObject* LeaderBoard = nullptr;
    GameObject* Menu = nullptr;
    GameObject* Market = nullptr;
    GameObject* shopper = nullptr;
    GameObject* Pearlshop = nullptr;
    GameObject* buyBlueprint = nullptr;
    GameObject* sellitem = nullptr;
    GameObject* _ofisler = nullptr;
    GameObject* _rentheros = nullptr;
    GameObject* _sahne = nullptr;

    void idleearners();
    void clickerearners();
    void pusitems();
    void RentHero();
    void Sahne();
    void PearlShop();
    void itemShop();
    void Officess();
    void LeaderBoardPage();
    void BuyBluePrintPage();
    void SellitemPage();
    void Map();
    void MinionShop();
    void Gorevler();
    void MenuBut();
    void ShopOpen();

    // Plays the bar's click (close buttons use it too).
    void playClick();

private:
    void closePopups();
    void modal(GameObject* panel, bool resetTaps);
    void fullScreen(GameObject* panel);
};

}  // namespace qm
