/*
 * Formats the idle shop's craft power and income lines for LabItemList.
 */
#include "lab/idleitemsOpener.h"

#include "locale/Lang.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"

namespace qm {

idleitemsOpener::idleitemsOpener() : LabItemList(GameManager::idleShopNum) {}

std::string idleitemsOpener::craftText(int64_t craft, const Lang* lang) {
    std::string dotted = ExtensionMethod::formatStringWithDot(std::to_string(craft));
    if (craft > 1000000) dotted = dotted.substr(0, 5) + (craft > 1000000000 ? " B" : " M");
    return (lang ? *lang : *Lang::make(1)).format("shop.craftPower", {dotted});
}

void idleitemsOpener::showTotals(const Lang& lang) {
    if (_craftpoint) _craftpoint->text = craftText(Player::GenelYaraticilik, &lang);
    if (_coinspersecond)
        _coinspersecond->text =
            lang.format("shop.coinsPerSecond",
                        {ShortScaleString::parseDouble(GameManager::_SecondlyCash, 3, 1000000)});
}

}  // namespace qm
