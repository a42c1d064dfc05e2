#pragma once
// Opener of the idle item list: reveals the next row once the previous item is bought
// and shows the shop's totals (craft power, coins per second).
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class Text;

class idleitemsOpener : public Component {
public:
    QM_COMPONENT(idleitemsOpener)
    bool kasmaonle = false;
    GameObject* _rect = nullptr;
    Text* _craftpoint = nullptr;
    Text* _coinspersecond = nullptr;

    void update(float dt) override;
    // "Craft Power : 1.234" and its M / B short forms.
    static std::string craftText(int64_t craft);

private:
    Routine Open(int k);
    Routine FullList(int k);
};

}  // namespace qm
