// How the shared counters and amounts of the game manager and the player load at start.
#include "platform/engine/Engine.h"
#include "state/BootLoaders.h"
#include "state/GameManager.h"
#include "state/HackerChecker.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm {

namespace {

// Most fields here load through the range-checking helpers of Stored.h, so a damaged value becomes
// a usable one and the boot goes on. Key and field names often differ, as with "YeniPara" for
// _Para or "PlayerFan" for Fan; the key is what existing saves hold, so renaming a field must not
// change it.
void loadGameManager(Engine& e) {
    SaveStore& s = e.save();
    using G = GameManager;
    // The lower bound is 1, not 0: a stored 0 loads as 1 with a log line, so the experience needed
    // is never zero or negative.
    G::_MaxExp = loadCount(s, "MaxExp", 1);
    G::_Exp = loadCount(s, "Exp");
    G::_Para = loadAmount(s, "YeniPara");
    G::_ClickExp = loadLongCount(s, "ClickExp");
    // A negative income would drain the cash every second.
    G::_SecondlyCash = loadAmount(s, "SecondlyCash");
    G::_SecondlyHeroCash = loadAmount(s, "_SecondlyHeroCash");
    G::ClickerEarnings = loadAmount(s, "ClickerCash");
    G::idleShopNum = loadCount(s, "idleitemOpenBuy");
    G::clickerShopNum = loadCount(s, "ClickeritemOpenBuy");
    G::KarakterAktifGuc = loadCount(s, "KarakterAktifGuc");
    G::KarakterAktifHiz = loadCount(s, "KarakterAktifHiz");
    G::KarakterAktifidleX = s.getFloat("KarakterAktifidleX");
    G::YapilanToplamCombat = loadCount(s, "YapilanToplamCombat");
    G::YapilanToplamUpgrade = loadCount(s, "YapilanToplamUpgrade");
    G::_Pearl = loadLongCount(s, "PEARL");
    G::_Reputation = loadLongCount(s, "reputation");
    G::YaratilanToplamKahraman = loadCount(s, "YaratilanToplamKarakter");
    G::blueprintShopNum = loadCount(s, "BlueprintShopNum");
    G::AcilanToplamOfis = loadCount(s, "AcilanToplamOfis");
    G::YapilanToplamidleUpgrade = loadCount(s, "YapilanToplamidleUpgrade");
    G::YapilanToplamClickerUpgrade = loadCount(s, "YapilanToplamClickerUpgrade");
    G::YaratilanToplamSilah = loadCount(s, "YaratilanToplamSilah");
    G::kacResetPearl = loadCount(s, "KacPearlRst");
    // loadDouble turns only non-finite or huge values into 0; unlike loadAmount it lets a stored
    // negative through.
    G::idleKayitliSonPara = loadDouble(s, "idleKayitliSonParaStr");
    G::clickerKayitliSonPara = loadDouble(s, "clickerKayitliSonParaStr");
    G::SonrakiHeroFiyati = loadDouble(s, "SonrakiHeroFiyati");
    G::feedlendi = loadCount(s, "Feedlendi", 0, 1);
    // Without the key the field keeps the value it already has, where an unguarded load would
    // overwrite it.
    if (s.exists("SonYaratilanKarakterFiyati"))
        G::SonYaratilanKarakterFiyati = loadDouble(s, "SonYaratilanKarakterFiyati");
    // Only exactly 1 counts as true; a stored 2 loads as false.
    if (s.exists("KarakterYaratiliyor"))
        G::KahramanYaratiliyor = s.getInt("KarakterYaratiliyor") == 1;
    if (s.exists("SilahYaratiliyor")) G::SilahYaratiliyor = s.getInt("SilahYaratiliyor") == 1;
    if (s.exists("PlayerFan")) G::Fan = loadCount(s, "PlayerFan");
    // A stored 250000 loads as 100000, and 100000 times 5000 is 500000000, which still fits an
    // int.
    G::_Level = loadCount(s, "Level", 0, kMaxLevel);
    if (s.exists("CRYSTAL")) G::_Crystal = loadCount(s, "CRYSTAL");
}

void loadPlayer(Engine& e) {
    SaveStore& s = e.save();
    Player::PlayerCombatGuc = loadCount(s, "PlayerCStrengh");
    if (s.exists("CharSpeed")) Player::charspeed = loadCount(s, "CharSpeed");
    Player::GenelYaraticilik = loadCount(s, "GenelYaraticilikSkill");
    // This load step also writes: a 0 becomes 1 in the save, and any other number stays as it is.
    if (s.getInt("firststart") == 0) s.setInt("firststart", 1);
    // Loads a field only when its key exists, clamped to 0 through hi, so GuideDone with hi 1
    // reads a stored 5 as 1.
    auto ifPresent = [&](const char* key, int32_t& field, int32_t hi) {
        if (s.exists(key)) field = loadCount(s, key, 0, hi);
    };
    ifPresent("BCboxNum", Player::normalKutu, kMaxCount);
    ifPresent("LCboxNum", Player::legendKutu, kMaxCount);
    ifPresent("MaviOz", Player::maviOz, kMaxCount);
    ifPresent("YesilOz", Player::yesilOz, kMaxCount);
    ifPresent("MorOz", Player::morOz, kMaxCount);
    ifPresent("GuideDone", Player::GuideDone, 1);
}

void loadShop(Engine& e) {
    GameManager::ClickShopKazancYuzdesi = loadCount(e.save(), "ClickShopKazancYuzdesi");
}

}  // namespace

// No Engine is at hand here, so registering reads nothing from the save; each function receives
// the Engine when its step is run.
void registerStateBoot(BootLoaders& b) {
    b.add(BootStep::FirstStart, [](Engine& e) { HackerChecker::WriteReference(e); });
    b.add(BootStep::GameManager, loadGameManager);
    b.add(BootStep::Player, loadPlayer);
    b.add(BootStep::Shop, loadShop);
}

}  // namespace qm
