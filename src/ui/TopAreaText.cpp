/*
 * Writes cash, crystals and income per second to their labels each frame. The static abbreviate
 * also serves SoloFan, and returns the grouped text through dotted alongside its result.
 */
#include "ui/TopAreaText.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/StaticRegistry.h"

namespace qm {

namespace {
std::string head(const std::string& s, size_t n) {
    return s.substr(0, std::min(n, s.size()));
}
}  // namespace

std::string TopAreaText::abbreviate(double p, bool withDots, std::string& dotted) {
    std::string plain = formatNumber(p);
    dotted = ExtensionMethod::formatStringWithDot(plain);
    std::string out;
    if (p <= 1000000) out = withDots ? dotted : plain;
    // The tests run upwards and later ones overwrite, so the largest unit passed wins. 12345678 is
    // grouped as 12.345.678, and its first five characters give "12.34 M"; exactly 1000000 stays
    // unabbreviated.
    if (p > 1000000) out = head(dotted, 5) + " M";
    if (p > 1000000000) out = head(dotted, 4) + " B";
    if (p > 1000000000000) out = head(dotted, 4) + " T";
    return out;
}

void TopAreaText::start() {
    // The saved count fills the label until the first update writes the live one.
    if (_BTC) _BTC->text = std::to_string(engine().save().getInt("CRYSTAL"));
}

void TopAreaText::update(float) {
    std::string s = abbreviate(GameManager::_Para, true, param);
    if (_Cash) _Cash->text = s;
    if (_BTC) _BTC->text = std::to_string(GameManager::_Crystal);
    if (_SecondlyCash) {
        double v =
            GameManager::_SecondlyHeroCash + GameManager::_SecondlyCash * GameManager::_ClickCount;
        _SecondlyCash->text =
            texts_.format(engine(), "top.coinsPerSecond",
                          {ExtensionMethod::formatStringWithDot(formatNumber(v))});
    }
}

}  // namespace qm
