#pragma once
// Opener of the blueprint card list.
#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class BlueprintContent : public Component {
public:
    QM_COMPONENT(BlueprintContent)
    bool kasmaonle = false;
    GameObject* _rect = nullptr;
    // The list's height per card (an editor value; the scene sets its own card step).
    float cardStep = 129;

    void update(float dt) override;

private:
    Routine Open(int b);
    Routine FullList(int b);
};

}  // namespace qm
