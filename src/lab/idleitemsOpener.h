#pragma once
// Opener of the idle item list: reveals the next row once the previous item is bought
// and shows the shop's totals (craft power, coins per second).
#include <cstdint>
#include <string>

#include "lab/LabItemList.h"
#include "platform/engine/Handle.h"

namespace qm {

class idleitemsOpener : public LabItemList {
public:
    QM_COMPONENT(idleitemsOpener)
    idleitemsOpener();
    Handle<Text> _craftpoint;
    Handle<Text> _coinspersecond;

    // "Craft Power : 1.234" and its M / B short forms (English unless a table is given).
    static std::string craftText(int64_t craft, const Lang* lang = nullptr);

protected:
    void showTotals(const Lang& lang) override;
};

}  // namespace qm
