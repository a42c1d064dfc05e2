#pragma once
// One item of the capsules' hero selection: the created hero at the item's position puts
// itself to rest in the capsule that opened the selection. A hero working in an office or
// already resting cannot be chosen.
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;
class Text;

class HeroDinlenmeUi : public Component {
public:
    QM_COMPONENT(HeroDinlenmeUi)
    int32_t KarakterNo = 0;
    Text* _isim = nullptr;
    Text* _durum = nullptr;
    Button* _sec = nullptr;
    GameObject* _kafabolgesi = nullptr;
    bool musait = false;

    void Dinlendir();

    void awake() override;
    void onEnable() override;

private:
    void Check();
};

}  // namespace qm
