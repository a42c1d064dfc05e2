#pragma once
// One hero's entry under "HeroBilgi": it sorts itself among the free heroes (the chooser's
// list) or the heroes not yet created, from the hero's stored office state.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class HeroOfisSystem : public Component {
public:
    QM_COMPONENT(HeroOfisSystem)
    int32_t heronum = 0;
    int32_t herokullanilmiyor = 0;
    int32_t heroyaratilmis = 0;
    int32_t NereyeAtandi = 0;
    Handle<GameObject> KurulmamisHerolar;
    Handle<GameObject> AtanmamisHerolar;

    void onEnable() override;
    void update(float dt) override;
    // Reads the hero's state again and moves the entry where it belongs.
    void Refresh();

    // Refreshes the entry of hero n, if the scene has one.
    static void refreshEntry(Engine& e, int32_t n);

private:
    void Read();
    void Move();
    bool movePending_ = false;
};

}  // namespace qm
