#pragma once
// Covers the hero list for a moment while its cards load; the list's close button and the
// epic tab wait for it.
#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;

class HeroRentLoading : public Component {
public:
    QM_COMPONENT(HeroRentLoading)
    Button* _closebtn = nullptr;
    Button* _epicbtn = nullptr;
    // The cover; the component sits on the list so that it sees every opening.
    GameObject* _kapak = nullptr;

    void onEnable() override;

private:
    Routine Hide();
};

}  // namespace qm
