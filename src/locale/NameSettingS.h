#pragma once
// The name panel a new player fills in before the main scene is fully theirs.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Button;
class InputField;

class NameSettingS : public Component {
public:
    QM_COMPONENT(NameSettingS)
    // True once a name has been set in this run.
    static inline bool NameYazildiForGuide = false;

    InputField* _field = nullptr;
    Button* _setname = nullptr;
    std::string nameM;

    void SetName();
    void update(float dt) override;
};

}  // namespace qm
