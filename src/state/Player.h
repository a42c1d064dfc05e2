/*
 * Keeps counters as static members, so the whole program shares one set that needs no instance and
 * outlives scene changes.
 */
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

// Player counters: chests, diamonds and the guide flag.
class Player : public Component {
public:
    QM_COMPONENT(Player)
    static inline int32_t charspeed = 0;
    static inline int32_t PlayerCombatGuc = 0;
    static inline int32_t GenelYaraticilik = 0;
    // The full reset saves this as "BCboxNum" and legendKutu as "LCboxNum".
    static inline int32_t normalKutu = 0;
    static inline int32_t legendKutu = 0;
    static inline int32_t morOz = 0;
    static inline int32_t maviOz = 0;
    static inline int32_t yesilOz = 0;
    static inline int32_t GuideDone = 0;
};

}  // namespace qm
