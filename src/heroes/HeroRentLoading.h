#pragma once
// Covers the hero list for a moment while its cards load; the list's close button and the
// epic tab wait for it.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Button;
class GameObject;

class HeroRentLoading : public Component {
public:
    QM_COMPONENT(HeroRentLoading)
    // The panel's close button, beside the list rather than on it.
    Handle<Button> _closebtn;
    Button* _epicbtn = nullptr;
    // The cover; the component sits on the list so that it sees every opening.
    GameObject* _kapak = nullptr;

    void onEnable() override;

private:
    Routine Hide();
};

}  // namespace qm
