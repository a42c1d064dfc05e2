/*
 * Registers the addresses of the screens' shared static flags, each under a class.member name with
 * a value of false or 0. Plain pointers are enough because statics live as long as the program.
 * TopCanvas::instance is left out; awake and onDestroy manage it.
 */
#include "state/StaticRegistry.h"

#include "ui/BackgroundAktif.h"
#include "ui/GuidesScript.h"
#include "ui/StartGuide.h"
#include "ui/TopCanvas.h"
#include "ui/TopCanvasPlus.h"

namespace qm {

void registerUiStatics(StaticRegistry& r) {
    r.add("BackgroundAktif.Aktif", &BackgroundAktif::Aktif, false);
    r.add("BackgroundAktif.AktifeShop", &BackgroundAktif::AktifeShop, false);
    r.add("GuidesScript.bulunannokta", &GuidesScript::bulunannokta, int32_t(0));
    r.add("StartGuide.GuideKac", &StartGuide::GuideKac, int32_t(0));
    // int32_t(0) matches the type of the static.
    r.add("TopCanvas.ClickCoinCollected", &TopCanvas::ClickCoinCollected, int32_t(0));
    r.add("TopCanvasPlus.LevelPlusEffect", &TopCanvasPlus::LevelPlusEffect, false);
    r.add("TopCanvasPlus.RepPlusEffect", &TopCanvasPlus::RepPlusEffect, false);
    r.add("TopCanvasPlus.CashPlusEffect", &TopCanvasPlus::CashPlusEffect, false);
    r.add("TopCanvasPlus.CrystalPlusEffect", &TopCanvasPlus::CrystalPlusEffect, false);
}

}  // namespace qm
