#pragma once
// The prompt that cancels the hero creation and returns its price.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class AreYouSure : public Component {
public:
    QM_COMPONENT(AreYouSure)
    GameObject* AreUsure = nullptr;

    void KarakterKovOpenSure();
    void KarakterKovOpenSureFalse();
    void KarakterKov();
};

}  // namespace qm
