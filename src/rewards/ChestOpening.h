#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class AudioManager;
class AudioSource;
class Button;
class GameObject;

// What both chests of the chest screen do: armed with a fresh roll, opening (3 s with its
// sound, the close button hidden), the rolled reward paid and shown, armed again on close.
// Each chest rolls its own rewards and shows its own reward line.
class ChestOpening : public Component {
public:
    Handle<GameObject> closebutton;
    Button* _chest = nullptr;
    Animator* _anim = nullptr;
    AudioSource* _aciliyorsesi = nullptr;
    Handle<AudioManager> _sesmanager;

    void start() override;
    void onDisable() override;
    void OpenChest();
    void Kapat();
    void Tekrala();
    Routine ChestOdul();

protected:
    // chest: 1 basic, 2 legend, as the stored pending reward names it.
    explicit ChestOpening(int chest) : chest_(chest) {}
    // Draws new rewards and which of them the next opening pays.
    virtual void roll() = 0;
    // Which reward was drawn and how much of it.
    virtual int32_t pick() const = 0;
    virtual double amount() const = 0;
    // Every reward line hidden; the drawn one shown with its amount.
    virtual void hideRewards() = 0;
    virtual void showReward() = 0;

private:
    const int chest_;
    bool opening_ = false;  // between the tap and the reward
};

}  // namespace qm
