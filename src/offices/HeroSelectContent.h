#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class HeroSelectContent : public Component {
public:
    QM_COMPONENT(HeroSelectContent)
    // 1 once a hero chooser list has placed all its cards.
    static inline int32_t AllHerodone = 0;
};

}  // namespace qm
