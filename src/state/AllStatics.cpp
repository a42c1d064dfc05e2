#include "state/StaticRegistry.h"

#include "heroes/CharacterChooser.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/MinionsManager.h"
#include "lab/idleEarner.h"
#include "lab/itemSahneAyarlamasi.h"
#include "locale/MenuSettings.h"
#include "locale/NameSettingS.h"
#include "offices/HeroSelectContent.h"
#include "offices/OfisBank.h"
#include "offices/OfisStatics.h"
#include "offices/YardimciCagir.h"
#include "online/ZeltCloudData.h"
#include "rewards/HangiChestAciliyor.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "rewards/SkillSystem.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/BackgroundAktif.h"
#include "ui/GuidesScript.h"
#include "ui/StartGuide.h"
#include "ui/TopCanvasPlus.h"

namespace qm {

// Every shared static of the game with its start value.
void registerGameStatics(StaticRegistry& r) {
    r.add("CharacterChooser.choosen", &CharacterChooser::choosen, int32_t(0));
    r.add("KahramanYaratmaEkrani.artici", &KahramanYaratmaEkrani::artici, 0.0f);
    r.add("MinionsManager.MinionsSayisi", &MinionsManager::MinionsSayisi, int32_t(0));
    r.add("idleEarner.idleShopKazancYuzdesi", &idleEarner::idleShopKazancYuzdesi, int32_t(0));
    r.add("idleEarner.idlecalculate", &idleEarner::idlecalculate, 0.0);
    r.add("itemSahneAyarlamasi.FanusFare", &itemSahneAyarlamasi::FanusFare, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup1", &itemSahneAyarlamasi::Tup1, int32_t(0));
    r.add("itemSahneAyarlamasi.Kagitlar", &itemSahneAyarlamasi::Kagitlar, int32_t(0));
    r.add("itemSahneAyarlamasi.Kumsaati", &itemSahneAyarlamasi::Kumsaati, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup2", &itemSahneAyarlamasi::Tup2, int32_t(0));
    r.add("itemSahneAyarlamasi.Mikroskop", &itemSahneAyarlamasi::Mikroskop, int32_t(0));
    r.add("itemSahneAyarlamasi.Medicine", &itemSahneAyarlamasi::Medicine, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup3", &itemSahneAyarlamasi::Tup3, int32_t(0));
    r.add("itemSahneAyarlamasi.Pc", &itemSahneAyarlamasi::Pc, int32_t(0));
    r.add("itemSahneAyarlamasi.ElementlerTop", &itemSahneAyarlamasi::ElementlerTop, int32_t(0));
    r.add("itemSahneAyarlamasi.Tiktok", &itemSahneAyarlamasi::Tiktok, int32_t(0));
    r.add("itemSahneAyarlamasi.FireTup", &itemSahneAyarlamasi::FireTup, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup5", &itemSahneAyarlamasi::Tup5, int32_t(0));
    r.add("itemSahneAyarlamasi.MakineKalp", &itemSahneAyarlamasi::MakineKalp, int32_t(0));
    r.add("itemSahneAyarlamasi.Beyin", &itemSahneAyarlamasi::Beyin, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo1", &itemSahneAyarlamasi::tablo1, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo2", &itemSahneAyarlamasi::tablo2, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo3", &itemSahneAyarlamasi::tablo3, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo4", &itemSahneAyarlamasi::tablo4, int32_t(0));
    r.add("itemSahneAyarlamasi.baslangic", &itemSahneAyarlamasi::baslangic, false);
    r.add("MenuSettings.EfektOnOf", &MenuSettings::EfektOnOf, int32_t(0));
    r.add("NameSettingS.NameYazildiForGuide", &NameSettingS::NameYazildiForGuide, false);
    r.add("HeroSelectContent.AllHerodone", &HeroSelectContent::AllHerodone, int32_t(0));
    r.add("OfisBank.CollectedMoney", &OfisBank::CollectedMoney, 0.0);
    r.add("OfisBank.MaxCollectMoney", &OfisBank::MaxCollectMoney, 0.0);
    r.add("OfisBank.UpgradeCash", &OfisBank::UpgradeCash, 0.0);
    r.add("OfisStatics.OfisShopKazancYuzdesi", &OfisStatics::OfisShopKazancYuzdesi, int32_t(0));
    r.add("OfisStatics.SonTiklananOfis", &OfisStatics::SonTiklananOfis, int32_t(0));
    r.add("YardimciCagir.AktifYardimci", &YardimciCagir::AktifYardimci, int32_t(0));
    r.add("YardimciCagir.MaxYardimci", &YardimciCagir::MaxYardimci, int32_t(0));
    r.add("YardimciCagir.SilinmisYardimciSayisi", &YardimciCagir::SilinmisYardimciSayisi, int32_t(0));
    r.add("YardimciCagir.yardimcifiyati", &YardimciCagir::yardimcifiyati, 0.0);
    r.add("ZeltCloudData.Cloudid", &ZeltCloudData::Cloudid, std::string(""));
    r.add("ZeltCloudData.Cloudpin", &ZeltCloudData::Cloudpin, std::string(""));
    r.add("ZeltCloudData.AutoSaveOpen", &ZeltCloudData::AutoSaveOpen, int32_t(0));
    r.add("HangiChestAciliyor.ChestNum", &HangiChestAciliyor::ChestNum, int32_t(0));
    r.add("PearlShopUi.idleEarningPearlYuzde", &PearlShopUi::idleEarningPearlYuzde, int32_t(0));
    r.add("PearlShopUi.clickEarningPearlYuzde", &PearlShopUi::clickEarningPearlYuzde, int32_t(0));
    r.add("PearlShopUi.powerupPearlYuzde", &PearlShopUi::powerupPearlYuzde, int32_t(0));
    r.add("PearlShopUi.reputationEarningPearlYuzde", &PearlShopUi::reputationEarningPearlYuzde, int32_t(0));
    r.add("PearlShopUi.combatEarningPearlYuzde", &PearlShopUi::combatEarningPearlYuzde, int32_t(0));
    r.add("PowerUpTimers.doubleidleusing", &PowerUpTimers::doubleidleusing, int32_t(0));
    r.add("PowerUpTimers.doubleofficeusing", &PowerUpTimers::doubleofficeusing, int32_t(0));
    r.add("PowerUpTimers.doubleclickerusing", &PowerUpTimers::doubleclickerusing, int32_t(0));
    r.add("PowerUpTimers.doublelevelusing", &PowerUpTimers::doublelevelusing, int32_t(0));
    r.add("PowerUpTimers.doubleorderusing", &PowerUpTimers::doubleorderusing, int32_t(0));
    r.add("RewardBonuses.Click10xBonus", &RewardBonuses::Click10xBonus, int32_t(1));
    r.add("RewardBonuses.idle10xBonus", &RewardBonuses::idle10xBonus, int32_t(1));
    r.add("RewardBonuses.Ofis10xBonus", &RewardBonuses::Ofis10xBonus, int32_t(1));
    r.add("SkillSystem.reputation", &SkillSystem::reputation, int32_t(0));
    r.add("GameManager._Para", &GameManager::_Para, 0.0);
    r.add("GameManager._Crystal", &GameManager::_Crystal, int32_t(0));
    r.add("GameManager._Pearl", &GameManager::_Pearl, int64_t(0));
    r.add("GameManager._SecondlyCash", &GameManager::_SecondlyCash, 0.0);
    r.add("GameManager._SecondlyHeroCash", &GameManager::_SecondlyHeroCash, 0.0);
    r.add("GameManager.ClickerEarnings", &GameManager::ClickerEarnings, 0.0);
    r.add("GameManager.ClickEarningTek", &GameManager::ClickEarningTek, 0.0);
    r.add("GameManager._ClickCount", &GameManager::_ClickCount, int32_t(0));
    r.add("GameManager._ClickExp", &GameManager::_ClickExp, int64_t(0));
    r.add("GameManager._Reputation", &GameManager::_Reputation, int64_t(0));
    r.add("GameManager._Level", &GameManager::_Level, int32_t(0));
    r.add("GameManager._Exp", &GameManager::_Exp, int32_t(0));
    r.add("GameManager._MaxExp", &GameManager::_MaxExp, int32_t(0));
    r.add("GameManager.feedlendi", &GameManager::feedlendi, int32_t(0));
    r.add("GameManager.Fan", &GameManager::Fan, int32_t(0));
    r.add("GameManager.YapilanToplamUpgrade", &GameManager::YapilanToplamUpgrade, int32_t(0));
    r.add("GameManager.KahramanYaratiliyor", &GameManager::KahramanYaratiliyor, false);
    r.add("GameManager.SilahYaratiliyor", &GameManager::SilahYaratiliyor, false);
    r.add("GameManager.YaratilanToplamKahraman", &GameManager::YaratilanToplamKahraman, int32_t(0));
    r.add("GameManager.SonYaratilanKarakterFiyati", &GameManager::SonYaratilanKarakterFiyati, 0.0);
    r.add("GameManager.AcilanToplamOfis", &GameManager::AcilanToplamOfis, int32_t(0));
    r.add("GameManager.idleShopNum", &GameManager::idleShopNum, int32_t(0));
    r.add("GameManager.clickerShopNum", &GameManager::clickerShopNum, int32_t(0));
    r.add("GameManager.blueprintShopNum", &GameManager::blueprintShopNum, int32_t(0));
    r.add("GameManager.kacResetPearl", &GameManager::kacResetPearl, int32_t(0));
    r.add("GameManager.YapilanToplamidleUpgrade", &GameManager::YapilanToplamidleUpgrade, int32_t(0));
    r.add("GameManager.YapilanToplamClickerUpgrade", &GameManager::YapilanToplamClickerUpgrade, int32_t(0));
    r.add("GameManager.SonrakiHeroFiyati", &GameManager::SonrakiHeroFiyati, 0.0);
    r.add("GameManager.OyunailkGirismi", &GameManager::OyunailkGirismi, false);
    r.add("GameManager.SatinAlinanKarakterNo", &GameManager::SatinAlinanKarakterNo, int32_t(0));
    r.add("GameManager.YaratilanKarakterNo", &GameManager::YaratilanKarakterNo, int32_t(0));
    r.add("GameManager.KarakterAktifHiz", &GameManager::KarakterAktifHiz, int32_t(0));
    r.add("GameManager.KarakterAktifGuc", &GameManager::KarakterAktifGuc, int32_t(0));
    r.add("GameManager.KarakterAktifidleX", &GameManager::KarakterAktifidleX, 0.0f);
    r.add("GameManager.ClickShopKazancYuzdesi", &GameManager::ClickShopKazancYuzdesi, int32_t(0));
    r.add("GameManager.idleKayitliSonPara", &GameManager::idleKayitliSonPara, 0.0);
    r.add("GameManager.clickerKayitliSonPara", &GameManager::clickerKayitliSonPara, 0.0);
    r.add("GameManager.sonkahramanid", &GameManager::sonkahramanid, int32_t(0));
    r.add("GameManager.YapilanToplamCombat", &GameManager::YapilanToplamCombat, int32_t(0));
    r.add("GameManager.YaratilanToplamSilah", &GameManager::YaratilanToplamSilah, int32_t(0));
    r.add("Player.charspeed", &Player::charspeed, int32_t(0));
    r.add("Player.PlayerCombatGuc", &Player::PlayerCombatGuc, int32_t(0));
    r.add("Player.GenelYaraticilik", &Player::GenelYaraticilik, int32_t(0));
    r.add("Player.normalKutu", &Player::normalKutu, int32_t(0));
    r.add("Player.legendKutu", &Player::legendKutu, int32_t(0));
    r.add("Player.morOz", &Player::morOz, int32_t(0));
    r.add("Player.maviOz", &Player::maviOz, int32_t(0));
    r.add("Player.yesilOz", &Player::yesilOz, int32_t(0));
    r.add("Player.GuideDone", &Player::GuideDone, int32_t(0));
    r.add("BackgroundAktif.Aktif", &BackgroundAktif::Aktif, false);
    r.add("BackgroundAktif.AktifeShop", &BackgroundAktif::AktifeShop, false);
    r.add("GuidesScript.bulunannokta", &GuidesScript::bulunannokta, int32_t(0));
    r.add("StartGuide.GuideKac", &StartGuide::GuideKac, int32_t(0));
    r.add("TopCanvasPlus.LevelPlusEffect", &TopCanvasPlus::LevelPlusEffect, false);
    r.add("TopCanvasPlus.RepPlusEffect", &TopCanvasPlus::RepPlusEffect, false);
    r.add("TopCanvasPlus.CashPlusEffect", &TopCanvasPlus::CashPlusEffect, false);
    r.add("TopCanvasPlus.CrystalPlusEffect", &TopCanvasPlus::CrystalPlusEffect, false);
}

void resetAllStatics() { StaticRegistry::all().resetAll(); }

}  // namespace qm
