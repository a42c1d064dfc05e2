#pragma once
// The guided first play: a step counter walks a new player through both lab shops, the
// hero list, hero creation and the first office, to a gift of two chests and 25 crystals.
// Each step shows its pointer; the player moves it on by doing what the pointer shows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace qm {

class Button;
class Image;
class Slider;

class StartGuide : public Component {
public:
    QM_COMPONENT(StartGuide)
    // Step of the guided first play, 0 to 23.
    static inline int32_t GuideKac = 0;

    GameObject* _background = nullptr;  // dimming layer
    GameObject* GuideDeneks = nullptr;  // pointer on the test-subject shop's button
    GameObject* GuideElements = nullptr;
    GameObject* Heroesbtn = nullptr;
    GameObject* Officesbtn = nullptr;
    GameObject* HeroCreation = nullptr;  // pointer on the lab while the hero is created
    GameObject* HeroCollect = nullptr;   // pointer on the collect button once the bar is full
    GameObject* FinalPart = nullptr;     // final panel with the gift button
    GameObject* Fakers = nullptr;        // blocking layer
    Handle<Image> _sliderHero;
    Handle<Slider> _sliderHeroYarat;
    // Opened once the gift is taken: the tour of the game.
    Handle<GameObject> _tour;

    void Guide2le() { GuideKac = 2; }
    void Guide3le() { GuideKac = 3; }
    void Guide4le() { GuideKac = 4; }
    void Guide6le() { GuideKac = 6; }
    void Guide7le() { GuideKac = 7; }
    void Guide8le() { GuideKac = 8; }
    void Guide10le() { GuideKac = 10; }
    void Guide11le() { GuideKac = 11; }
    void Guide12le();

    void ClickDeneks();
    void ClickElements();
    void ClickHeroesbtn();
    void ClickOfficesbtn();
    void FinalizeEt();

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    // Fill of the hero creation bar, 0 to 1.
    float heroFill() const;
    bool collectShown();
    // Binds a pointer's step action onto the control it points at.
    void bindStep(GameObject* pointer, const std::string& action, void (StartGuide::*step)());
    void bindShownSteps();
    Routine HideLater(Handle<GameObject> pointer);
    Routine ShowOfficesLater();
    Routine DestroyLater();

    bool officesQueued_ = false;
    bool finalized_ = false;
    std::vector<GameObject::Ref> boundTo_;
};

}  // namespace qm
