#pragma once
// The nine-page tour of the game: one page at a time, moved on by its "Next" button, put
// away for good by "Finish".
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class GameObject;
class Text;

class GuidesScript : public Component {
public:
    QM_COMPONENT(GuidesScript)
    // Current page of the tour panel, 1 to 9.
    static inline int32_t bulunannokta = 0;

    Text* GuideHealth = nullptr;
    Text* GuideMentalHealth = nullptr;
    Text* Fan = nullptr;
    Text* Map = nullptr;
    Text* Mail = nullptr;
    Text* Game = nullptr;
    Text* Hire = nullptr;
    Text* Btc = nullptr;
    Text* Education = nullptr;
    GameObject* Guide1 = nullptr;
    GameObject* Guide2 = nullptr;
    GameObject* Guide3 = nullptr;
    GameObject* Guide4 = nullptr;
    GameObject* Guide5 = nullptr;
    GameObject* Guide6 = nullptr;
    GameObject* Guide7 = nullptr;
    GameObject* Guide8 = nullptr;
    GameObject* Guide9 = nullptr;
    AudioClip _click;

    void NextButton();
    void Finnish();

    void start() override;
    void update(float dt) override;

private:
    GameObject* page(int n) const;
};

}  // namespace qm
