/*
 * Feeds the shared list opener with the tap shop's purchase count and writes the two totals lines
 * that the opener asks for on every update.
 */
#include "lab/ClickeritemsOpener.h"

#include "locale/Lang.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"

namespace qm {

// The base keeps a reference, not a copy, so it sees each purchase as soon as the count rises.
ClickeritemsOpener::ClickeritemsOpener() : LabItemList(GameManager::clickerShopNum) {}

std::string ClickeritemsOpener::expText(int64_t exp, const Lang* lang) {
    std::string dotted = ExtensionMethod::formatStringWithDot(std::to_string(exp));
    // 12345678 is dotted to 12.345.678 and cut to 12.34 M; exactly 1000000 stays whole.
    if (exp > 1000000)
        dotted = dotted.substr(0, 5) + (exp > 1000000000000LL ? " T"
                                        : exp > 1000000000    ? " B"
                                                              : " M");
    return (lang ? *lang : *Lang::make(1)).format("shop.expPerTap", {dotted});
}

void ClickeritemsOpener::showTotals(const Lang& lang) {
    if (_coinpertap)
        _coinpertap->text =
            lang.format("shop.coinPerTap",
                        {ShortScaleString::parseDouble(GameManager::ClickerEarnings, 3, 1000000)});
    if (_xpperclick) _xpperclick->text = expText(GameManager::_ClickExp, &lang);
}

}  // namespace qm
