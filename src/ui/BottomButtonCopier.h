#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Button;

// A button elsewhere that acts as one of the bottom bar's buttons.
class BottomButtonCopier : public Component {
public:
    QM_COMPONENT(BottomButtonCopier)
    int32_t KacinciButonKopyalanacak = 0;
    Handle<Button> _kopyalanacak;

    void awake() override;
    void start() override;
};

}  // namespace qm
