#pragma once
#include "ui/LabShopGuide.h"

namespace qm {

// The element (tap item) shop's guide: steps 5 to 7, closed at 8.
class ElementShopGuide : public LabShopGuide {
public:
    QM_COMPONENT(ElementShopGuide)

protected:
    int32_t closedStep() const override { return 8; }
    int32_t boughtStep() const override { return 6; }
    const char* prefix() const override { return "ElementShopGuide"; }
};

}  // namespace qm
