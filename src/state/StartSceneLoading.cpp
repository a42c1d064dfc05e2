#include "state/StartSceneLoading.h"

#include <string>

#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/MinionsManager.h"
#include "lab/idleEarner.h"
#include "lab/itemSahneAyarlamasi.h"
#include "locale/MenuSettings.h"
#include "locale/SoundManager.h"
#include "offices/OfisBank.h"
#include "offices/OfisStatics.h"
#include "online/ZeltCloudData.h"
#include "platform/engine/Engine.h"
#include "rewards/ChestReward.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/HackerChecker.h"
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

Routine StartSceneLoading::Boot() {
    SaveStore& s = engine().save();
    if (!s.exists("Music")) s.setInt("Music", 0);
    co_await wait(0.01);
    if (s.exists("isimyazildimi")) {
        if (SoundManager::instance) SoundManager::instance->BackgroundMusic({sahnemuzigi});
        Player::GuideDone = 1;
        s.setInt("GuideDone", 1);
    }
    co_await wait(1);
    if (!s.exists("OyunailkGirismi")) firstStart_.emplace(s);
    FirstStartA();
    co_await wait(1);
    FirstStartB();
    firstStart_.reset();
    co_await wait(0.7);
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
    if (s.exists("isimyazildimi")) {
        engine().loadScene("Sahne");
    } else {
        if (SoundManager::instance) SoundManager::instance->BackgroundMusic({storymuzigi});
        engine().loadScene("Story");
    }
}

void StartSceneLoading::FirstStartA() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    if (s.exists("OyunailkGirismi")) return;
    GameManager::OyunailkGirismi = true;
    GameManager::_MaxExp = 25000;
    GameManager::_Exp = 0;
    s.setInt("MaxExp", GameManager::_MaxExp);
    s.setInt("Exp", GameManager::_Exp);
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
    PowerUpTimers::doubleidleusing = 0;
    HackerChecker::WriteReference(engine());
}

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
    for (int i = 1001; i <= 1003; ++i) s.setInt("SatinAlinmisKarakter" + std::to_string(i), 0);
    s.setString("idleKayitliSonParaStr", "300");
    s.setString("clickerKayitliSonParaStr", "600");
    s.setString("TotalCollectedMoney", "0");
    s.setString("MaxCollectedMoney", "50000");
    s.setString("OfisBankUpgradeCash", "200000");
    s.setInt("Feedlendi", 0);
}

void StartSceneLoading::LoadGameManager() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    using G = GameManager;
    if (s.exists("GameDevEgitimNumarasi") && s.getInt("GameDevEgitimNumarasi") == 0)
        s.setInt("GameDevEgitimNumarasi", 1);
    if (s.exists("TotalMinions")) MinionsManager::MinionsSayisi = s.getInt("TotalMinions");
    G::_Exp = s.getInt("Exp");
    G::_MaxExp = s.getInt("MaxExp");
    // Cash and the incomes are never below zero; a save that says so was written by a
    // fault, and a negative income would drain the cash every second.
    auto notNegative = [&s](const char* key) {
        double v = loadDouble(s, key);
        if (v >= 0) return v;
        s.log().write(std::string("save store: \"") + key + "\" holds a negative amount; using 0");
        return 0.0;
    };
    G::_Para = notNegative("YeniPara");
    G::_ClickExp = loadLong(s, "ClickExp");
    G::_SecondlyCash = notNegative("SecondlyCash");
    G::_SecondlyHeroCash = notNegative("_SecondlyHeroCash");
    G::ClickerEarnings = notNegative("ClickerCash");
    G::idleShopNum = s.getInt("idleitemOpenBuy");
    G::clickerShopNum = s.getInt("ClickeritemOpenBuy");
    G::KarakterAktifGuc = s.getInt("KarakterAktifGuc");
    G::KarakterAktifHiz = s.getInt("KarakterAktifHiz");
    G::KarakterAktifidleX = s.getFloat("KarakterAktifidleX");
    G::YapilanToplamCombat = s.getInt("YapilanToplamCombat");
    G::YapilanToplamUpgrade = s.getInt("YapilanToplamUpgrade");
    G::_Pearl = loadLong(s, "PEARL");
    G::_Reputation = loadLong(s, "reputation");
    G::sonkahramanid = s.getInt("sonkahramanid");
    G::YaratilanToplamKahraman = s.getInt("YaratilanToplamKarakter");
    G::blueprintShopNum = s.getInt("BlueprintShopNum");
    G::AcilanToplamOfis = s.getInt("AcilanToplamOfis");
    G::YapilanToplamidleUpgrade = s.getInt("YapilanToplamidleUpgrade");
    G::YapilanToplamClickerUpgrade = s.getInt("YapilanToplamClickerUpgrade");
    G::YaratilanToplamSilah = s.getInt("YaratilanToplamSilah");
    G::kacResetPearl = s.getInt("KacPearlRst");
    ZeltCloudData::AutoSaveOpen = s.getInt("AutoCloudSaveOpened");
    G::idleKayitliSonPara = loadDouble(s, "idleKayitliSonParaStr");
    G::clickerKayitliSonPara = loadDouble(s, "clickerKayitliSonParaStr");
    OfisBank::CollectedMoney = loadDouble(s, "TotalCollectedMoney");
    OfisBank::MaxCollectMoney = loadDouble(s, "MaxCollectedMoney");
    OfisBank::UpgradeCash = loadDouble(s, "OfisBankUpgradeCash");
    if (OfisBank::CollectedMoney > OfisBank::MaxCollectMoney) {
        s.log().write("save store: the office bank holds " +
                      encodeDouble(OfisBank::CollectedMoney) + ", above its limit " +
                      encodeDouble(OfisBank::MaxCollectMoney) + "; cut to the limit");
        OfisBank::CollectedMoney = OfisBank::MaxCollectMoney;
        storeDouble(s, "TotalCollectedMoney", OfisBank::CollectedMoney);
    }
    G::SonrakiHeroFiyati = loadDouble(s, "SonrakiHeroFiyati");
    G::feedlendi = s.getInt("Feedlendi");

    // One-time migration of the helper counters.
    if (!s.exists("SonGuncellemeFixer")) {
        s.setInt("BuguneKadarKayitliYardimci", s.getInt("KayitliYardimci"));
        s.setInt("SilinmisYardimciSayisi", 0);
        s.setInt("SonGuncellemeFixer", 1);
    }

    if (s.exists("SonYaratilanKarakterFiyati"))
        G::SonYaratilanKarakterFiyati = loadDouble(s, "SonYaratilanKarakterFiyati");
    if (s.exists("KarakterYaratiliyor"))
        G::KahramanYaratiliyor = s.getInt("KarakterYaratiliyor") == 1;
    if (s.exists("SilahYaratiliyor")) G::SilahYaratiliyor = s.getInt("SilahYaratiliyor") == 1;
    KahramanYaratmaEkrani::artici = s.getFloat("KahramanYaratArtici");

    if (s.exists("PlayerFan")) G::Fan = s.getInt("PlayerFan");
    G::_Level = s.getInt("Level");
    if (s.exists("SatinAlinanKarakter")) G::SatinAlinanKarakterNo = s.getInt("SatinAlinanKarakter");
    if (s.exists("YaratilanKarakter")) G::YaratilanKarakterNo = s.getInt("YaratilanKarakter");
    if (s.exists("CRYSTAL")) G::_Crystal = s.getInt("CRYSTAL");
    if (s.exists("sonkahramanid")) G::sonkahramanid = s.getInt("sonkahramanid");
}

void StartSceneLoading::LoadPlayer() {
    SaveStore& s = engine().save();
    Player::PlayerCombatGuc = s.getInt("PlayerCStrengh");
    if (s.exists("CharSpeed")) Player::charspeed = s.getInt("CharSpeed");
    Player::GenelYaraticilik = s.getInt("GenelYaraticilikSkill");
    if (s.getInt("firststart") == 0) s.setInt("firststart", 1);
    auto ifPresent = [&](const char* key, int32_t& field) {
        if (s.exists(key)) field = s.getInt(key);
    };
    ifPresent("BCboxNum", Player::normalKutu);
    ifPresent("LCboxNum", Player::legendKutu);
    ifPresent("MaviOz", Player::maviOz);
    ifPresent("YesilOz", Player::yesilOz);
    ifPresent("MorOz", Player::morOz);
    ifPresent("GuideDone", Player::GuideDone);
    if (s.exists("Cloudidvariable")) ZeltCloudData::Cloudid = s.getString("Cloudidvariable");
    if (s.exists("Cloudpinvariable")) ZeltCloudData::Cloudpin = s.getString("Cloudpinvariable");
    // No reward multiplier or power-up survives a restart.
    RewardBonuses::Click10xBonus = 1;
    RewardBonuses::idle10xBonus = 1;
    RewardBonuses::Ofis10xBonus = 1;
    MenuSettings::EfektOnOf = s.getInt("Eff");
    PowerUpTimers::doubleofficeusing = 0;
    PowerUpTimers::doubleclickerusing = 0;
    PowerUpTimers::doublelevelusing = 0;
    PowerUpTimers::doubleorderusing = 0;
    for (const char* k : {"Doubleidleusing", "Doubleofficeusing", "Doubleclickerusing",
                          "Doublelevelusing", "Doubleorderusing"})
        s.setInt(k, 0);
    // A chest opened just before the game closed pays now, once.
    grantPendingChestReward(engine());
}

void StartSceneLoading::LoadShop() {
    SaveStore& s = engine().save();
    idleEarner::idleShopKazancYuzdesi = s.getInt("idleShopKazancYuzdesi");
    GameManager::ClickShopKazancYuzdesi = s.getInt("ClickShopKazancYuzdesi");
    OfisStatics::OfisShopKazancYuzdesi = s.getInt("OfisShopKazancYuzdesi");
    using I = itemSahneAyarlamasi;
    int32_t* flags[] = {&I::FanusFare, &I::Tup1,          &I::Kagitlar, &I::Kumsaati,
                        &I::Tup2,      &I::Mikroskop,     &I::Medicine, &I::Tup3,
                        &I::Pc,        &I::ElementlerTop, &I::Tiktok,   &I::FireTup,
                        &I::Tup5,      &I::MakineKalp,    &I::Beyin,    &I::tablo1,
                        &I::tablo2,    &I::tablo3,        &I::tablo4};
    for (int i = 0; i < 19; ++i) *flags[i] = s.getInt("Shopitem" + std::to_string(i + 1));
}

void StartSceneLoading::LoadPowerUps() {
    SaveStore& s = engine().save();
    PowerUpTimers::doubleidleusing = s.getInt("Doubleidleusing");
    PowerUpTimers::doubleofficeusing = s.getInt("Doubleofficeusing");
    PowerUpTimers::doubleclickerusing = s.getInt("Doubleclickerusing");
    PowerUpTimers::doublelevelusing = s.getInt("Doublelevelusing");
    PowerUpTimers::doubleorderusing = s.getInt("Doubleorderusing");
}

void StartSceneLoading::LoadPearls() {
    SaveStore& s = engine().save();
    PearlShopUi::idleEarningPearlYuzde = s.getInt("idlePearlYuzde");
    PearlShopUi::clickEarningPearlYuzde = s.getInt("clickPearlYuzde");
    PearlShopUi::combatEarningPearlYuzde = s.getInt("combatPearlYuzde");
    PearlShopUi::powerupPearlYuzde = s.getInt("powertimersPearlYuzde");
    PearlShopUi::reputationEarningPearlYuzde = s.getInt("reputationPearlYuzde");
}

}  // namespace qm
