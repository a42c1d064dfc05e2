#include "ui/BottomButtons.h"

#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BackTarget.h"
#include "state/GameManager.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {
void setShown(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void BottomButtons::playClick() {
    if (SoundManager::instance) SoundManager::instance->RandomizeSfx({_click});
}

void BottomButtons::closePopups() {
    for (BackTarget* t : BackTarget::shown(engine(), BackTarget::Kind::Popup)) t->back();
}

void BottomButtons::modal(GameObject* panel, bool resetTaps) {
    closePopups();
    playClick();
    setShown(panel, true);
    BackgroundAktif::Aktif = true;
    if (resetTaps) GameManager::_ClickCount = 0;
}

void BottomButtons::fullScreen(GameObject* panel) {
    closePopups();
    playClick();
    // One screen at a time: the others go, or the new one could open under them.
    for (GameObject* o : {_ofisler, _rentheros, Pearlshop, Market})
        if (o != panel) setShown(o, false);
    setShown(panel, true);
    setShown(_sahne, false);
    BackgroundAktif::Aktif = false;
    GameManager::_ClickCount = 0;
}

void BottomButtons::idleearners() {
    modal(idleitems, true);
}
void BottomButtons::clickerearners() {
    modal(clickeritems, true);
}
void BottomButtons::pusitems() {
    modal(boosterPus, true);
}
void BottomButtons::LeaderBoardPage() {
    modal(LeaderBoard, true);
}
void BottomButtons::BuyBluePrintPage() {
    modal(buyBlueprint, false);
}
void BottomButtons::SellitemPage() {
    modal(sellitem, false);
}
void BottomButtons::Gorevler() {
    modal(quests, true);
}
void BottomButtons::MenuBut() {
    modal(Menu, true);
}
void BottomButtons::ShopOpen() {
    modal(shopper, true);
}

void BottomButtons::RentHero() {
    fullScreen(_rentheros);
}
void BottomButtons::PearlShop() {
    fullScreen(Pearlshop);
}
void BottomButtons::itemShop() {
    fullScreen(Market);
}
void BottomButtons::Officess() {
    fullScreen(_ofisler);
}

void BottomButtons::Sahne() {
    closePopups();
    playClick();
    setShown(_sahne, true);
    for (GameObject* o : {_ofisler, _rentheros, Pearlshop, Market}) setShown(o, false);
    BackgroundAktif::Aktif = false;
    GameManager::_ClickCount = 0;
}

void BottomButtons::Map() {
    closePopups();
    playClick();
    BackgroundAktif::Aktif = false;
    engine().loadSceneAsync("CharacterRent");
}

void BottomButtons::MinionShop() {
    closePopups();
    playClick();
    BackgroundAktif::Aktif = false;
    engine().loadSceneAsync("MinionShop");
}

}  // namespace qm
