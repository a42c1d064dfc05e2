// One-time office actions refuse on the store's word, whatever the screen has read so far:
// a bought office is not rented again, an opened lock not paid again, and a hero goes only
// into a bought office without one.
#include <string>

#include "OfficeFixture.h"
#include "offices/HeroSelectUi.h"
#include "offices/KilitliOfis.h"
#include "state/GameManager.h"
#include "state/Player.h"

namespace qm::testoffice {
namespace {

class ActionGuard : public OfficeFixture {};

TEST_F(ActionGuard, ABoughtOfficeAndAnOpenedLockRefuseBeforeTheyHaveReadTheStore) {
    // Stored by an earlier run: office 2 bought at k = 11, lock 1 open.
    save().setInt("OfisSatinAlindimiNum2", 1);
    save().setInt("OfisUpgradeKacNum2", 11);
    save().setInt("KilitliOfis1", 1);
    GameManager::AcilanToplamOfis = 1;
    GameManager::_Para = 1e9;
    Player::yesilOz = 100;
    openOffices(0);
    OfisKiralaUpgrade* of = office(2);
    ASSERT_NE(of, nullptr);
    ASSERT_FALSE(of->alinmis) << "the start-up has not read the office yet";
    of->SatinAl();
    EXPECT_EQ(GameManager::AcilanToplamOfis, 1);
    EXPECT_EQ(GameManager::_Para, 1e9);
    EXPECT_EQ(save().getInt("OfisUpgradeKacNum2"), 11);
    KilitliOfis* lock = host->engine().findComponent<KilitliOfis>();
    ASSERT_NE(lock, nullptr);
    ASSERT_EQ(lock->KilitNum, 1);
    lock->SatinAl();
    EXPECT_EQ(Player::yesilOz, 100);
    run(3);
    EXPECT_EQ(of->upgradekac, 11);
}

TEST_F(ActionGuard, AHeroGoesOnlyFreeAndCreatedIntoABoughtOfficeWithoutOne) {
    SaveStore& s = save();
    const auto base = [&s] {
        s.setInt("KarakterYaratilmis5", 1);
        s.setInt("HeroKullanilmiyor5", 0);
        s.setInt("KarakterDinleniyorMu5", 0);
        s.setInt("OfisSatinAlindimiNum3", 1);
        s.setInt("OfiseKayitliHeroNum3", 0);
    };
    struct Case {
        const char* what;
        const char* key;  // set to value before the check; nullptr for the free case
        int value;
        bool allowed;
    };
    const Case cases[] = {
        {"free, created hero into an empty bought office", nullptr, 0, true},
        {"hero not created", "KarakterYaratilmis5", 0, false},
        {"hero in another office", "HeroKullanilmiyor5", 1, false},
        {"hero resting", "KarakterDinleniyorMu5", 1, false},
        {"office not bought", "OfisSatinAlindimiNum3", 0, false},
        {"office already has a hero", "OfiseKayitliHeroNum3", 9, false},
    };
    for (const Case& c : cases) {
        base();
        if (c.key) s.setInt(c.key, c.value);
        EXPECT_EQ(HeroSelectUi::CanChoose(s, 5, 3), c.allowed) << c.what;
    }
    base();
    EXPECT_FALSE(HeroSelectUi::CanChoose(s, 0, 3)) << "hero 0 does not exist";
    EXPECT_FALSE(HeroSelectUi::CanChoose(s, 5, 0)) << "no office was pressed";
}

}  // namespace
}  // namespace qm::testoffice
