#pragma once
// Header of the blueprint shop: cash and crystals.
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Text;

class GenelShoppingRules : public Component {
public:
    QM_COMPONENT(GenelShoppingRules)
    Text* PARA = nullptr;
    Text* BTC = nullptr;
    std::string param;

    void update(float dt) override;
    // Cash as the header shows it: plain up to a million, then "123.4 M", "1.23 B", ...
    static std::string cashText(double cash);
};

}  // namespace qm
