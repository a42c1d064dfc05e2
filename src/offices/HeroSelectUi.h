#pragma once
// One card of an office's hero chooser: the hero of the "HeroBilgi" entry at the card's
// own position, its office earnings, and the button that puts it into the office.
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;
class SaveStore;
class Text;

class HeroSelectUi : public Component {
public:
    QM_COMPONENT(HeroSelectUi)
    // The parts of its card it looks up, by path from the card.
    enum Part { kIsim, kKazanc, kKafa, kSec, kSecText };
    static constexpr const char* kParts[] = {"Isim", "Kazanc", "Kafa", "Sec", "Sec/Text"};
    int32_t KarakterNo = 0;
    int32_t baseindex = 0;
    bool kullaniliyormu = false;
    bool hizalamatamam = false;
    bool checkkazanc = false;
    bool dinleniyor = false;  // resting in a capsule: cannot work
    Text* _isim = nullptr;
    Text* _kazanc = nullptr;
    Text* _assigntext = nullptr;
    Button* _choose = nullptr;
    GameObject* _kafabolgesi = nullptr;
    GameObject* _kafa = nullptr;

    void Choose();
    // The store allows hero into office: created, in no office, not resting, and the
    // office bought and without a hero.
    static bool CanChoose(SaveStore& s, int32_t hero, int32_t office);

    void awake() override;
    void onEnable() override;
    void update(float dt) override;

private:
    Routine Wire();
    Routine CheckUse();
    Routine Sort();
    void WireChildren();
    void FillTexts();
    // Reads whether the hero is taken and sets the button and its label.
    void ApplyUse();
    bool wired_ = false;
    bool sorting_ = false;
};

}  // namespace qm
