#pragma once
#include "ui/LabShopGuide.h"

namespace qm {

// The test-subject (idle item) shop's guide: steps 1 to 3, closed at 4.
class DenekShopGuide : public LabShopGuide {
public:
    QM_COMPONENT(DenekShopGuide)

protected:
    int32_t closedStep() const override { return 4; }
    int32_t boughtStep() const override { return 2; }
    const char* prefix() const override { return "DenekShopGuide"; }
};

}  // namespace qm
