#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

// Mutes its object's own audio source while effects are off. It never unmutes: a source
// muted while effects were off stays muted until its object is made anew.
class SoloAudioController : public Component {
public:
    QM_COMPONENT(SoloAudioController)
    AudioSource* _audio = nullptr;
    bool starlandim = false;

    void start() override;
    void onEnable() override;

private:
    void check();
};

}  // namespace qm
