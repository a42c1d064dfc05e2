#pragma once
// Opener of the tap item list: reveals the next row once the previous item is bought
// and shows the shop's totals (coin per tap, experience per tap).
#include <cstdint>
#include <string>

#include "lab/LabItemList.h"
#include "platform/engine/Handle.h"

namespace qm {

class ClickeritemsOpener : public LabItemList {
public:
    QM_COMPONENT(ClickeritemsOpener)
    ClickeritemsOpener();
    Handle<Text> _coinpertap;
    Handle<Text> _xpperclick;

    // "Exp per tap : 1.234" and its M / B / T short forms (English unless a table is given).
    static std::string expText(int64_t exp, const Lang* lang = nullptr);

protected:
    void showTotals(const Lang& lang) override;
};

}  // namespace qm
