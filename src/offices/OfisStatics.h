#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class OfisStatics : public Component {
public:
    QM_COMPONENT(OfisStatics)
    // Office-earnings bonus from crafted goods, percent.
    static inline int32_t OfisShopKazancYuzdesi = 0;
    // Office whose hero or helper button was pressed last.
    static inline int32_t SonTiklananOfis = 0;
};

}  // namespace qm
