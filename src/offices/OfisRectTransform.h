#pragma once
// Keeps the office row just wide enough for the opened offices and two more.
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

class OfisRectTransform : public Component {
public:
    QM_COMPONENT(OfisRectTransform)
    static constexpr float kOfficeWidth = 508;

    GameObject* _rect = nullptr;
    float _timer = 0;
    int32_t ofisler = 0;

    void start() override;
    void update(float dt) override;

private:
    void Apply();
};

}  // namespace qm
