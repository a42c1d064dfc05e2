#include "state/ResetAllGameScript.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/StateHooks.h"

namespace qm {

void ResetAllGameScript::start() {
    startRoutine(Reset());
}

Routine ResetAllGameScript::Reset() {
    Handle<GameObject> top = engine().find("TopCanvas", false);
    co_await wait(0.1);
    // The start scene builds a new top bar.
    if (GameObject* t = top.get()) engine().destroy(t);
    co_await wait(0.1);

    SaveStore& s = engine().save();
    nameM = s.getString("PlayerName");
    crystal = GameManager::_Crystal;
    morOz = Player::morOz;
    maviOz = Player::maviOz;
    yesilOz = Player::yesilOz;
    hasUniqueid = s.exists("PlayerUniqueid");
    uniqueid = s.getInt("PlayerUniqueid");
    kutubasic = Player::normalKutu;
    kutulegend = Player::legendKutu;
    Player::GuideDone = 1;
    co_await wait(0.3);

    // Deleting the old save and writing the kept values are one atomic swap of files, so
    // a kill in between cannot lose the name, crystals, diamonds or chests.
    std::vector<SaveStore::Seed> kept = {
        SaveStore::Seed::ofInt("isimyazildimi", 1),
        SaveStore::Seed::ofText("PlayerName", nameM),
        SaveStore::Seed::ofInt("CRYSTAL", crystal),
        SaveStore::Seed::ofInt("MaviOz", maviOz),
        SaveStore::Seed::ofInt("YesilOz", yesilOz),
        SaveStore::Seed::ofInt("MorOz", morOz),
        SaveStore::Seed::ofInt("GuideDone", 1),
        SaveStore::Seed::ofInt("BCboxNum", kutubasic),
        SaveStore::Seed::ofInt("LCboxNum", kutulegend),
    };
    // An id not made yet stays unmade, so the score table gives a real one later.
    if (hasUniqueid) kept.push_back(SaveStore::Seed::ofInt("PlayerUniqueid", uniqueid));
    // How the player wants the screen drawn is not progress: it stays through a reset.
    for (const char* k : {"ReduceMotion", "LargerText", "HighContrast"})
        if (s.exists(k)) kept.push_back(SaveStore::Seed::ofInt(k, s.getInt(k)));
    replaced = s.replaceWith(kept);
    co_await wait(0.3);

    if (replaced) engine().prefs().deleteAll();
    co_await wait(0.3);

    if (replaced) StateHooks::run(StateHooks::all().resets, engine());
    co_await wait(0.3);

    engine().loadScene("StartScene");
}

}  // namespace qm
