#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class ZeltCloudData : public Component {
public:
    QM_COMPONENT(ZeltCloudData)
    static inline std::string Cloudid;
    static inline std::string Cloudpin;
    static inline int32_t AutoSaveOpen = 0;
};

}  // namespace qm
