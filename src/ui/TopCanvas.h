#pragma once
#include <cstdint>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class AudioManager;
class GameObject;
class Slider;
class Text;

// The persistent top bar: counters, experience bar, power-up indicators and the e-shop
// button. Counters are rebuilt twice a second, indicators every 3 s, and reputation is
// saved at most every 5 s and only when it changed.
class TopCanvas : public Component {
public:
    QM_COMPONENT(TopCanvas)
    float timer = 0, timerPus = 0, timerCash = 0, timerSave = 0;
    Text* _level = nullptr;
    Text* _reputation = nullptr;
    Text* _cash = nullptr;
    Text* _secondlycash = nullptr;
    Text* _crystal = nullptr;
    Text* _greendia = nullptr;
    Text* _bluedia = nullptr;
    Text* _purpledia = nullptr;
    double secondlyhesapla = 0;
    Slider* ExpSlider = nullptr;
    GameObject* _pus1 = nullptr;  // idle
    GameObject* _pus2 = nullptr;  // tap
    GameObject* _pus3 = nullptr;  // office
    GameObject* _pus4 = nullptr;  // order
    GameObject* _pus5 = nullptr;  // level
    Animator* _cashAnim = nullptr;
    int64_t oldrep = 0;
    GameObject* _eshop = nullptr;
    AudioManager* _sesmanager = nullptr;

    static inline TopCanvas* instance = nullptr;
    // 1 once a flying coin reached the cash counter; the bar sets it back to 0.
    static inline int32_t ClickCoinCollected = 0;

    void awake() override;
    void onDestroy() override;
    void update(float dt) override;

    void Stats();
    void ExpLevelStaff();
    void OpenShop();
    void CloseShop();
    LangOnce texts_;
};

}  // namespace qm
