#pragma once
// The hero chooser of an office: grows one card per created hero, then shows its close
// button; with no heroes it shows the no-heroes card.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class HeroSelectContent : public Component {
public:
    QM_COMPONENT(HeroSelectContent)
    // 1 once a hero chooser list has placed all its cards.
    static inline int32_t AllHerodone = 0;

    int32_t herobilgicocuk = 0;
    int32_t herocontentcocuk = 0;
    bool Haziriz = false;
    float timer = 0;
    float timerfornone = 0;
    bool checknone = false;
    bool closeready = false;
    float readytimer = 0;
    Handle<GameObject> _background;
    Handle<GameObject> _closebtn;
    Handle<GameObject> _loading;
    GameObject* None = nullptr;

    void Close();

    void onEnable() override;
    void update(float dt) override;

private:
    Routine Count();
};

}  // namespace qm
