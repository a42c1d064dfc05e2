#pragma once
// The hero selection of the rest capsules: one item per created hero, added one at a time.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class HeroSelectDinlenme : public Component {
public:
    QM_COMPONENT(HeroSelectDinlenme)
    Handle<GameObject> _Herobilgi;
    GameObject* _HeroUi = nullptr;
    int32_t herobilgicocuk = 0;
    int32_t herocontentcocuk = 0;
    bool Haziriz = false;
    GameObject* _rect = nullptr;
    float timer = 0;
    Handle<GameObject> _background;
    bool closeready = false;
    GameObject* _closebtn = nullptr;
    GameObject* _loading = nullptr;

    void Close();

    void onEnable() override;
    void update(float dt) override;

private:
    Routine Count();
};

}  // namespace qm
