#pragma once
// Opener of the tap item list: reveals the next row once the previous item is bought
// and shows the shop's totals (coin per tap, experience per tap).
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class Text;

class ClickeritemsOpener : public Component {
public:
    QM_COMPONENT(ClickeritemsOpener)
    bool kasmaonle = false;
    GameObject* _rect = nullptr;
    Text* _coinpertap = nullptr;
    Text* _xpperclick = nullptr;

    void update(float dt) override;
    // "Exp per tap : 1.234" and its M / B / T short forms.
    static std::string expText(int64_t exp);

private:
    Routine Open(int k);
    Routine FullList(int k);
};

}  // namespace qm
