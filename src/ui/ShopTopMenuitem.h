#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class Button;
class MarketSelections;

// One market tab: its animator plays "start" while its page is open and "out" otherwise.
class ShopTopMenuitem : public Component {
public:
    QM_COMPONENT(ShopTopMenuitem)
    Handle<MarketSelections> _market;
    int32_t sirasi = 0;
    Button* _button = nullptr;
    Animator* _anim = nullptr;
    GameObject* _selected = nullptr;  // highlight shown while "start" is set

    void start() override;
    void update(float dt) override;
    void OnClick();
};

}  // namespace qm
