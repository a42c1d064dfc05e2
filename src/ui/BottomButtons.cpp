/*
 * Turns each press on the bottom bar into one change of view. A press closes the open popups and
 * plays the click, then takes one of three paths: a modal panel over the current view, a
 * full-screen panel in place of the lab, or another scene. The static BackgroundAktif::Aktif
 * carries the result to the dimming image, which reads it every frame.
 */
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
    // Without a sound manager the press stays silent but still works.
    if (SoundManager::instance) SoundManager::instance->RandomizeSfx({_click});
}

void BottomButtons::closePopups() {
    for (BackTarget* t : BackTarget::shown(engine(), BackTarget::Kind::Popup)) t->back();
}

// Closing comes first, so a panel that was itself the open popup is shown again, and Aktif ends up
// true whatever closing did to it.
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
    for (GameObject* o : {_ofisler.get(), _rentheros.get(), Pearlshop.get(), Market.get()})
        if (o != panel) setShown(o, false);
    setShown(panel, true);
    setShown(_sahne.get(), false);
    BackgroundAktif::Aktif = false;
    GameManager::_ClickCount = 0;
}

void BottomButtons::idleearners() {
    modal(idleitems.get(), true);
}
void BottomButtons::clickerearners() {
    modal(clickeritems.get(), true);
}
void BottomButtons::pusitems() {
    modal(boosterPus.get(), true);
}
void BottomButtons::LeaderBoardPage() {
    modal(LeaderBoard.get(), true);
}
// Passes false, as SellitemPage does, so the tap count survives opening this panel.
void BottomButtons::BuyBluePrintPage() {
    modal(buyBlueprint.get(), false);
}
void BottomButtons::SellitemPage() {
    modal(sellitem.get(), false);
}
void BottomButtons::Gorevler() {
    modal(quests.get(), true);
}
void BottomButtons::MenuBut() {
    modal(Menu.get(), true);
}
void BottomButtons::ShopOpen() {
    modal(shopper.get(), true);
}

void BottomButtons::RentHero() {
    fullScreen(_rentheros.get());
}
void BottomButtons::PearlShop() {
    fullScreen(Pearlshop.get());
}
void BottomButtons::itemShop() {
    fullScreen(Market.get());
}
void BottomButtons::Officess() {
    fullScreen(_ofisler.get());
}

// The reverse of fullScreen: the lab view comes back and all four full-screen panels go.
void BottomButtons::Sahne() {
    closePopups();
    playClick();
    setShown(_sahne.get(), true);
    for (GameObject* o : {_ofisler.get(), _rentheros.get(), Pearlshop.get(), Market.get()})
        setShown(o, false);
    BackgroundAktif::Aktif = false;
    GameManager::_ClickCount = 0;
}

void BottomButtons::Map() {
    closePopups();
    playClick();
    // Aktif is static and outlives the scene; left true, it would switch on the dimming image of a
    // BackgroundAktif in the next one.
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
