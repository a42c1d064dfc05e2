#include "offices/HeroOfisSystem.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void HeroOfisSystem::onEnable() {
    gameObject().setName(std::to_string(heronum));
    // Enabling walks the siblings by position: moving now would skip the next entry.
    movePending_ = true;
    Read();
}

void HeroOfisSystem::update(float) {
    if (!movePending_) return;
    movePending_ = false;
    Move();
}

void HeroOfisSystem::Refresh() {
    Read();
    Move();
}

void HeroOfisSystem::Read() {
    SaveStore& s = engine().save();
    const std::string n = std::to_string(heronum);
    if (s.exists("KarakterYaratilmis" + n)) {
        herokullanilmiyor = s.getInt("HeroKullanilmiyor" + n);
        heroyaratilmis = s.getInt("KarakterYaratilmis" + n);
        NereyeAtandi = s.getInt("HeroOfisi" + n);
    } else {
        herokullanilmiyor = heroyaratilmis = NereyeAtandi = 0;
    }
}

void HeroOfisSystem::Move() {
    GameObject* parent = gameObject().parent();
    // A hero in an office stays where it is, except that every created hero belongs to the
    // chooser's list (after a restart, a placed hero starts among the ones not created).
    if (NereyeAtandi != 0 && (heroyaratilmis != 1 || parent == AtanmamisHerolar)) return;
    GameObject* home = heroyaratilmis == 1 ? AtanmamisHerolar.get() : KurulmamisHerolar.get();
    if (home && parent != home) gameObject().setParent(home);
}

void HeroOfisSystem::refreshEntry(Engine& e, int32_t n) {
    GameObject* info = e.find("HeroBilgi", false);
    GameObject* holder = info ? info->parent() : nullptr;
    GameObject* entry = holder ? holder->findDeep(std::to_string(n)) : nullptr;
    if (!entry) return;
    if (auto* h = entry->getComponent<HeroOfisSystem>()) h->Refresh();
}

}  // namespace qm
