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
    // Whole part with separators; doubles beyond 64 bits keep their plain text.
    double whole = std::floor(cash);
    std::string dotted = whole < 1.8e19 ? ExtensionMethod::formatStringWithDot(std::to_string(
                                              static_cast<unsigned long long>(whole)))
                                        : formatNumber(whole);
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
