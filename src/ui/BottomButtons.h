#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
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
    Handle<GameObject> idleitems;
    Handle<GameObject> clickeritems;
    Handle<GameObject> boosterPus;
    Handle<GameObject> quests;
    Handle<GameObject> LeaderBoard;
    Handle<GameObject> Menu;
    Handle<GameObject> Market;
    Handle<GameObject> shopper;
    Handle<GameObject> Pearlshop;
    Handle<GameObject> buyBlueprint;
    Handle<GameObject> sellitem;
    Handle<GameObject> _ofisler;
    Handle<GameObject> _rentheros;
    Handle<GameObject> _sahne;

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
