#pragma once
// What every card of the hero list shares, whatever pays for its hero: the hero's name,
// level, speed and step, the upgrade panel and button, the texts of name, level, price and
// earnings, and the selection (sparkle, dismiss button and the card's pulse) shown while
// its hero is the one under creation or active. The cash card (HeroRent), the epic card
// (HeroRentEpic) and the premium cards (PremiumHeroRent and its colours) build on it.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Text;

class HeroCard : public Component {
public:
    std::string isim;
    int32_t hiz = 0;
    int32_t birim = 0;
    int32_t upgradekac = 0;
    int32_t KarakterNo = 0;
    GameObject* UpgradePanel = nullptr;
    Text* _isim = nullptr;
    Text* _upgKac = nullptr;
    Text* _Satinalmafiyati = nullptr;
    Text* _Heroidlex = nullptr;
    Button* upgradebtn = nullptr;
    Animator* _anim = nullptr;
    GameObject* _selectedparticle = nullptr;
    GameObject* _dismissbtn = nullptr;
    GameObject* _areUsure = nullptr;
    bool kasmaonle1 = false, kasmaonle3 = false;

protected:
    // The dismissal prompt is open over the list.
    bool PromptOpen() const;
    // The sparkle, the dismiss button and the pulse, on or off together.
    void Highlight(bool on);
    // Shows `face` and hides the card's other faces.
    static void ShowFace(GameObject* face, std::initializer_list<GameObject*> faces);
    // The name and "LEVEL n" lines.
    void NameAndLevel();
};

}  // namespace qm
