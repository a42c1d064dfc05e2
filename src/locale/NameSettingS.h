#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class NameSettingS : public Component {
public:
    QM_COMPONENT(NameSettingS)
    // True once a name has been set in this run.
    static inline bool NameYazildiForGuide = false;
};

}  // namespace qm
