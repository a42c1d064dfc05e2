/*
 * Raises the shared BackgroundAktif flag whenever the rating panel shows and lowers it in Close2.
 * Feedbacknow records the answer in memory and in the save before it opens the page, and leaves
 * the panel open.
 */
#include "locale/Feedbackmanager.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void Feedbackmanager::onEnable() {
    BackgroundAktif::Aktif = true;
}

void Feedbackmanager::Feedbacknow() {
    GameManager::feedlendi = 1;
    engine().save().setInt("Feedlendi", 1);
    if (!rateUrl.empty()) engine().device().openUrl(rateUrl);
}

void Feedbackmanager::Close2() {
    gameObject().setActive(false);
    BackgroundAktif::Aktif = false;
}

}  // namespace qm
