/*
 * Binds Close to the button on its own object at start. Without a bottom bar Close skips the click
 * sound, but still hides the parent and clears the flag.
 */
#include "ui/CloseButton.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "ui/BackgroundAktif.h"
#include "ui/BottomButtons.h"

namespace qm {

void CloseButton::start() {
    if (GameObject* bar = engine().find("BottomButtons", false))
        _bottom = bar->getComponent<BottomButtons>();
    if (auto* b = gameObject().getComponent<Button>())
        b->bind("CloseButton.Close", [this] { Close(); });
}

void CloseButton::Close() {
    if (_bottom) _bottom->playClick();
    if (GameObject* p = gameObject().parent()) p->setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
