#pragma once
#include <string>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"

namespace qm {

class Text;

// An alternative three-line top area: cash in abbreviated form, crystals, coins per second.
class TopAreaText : public Component {
public:
    QM_COMPONENT(TopAreaText)
    Text* _Cash = nullptr;
    Text* _BTC = nullptr;
    Text* _SecondlyCash = nullptr;
    std::string param;

    void start() override;
    void update(float dt) override;

    // Cash as "12.34 M" / "1.23 B" / "1.23 T" above a million; up to a million the
    // dot-grouped text (withDots) or the plain decimal text. dotted receives the grouped text.
    static std::string abbreviate(double cash, bool withDots, std::string& dotted);
    LangOnce texts_;
};

}  // namespace qm
