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
class Text;

// The basic chest on the chest screen: armed, opening (3 s), shown, armed again on close.
class BasicChestOpening : public Component {
public:
    QM_COMPONENT(BasicChestOpening)
    int32_t yesiloz = 0;
    double para = 0;
    int32_t cristal = 0;
    int32_t uclusecim = 0;
    GameObject* yesilozobj = nullptr;
    GameObject* paraobj = nullptr;
    GameObject* cristalobj = nullptr;
    Text* yesilozkac = nullptr;
    Text* parakac = nullptr;
    Text* cristalkac = nullptr;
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
    void HesaplaParaText();
    Routine ChestOdul();

private:
    bool opening_ = false;  // between the tap and the reward
};

}  // namespace qm
