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

// The legend chest on the chest screen; four rewards, one in four each.
class LegendChestOpening : public Component {
public:
    QM_COMPONENT(LegendChestOpening)
    int32_t yesiloz = 0;
    int32_t mavioz = 0;
    int32_t moroz = 0;
    int32_t cristal = 0;
    int32_t dortlusecim = 0;
    GameObject* yesilozobj = nullptr;
    GameObject* maviozobj = nullptr;
    GameObject* cristalobj = nullptr;
    GameObject* morozobj = nullptr;
    Text* yesilozkac = nullptr;
    Text* maviozkac = nullptr;
    Text* cristalkac = nullptr;
    Text* morozkac = nullptr;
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

private:
    bool opening_ = false;
};

}  // namespace qm
