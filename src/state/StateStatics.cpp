/*
 * Gives each shared value listed here a text name, a pointer to its field and a resting value.
 * StaticRegistry::add turns the three into get, set and reset functions, so the values stay in
 * their classes and the registry only points at them. A reset writes the resting value to memory
 * and leaves the save alone. The loaders in StateBoot.cpp fill many of the same fields from the
 * store.
 */
#include "state/StaticRegistry.h"

#include "state/GameManager.h"
#include "state/Player.h"

namespace qm {

// Use each name once: a second add under the same name replaces the entry but lists the name twice
// in names().
void registerStateStatics(StaticRegistry& r) {
    // The field and its resting value must have exactly the same type, because add deduces one T
    // from both. A plain 0 for this double would not compile.
    r.add("GameManager._Para", &GameManager::_Para, 0.0);
    r.add("GameManager._Crystal", &GameManager::_Crystal, int32_t(0));
    // As a 64-bit field it accepts a text such as 5000000000, which the int32_t fields refuse as
    // out of range.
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
    // The resting 0 lies below the 1 that the boot loader enforces, so after a reset this holds 0
    // until it is loaded or set again.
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
    r.add("GameManager.YapilanToplamidleUpgrade", &GameManager::YapilanToplamidleUpgrade,
          int32_t(0));
    r.add("GameManager.YapilanToplamClickerUpgrade", &GameManager::YapilanToplamClickerUpgrade,
          int32_t(0));
    r.add("GameManager.SonrakiHeroFiyati", &GameManager::SonrakiHeroFiyati, 0.0);
    // The loaders in StateBoot.cpp do not touch this field or the next two, so they do not replace
    // these resting values.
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
    // The loader leaves this zero standing when the save has no "CharSpeed" key; the box counts,
    // the Oz counts and GuideDone work the same way.
    r.add("Player.charspeed", &Player::charspeed, int32_t(0));
    r.add("Player.PlayerCombatGuc", &Player::PlayerCombatGuc, int32_t(0));
    r.add("Player.GenelYaraticilik", &Player::GenelYaraticilik, int32_t(0));
    r.add("Player.normalKutu", &Player::normalKutu, int32_t(0));
    r.add("Player.legendKutu", &Player::legendKutu, int32_t(0));
    r.add("Player.morOz", &Player::morOz, int32_t(0));
    r.add("Player.maviOz", &Player::maviOz, int32_t(0));
    r.add("Player.yesilOz", &Player::yesilOz, int32_t(0));
    r.add("Player.GuideDone", &Player::GuideDone, int32_t(0));
}

}  // namespace qm
