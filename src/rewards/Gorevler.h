#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class GameObject;
class Text;

// One endless mission: each time its total reaches the goal, crystals wait to be collected
// and the goal rises by MaxKac. Everything lives in the store between openings.
class Gorevler : public Component {
public:
    QM_COMPONENT(Gorevler)
    std::string Gorevismi;
    bool _idle = false, _clicker = false, _level = false, _herobuild = false, _ofisac = false;
    int32_t OdulCristal = 0;
    int32_t MaxKac = 0;
    int32_t Gorevlerkac = 0;
    int32_t bekletilen = 0;
    int32_t cekilenstat = 0;
    Text* _cristal = nullptr;
    Text* _Suan = nullptr;
    GameObject* _collectarea = nullptr;
    GameObject* _slasharea = nullptr;
    Button* _collectbtn = nullptr;
    float timer = 0;
    Handle<AudioManager> _sesmanager;

    void onEnable() override;
    void update(float dt) override;
    void GorevlerBasla();
    void Check();
    void CristalEff();

private:
    std::string pendingKey() const { return "Gorev" + Gorevismi + "bekletilen"; }
    std::string goalKey() const { return "Gorevler" + Gorevismi + "shopnum"; }
    int32_t followedTotal();
    void showAreas();
};

}  // namespace qm
