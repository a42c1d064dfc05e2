/*
 * Holds one number, choosen, static and so shared by all CharacterChooser instances.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class CharacterChooser : public Component {
public:
    QM_COMPONENT(CharacterChooser)
    static inline int32_t choosen = 0;
};

}  // namespace qm
