#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class KahramanYaratmaEkrani : public Component {
public:
    QM_COMPONENT(KahramanYaratmaEkrani)
    // Creation progress of the hero under creation.
    static inline float artici = 0;
};

}  // namespace qm
