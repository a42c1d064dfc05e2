#pragma once
// One rest capsule: bought once, then holds one resting hero that earns crystals every
// rest cycle; the hero can be taken out again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class GameObject;
class Slider;
class Text;
struct AnimatorController;

class DinlenmeyeKoy : public Component {
public:
    QM_COMPONENT(DinlenmeyeKoy)
    int32_t DiamondFiyat = 0;
    bool Cristalle = false, Yesille = false, Maviyle = false, Morla = false;
    int32_t KapsulSaniyesi = 60;
    int32_t KapsulKacVeriyor = 1;
    int32_t KapsulKac = 0;
    int32_t calisiyormu = 0;
    int32_t herosu = 0;
    int32_t satinalinmis = 0;
    Handle<GameObject> HeroSec;
    GameObject* SatisArea = nullptr;
    GameObject* NormalArea = nullptr;
    GameObject* BostaArea = nullptr;
    GameObject* CalisiyorArea = nullptr;
    Handle<GameObject> _background;
    GameObject* KarakterBolumu = nullptr;
    GameObject* HeroObj = nullptr;
    std::shared_ptr<const AnimatorController> _AnimatorLoader;
    Animator* _AtanacakBolge = nullptr;
    Text* _karakterismi = nullptr;
    Text* _fiyattext = nullptr;
    // The cycle's progress and what it pays, shown on the resting face.
    Slider* _cycleSlider = nullptr;
    Text* _kazancText = nullptr;
    float checktimer = 0;

    void SatinAl();
    void HeroEkraniAc();
    void HeroyuAyarla();
    void HeroyuCikart();

    void start() override;
    void update(float dt) override;

    // The capsule at a number in its row, or nullptr.
    static DinlenmeyeKoy* at(Engine& e, int32_t k);

private:
    void HeroGoster();
    void IsimYaz();
    Routine AssignAnim();
    std::string key(const char* base) const { return base + std::to_string(KapsulKac); }
};

}  // namespace qm
