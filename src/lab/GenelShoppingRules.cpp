#include "lab/GenelShoppingRules.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/StaticRegistry.h"

namespace qm {

std::string GenelShoppingRules::cashText(double cash) {
    if (cash <= 1000000) return formatNumber(cash);
    // Whole part with separators. Past the 64-bit range the grouping fails and gives empty
    // text (as in the e-shop's header); it never falls back to an exponent form.
    const double whole = std::floor(cash);
    const std::string digits = whole < 18446744073709551616.0
                                   ? std::to_string(static_cast<unsigned long long>(whole))
                                   : formatNumber(whole);
    const std::string dotted = ExtensionMethod::formatStringWithDot(digits);
    if (cash > 1000000000000.0) return dotted.substr(0, 4) + " T";
    if (cash > 1000000000) return dotted.substr(0, 4) + " B";
    return dotted.substr(0, 5) + " M";
}

void GenelShoppingRules::update(float) {
    param = cashText(GameManager::_Para);
    if (PARA) PARA->text = param;
    if (BTC) BTC->text = std::to_string(engine().save().getInt("CRYSTAL"));
}

}  // namespace qm
