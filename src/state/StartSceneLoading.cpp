/*
 * Runs the boot as one timed routine: settles a few flags, writes the defaults of a new game if
 * needed, runs the registered loaders step by step and opens the next scene. The save store
 * carries the decisions: "OyunailkGirismi" tells whether defaults are needed, and "isimyazildimi"
 * which scene follows. Defaults come before the loaders. The default writing is split in two with
 * a pause between, and firstStart_ spans both halves.
 */
#include "state/StartSceneLoading.h"

#include <string>

#include "platform/engine/Engine.h"
#include "state/BootLoaders.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm {

void StartSceneLoading::start() {
    startRoutine(Boot());
}

void StartSceneLoading::onDisable() {
    // The boot routine ends here without resuming: what it wrote so far is kept.
    firstStart_.reset();
}

// The waits add up to 5.31 seconds, which the 5.3 second default of LoadingBarFill follows.
// Changing one without the other makes the bar fill too early or too late.
Routine StartSceneLoading::Boot() {
    SaveStore& s = engine().save();
    if (!s.exists("Music")) s.setInt("Music", 0);
    co_await wait(0.01);
    // A full reset stores this key as well, so a restarted game skips the guide and later goes
    // straight to "Sahne".
    if (s.exists("isimyazildimi")) {
        if (playMusic) playMusic(sahnemuzigi);
        Player::GuideDone = 1;
        s.setInt("GuideDone", 1);
    }
    co_await wait(1);
    // Created before the first half and released after the second, so it also covers the wait
    // between them. Ending the routine early must release it too, which onDisable does.
    if (!s.exists("OyunailkGirismi")) firstStart_.emplace(s);
    FirstStartA();
    co_await wait(1);
    FirstStartB();
    firstStart_.reset();
    co_await wait(0.7);
    // From here on the steps run on every boot, new game or not, in a fixed order with the game
    // manager first and pearls last.
    LoadGameManager();
    co_await wait(0.7);
    LoadPlayer();
    co_await wait(0.2);
    LoadShop();
    co_await wait(0.2);
    LoadPowerUps();
    co_await wait(0.2);
    LoadPearls();
    co_await wait(1.3);
    // Asked again after the loaders have run, so a key stored by one of them counts.
    if (s.exists("isimyazildimi")) {
        engine().loadScene("Sahne");
    } else {
        if (playMusic) playMusic(storymuzigi);
        engine().loadScene("Story");
    }
}

// Writes the first half of the defaults. A full reset leaves "OyunailkGirismi" out of the new
// save, so this runs again after it; the name, crystals, diamonds and chests it keeps are not in
// these lists and survive.
void StartSceneLoading::FirstStartA() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    // The key is only read here, not written, so FirstStartB finds it absent too unless a loader
    // stores it.
    if (s.exists("OyunailkGirismi")) return;
    // Sets the value in memory only, not the save key of the same name.
    GameManager::OyunailkGirismi = true;
    GameManager::_MaxExp = 25000;
    GameManager::_Exp = 0;
    s.setInt("MaxExp", GameManager::_MaxExp);
    s.setInt("Exp", GameManager::_Exp);
    // Which helper a key goes through fixes its stored type. Amounts such as "YeniPara" go in as
    // text and flags as ints, matching SaveKeyRules; switching one would make an exported save
    // fail the import check.
    auto text = [&](std::initializer_list<const char*> keys, const char* v) {
        for (const char* k : keys) s.setString(k, v);
    };
    auto ints = [&](std::initializer_list<const char*> keys, int v) {
        for (const char* k : keys) s.setInt(k, v);
    };
    text({"_SecondlyHeroCash", "ClickerCash", "PEARL"}, "0");
    text({"YeniPara"}, "15000");
    text({"ClickExp", "SecondlyCash", "reputation"}, "0");
    ints({"PlayerCStrengh"}, 0);
    text({"AktifKazanciHeroNum0"}, "0");
    ints({"Level", "ZeltSPtiklamagucuHr", "ZeltSPtiklamagucuSl"}, 1);
    ints({"SilahYaraticilikSkill", "HeroYaraticilikSkill"}, 20);
    ints({"idleitemOpenBuy", "ClickeritemOpenBuy", "KarakterAktifGuc", "KarakterAktifHiz"}, 0);
    s.setFloat("KarakterAktifidleX", 0);
    ints({"YapilanToplamCombat", "YapilanToplamUpgrade", "sonkahramanid", "YaratilanToplamKarakter",
          "BlueprintShopNum", "AcilanToplamOfis", "YapilanToplamidleUpgrade",
          "YapilanToplamClickerUpgrade", "YaratilanToplamSilah", "KacPearlRst"},
         0);
    s.setFloat("KahramanYaratArtici", 0);
    ints({"GenelYaraticilikSkill"}, 0);
    ints({"firststart"}, 1);
    ints({"Doubleidleusing", "Doubleofficeusing", "Doubleclickerusing", "Doublelevelusing",
          "Doubleorderusing", "Vostrika"},
         0);
    // Numbering starts at 1, giving "Shopitem1" to "Shopitem19".
    for (int i = 1; i <= 19; ++i) s.setInt("Shopitem" + std::to_string(i), 0);
    ints({"idleShopKazancYuzdesi", "ClickShopKazancYuzdesi", "OfisShopKazancYuzdesi",
          "idlePearlYuzde", "clickPearlYuzde", "combatPearlYuzde", "powertimersPearlYuzde",
          "reputationPearlYuzde"},
         0);
    ints({"KarakterYaratiliyor", "Music", "Eff"}, 0);
    ints({"SatinAlindiClicker0", "SatinAlindi0", "UpgradeKacClickeritem0", "UpgradeKacidleitem0"},
         0);
    ints({"Gorevherobekletilen", "Gorevlevelbekletilen", "Gorevclickerbekletilen",
          "Gorevofisbekletilen", "Gorevidlebekletilen"},
         0);
    ints({"Gorevleridleshopnum", "Gorevlerclickershopnum"}, 100);
    ints({"Gorevlerlevelshopnum"}, 50);
    ints({"Gorevlerheroshopnum"}, 3);
    ints({"Gorevlerofisshopnum"}, 2);
    text({"SonrakiHeroFiyati"}, "5000");
    ints({"AutoCloudSaveOpened", "TotalMinions"}, 0);
    ints({"MaxEnerji"}, 100);
    s.setFloat("AktifEnerji", 100);
    s.setFloat("RegenEnerji", 0.3f);
    // Runs last, so the loaders for this step find the defaults above already stored.
    BootLoaders::all().run(BootStep::FirstStart, engine());
}

// Second half of the defaults, with its own check of the same key, so an existing game passes
// through both halves unchanged.
void StartSceneLoading::FirstStartB() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    if (s.exists("OyunailkGirismi")) return;
    storeUtcNow(engine(), "timesaved");
    for (const char* k :
         {"PLAlpowertimersEarnupg", "PLAlidleEarnupg", "PLAlclickEarnupg", "PLAlreputationEarnupg"})
        s.setInt(k, 0);
    for (int i = 1; i <= 22; ++i) s.setInt("AlinanEsyaNo" + std::to_string(i), 0);
    for (const char* k : {"SatinAlinanKarakter", "YaratilanKarakter", "KayitliYardimci",
                          "BuguneKadarKayitliYardimci"})
        s.setInt(k, 0);
    for (int i = 1; i <= 31; ++i) s.setInt("SatinAlinmisKarakter" + std::to_string(i), 0);
    // A separate id range, 1001 to 1003, beside 1 to 31; ids between the two get no entry.
    for (int i = 1001; i <= 1003; ++i) s.setInt("SatinAlinmisKarakter" + std::to_string(i), 0);
    // These totals are text although they look like numbers, since SaveKeyRules expects them as
    // amounts.
    s.setString("idleKayitliSonParaStr", "300");
    s.setString("clickerKayitliSonParaStr", "600");
    s.setString("TotalCollectedMoney", "0");
    s.setString("MaxCollectedMoney", "50000");
    s.setString("OfisBankUpgradeCash", "200000");
    s.setInt("Feedlendi", 0);
}

void StartSceneLoading::LoadGameManager() {
    BootLoaders::all().run(BootStep::GameManager, engine());
}

void StartSceneLoading::LoadPlayer() {
    BootLoaders::all().run(BootStep::Player, engine());
}

void StartSceneLoading::LoadShop() {
    BootLoaders::all().run(BootStep::Shop, engine());
}

void StartSceneLoading::LoadPowerUps() {
    BootLoaders::all().run(BootStep::PowerUps, engine());
}

void StartSceneLoading::LoadPearls() {
    BootLoaders::all().run(BootStep::Pearls, engine());
}

}  // namespace qm
