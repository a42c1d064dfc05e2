#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Text;

// The three diamond counts over the chest shop.
class KristalBarlar : public Component {
public:
    QM_COMPONENT(KristalBarlar)
    Text* _mavi = nullptr;
    Text* _yesil = nullptr;
    Text* _mor = nullptr;

    void update(float dt) override;
};

}  // namespace qm
