#include "ui/BottomButtons.h"

#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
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

void BottomButtons::modal(GameObject* panel, bool resetTaps) {
    playClick();
    setShown(panel, true);
    BackgroundAktif::Aktif = true;
    if (resetTaps) GameManager::_ClickCount = 0;
}

void BottomButtons::fullScreen(GameObject* panel) {
    playClick();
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
    playClick();
    setShown(_sahne, true);
    for (GameObject* o : {_ofisler, _rentheros, Pearlshop, Market}) setShown(o, false);
    BackgroundAktif::Aktif = false;
    GameManager::_ClickCount = 0;
}

void BottomButtons::Map() {
    playClick();
    BackgroundAktif::Aktif = false;
    engine().loadSceneAsync("CharacterRent");
}

void BottomButtons::MinionShop() {
    playClick();
    BackgroundAktif::Aktif = false;
    engine().loadSceneAsync("MinionShop");
}

}  // namespace qm
