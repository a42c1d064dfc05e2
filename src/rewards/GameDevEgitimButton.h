#pragma once
#include <cstdint>
#include <string>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"

namespace qm {

class Text;

// A training card: its level, the skill it adds and its price (nothing buys it yet).
class GameDevEgitimButton : public Component {
public:
    QM_COMPONENT(GameDevEgitimButton)
    Text* Tittle = nullptr;
    Text* Skill = nullptr;
    Text* Price = nullptr;
    std::string SkillName = "GameDevSkill";
    std::string Baslik = "Game Develop";
    int32_t price = 0;
    int32_t bop = 0;

    void start() override;
    void onEnable() override;

private:
    void refresh();
    LangOnce texts_;
};

}  // namespace qm
