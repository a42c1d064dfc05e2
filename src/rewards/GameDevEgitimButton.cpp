/*
 * Fills a training card from its saved level on start and on each enable, so a level that changed
 * while the card was hidden shows when it returns.
 */
#include "rewards/GameDevEgitimButton.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"

namespace qm {

void GameDevEgitimButton::start() {
    refresh();
}

void GameDevEgitimButton::onEnable() {
    refresh();
}

void GameDevEgitimButton::refresh() {
    SaveStore& s = engine().save();
    const std::string key = SkillName + "EgitimNumarasi";
    // A stored 0 counts as level 1 and is written back, so the price is at least 450 for a new
    // card; level 3 gives 1350.
    if (s.getInt(key) == 0) s.setInt(key, 1);
    const int32_t level = s.getInt(key);
    bop = 2;
    price = level * 450;
    // The course's name in the player's language where the tables have it.
    const std::string nameKey = "training." + SkillName;
    std::string name = texts_.text(engine(), nameKey);
    // Getting the key itself back means there is no table entry.
    if (name == nameKey) name = Baslik;
    if (Tittle)
        Tittle->text = texts_.format(engine(), "training.title", {name, std::to_string(level)});
    if (Skill) Skill->text = texts_.format(engine(), "training.skill", {std::to_string(bop), name});
    if (Price) Price->text = "$" + std::to_string(price);
}

}  // namespace qm
