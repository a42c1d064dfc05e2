#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class GameObject;
class Text;

// The two chest buttons on the left edge, shown while the player owns that chest.
class LeftAreaStas : public Component {
public:
    QM_COMPONENT(LeftAreaStas)
    GameObject* _chestBasic = nullptr;
    GameObject* _chestLegend = nullptr;
    Text* _basictext = nullptr;
    Text* _legendtext = nullptr;
    Handle<GameObject> _ChestUi;
    Handle<AudioManager> _sesmanager;

    void update(float dt) override;
    void OpenBasic();
    void OpenLegend();

private:
    void open(int chest);
};

}  // namespace qm
