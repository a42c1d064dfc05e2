#pragma once
// Closing a chooser page also lifts the dim that the office put behind it.
#include "offices/OfisKiralaUpgrade.h"
#include "offices/OfisStatics.h"
#include "platform/engine/Engine.h"
#include "ui/BackgroundAktif.h"

namespace qm {

inline OfisKiralaUpgrade* lastClickedOffice(Engine& e) {
    GameObject* offices = e.find("Ofisler", false);
    GameObject* slot =
        offices ? offices->child(static_cast<size_t>(OfisStatics::SonTiklananOfis)) : nullptr;
    return slot ? slot->getComponent<OfisKiralaUpgrade>() : nullptr;
}

inline void closeChooserPage(Engine& e, GameObject* page) {
    if (page) page->setActive(false);
    if (OfisKiralaUpgrade* office = lastClickedOffice(e))
        if (office->_Background) office->_Background->setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
