// Screens that start up over several frames must never offer an action on a state that is
// not yet the stored one: each case is a restart on one data folder, then a player acting
// in the first frames after a screen opens.
#include <string>

#include "../app/TwoRuns.h"

namespace {

using qm::testrun::TwoRuns;

const char* kBoot = "set key:isimyazildimi 1\nrun 6\n";

// Per frame for n frames: every line of checks.
std::string eachFrame(int n, const std::string& checks) {
    std::string out;
    for (int i = 0; i < n; ++i) out += checks + "frames 1\n";
    return out;
}

TEST_F(TwoRuns, ABoughtOfficeCannotBeRentedAgainWhileItStartsUp) {
    auto first = play(std::string(kBoot) + R"(tap @BottomButtons.Officess
run 3
tap @OfisKiralaUpgrade.SatinAl[1]
run 1.5
set GameManager._Para 100000
frames 1
tap @OfisKiralaUpgrade.UpgradeKatla[1]
tap @OfisKiralaUpgrade.UpgradeYap[1]
run 0.5
expect key:OfisUpgradeKacNum1 == 11
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    // Office 1 reads itself back 0.5 s after the screen opens; before that it must show no
    // rent sign and take neither a rent nor a hero choice.
    auto second = play(std::string(kBoot) + R"(set GameManager._Para 1000000
tap @BottomButtons.Officess
)" +
                       eachFrame(20,
                                 "expect active:Ofisler/1/Kart/SatinalArea == false\n"
                                 "expect interactable:@OfisKiralaUpgrade.SatinAl[1] != true\n") +
                       R"(tap @OfisKiralaUpgrade.SatinAl[1]
tap @OfisKiralaUpgrade.HeroSec[1]
expect active:HeroSecSayfasi == false
run 2
expect GameManager._Para == 1000000
expect GameManager.AcilanToplamOfis == 1
expect key:AcilanToplamOfis == 1
expect key:OfisUpgradeKacNum1 == 11
expect text:Ofisler/1/Kart/UpgradeArea/UpgradeSayisi/Sayi == 11
expect active:Ofisler/1/Kart/UpgradeArea == true
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

TEST_F(TwoRuns, AnOfficeBoughtOutOfOrderKeepsItsTierAcrossARestart) {
    // Offices 1 and 3 bought: office 3 sits where the next office in line would be.
    auto first = play(std::string(kBoot) + R"(set GameManager._Para 100000000
tap @BottomButtons.Officess
run 3
tap @OfisKiralaUpgrade.SatinAl[1]
tap @OfisKiralaUpgrade.SatinAl[3]
run 1.5
tap @OfisKiralaUpgrade.UpgradeKatla[3]
tap @OfisKiralaUpgrade.UpgradeKatla[3]
tap @OfisKiralaUpgrade.UpgradeKatla[3]
tap @OfisKiralaUpgrade.UpgradeYap[3]
run 0.5
expect key:OfisUpgradeKacNum3 == 101
expect key:OfisTipNumarasi3 == 2
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    auto second = play(std::string(kBoot) + R"(tap @BottomButtons.Officess
run 3
expect key:OfisTipNumarasi3 == 2
expect active:Ofisler/3/Kart/Yildizlar/Bos1/star1 == true
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

TEST_F(TwoRuns, AnOpenedLockIsNotPaidAgainRightAfterARestart) {
    auto first = play(std::string(kBoot) + R"(set Player.yesilOz 10
tap @BottomButtons.Officess
run 2
tap @KilitliOfis.SatinAl[1]
expect key:KilitliOfis1 == 1
expect key:YesilOz == 5
run 3
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    auto second = play(std::string(kBoot) + R"(tap @BottomButtons.Officess
tap @KilitliOfis.SatinAl[1]
tap @KilitliOfis.SatinAl[1]
run 1
expect Player.yesilOz == 5
expect key:YesilOz == 5
expect active:Kilit1 == false
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

TEST_F(TwoRuns, ACreatedHeroCannotBeBoughtAgainWhileTheHeroListLoads) {
    auto first = play(std::string(kBoot) + R"(set key:KarakterYaratilmis1 1
set key:SatinAlinmisKarakter1 1
set key:UpgradeKacKarakter1 1
set key:YaratilanToplamKarakter 1
set key:YaratilanKarakter 1
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    // Hero 1's card reads itself 0.02 s after the list opens: not bought again meanwhile.
    auto second = play(std::string(kBoot) + "tap @BottomButtons.RentHero\n" +
                       "expect interactable:@HeroRent.SatinAlThis[1] != true\n" +
                       R"(tap @HeroRent.SatinAlThis[1]
run 2
expect GameManager._Para == 15000
expect key:SatinAlinanKarakter == 0
expect key:KarakterYaratiliyor == 0
expect GameManager.KahramanYaratiliyor == false
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

// A created hero and a hired helper, both in office 1; office 2 bought and empty.
class Staffed : public TwoRuns {
protected:
    void SetUp() override {
        TwoRuns::SetUp();
        auto first = play(std::string(kBoot) + R"(set key:KarakterYaratilmis1 1
set key:HeroKullanilmiyor1 0
set key:HeroOfisi1 0
set key:KarakterismiNum1 Vex
set key:AktifKazanciHeroNum1:text 10
set key:YaratilanToplamKarakter 1
set GameManager._Para 100000000
tap @BottomButtons.Officess
run 2
tap @OfisKiralaUpgrade.SatinAl[1]
tap @OfisKiralaUpgrade.SatinAl[2]
run 0.5
quit
)");
        ASSERT_EQ(first.rc, 0) << first.out;
        auto second = play(std::string(kBoot) + R"(tap @BottomButtons.Officess
run 3
tap @OfisKiralaUpgrade.HeroSec[1]
run 1
tap @HeroSelectUi.Choose[1]
expect key:OfiseKayitliHeroNum1 == 1
tap @OfisKiralaUpgrade.YardimciSec[1]
run 1
tap @YardimciCagir.YeniYardimciGonder
run 0.5
tap @YardimciSelectUi.Choose[1]
expect key:OfiseKayitliYardimciNum1 == 1
run 0.5
quit
)");
        ASSERT_EQ(second.rc, 0) << second.out;
    }
};

// Office 2's choosers, frame by frame from the moment they open after a restart: the taken
// card never offers "Assign", and tapping it when the old screen let it act changes nothing.
TEST_F(Staffed, AHeroInOneOfficeCannotBeChosenForAnother) {
    const std::string card = "HeroSecSayfasi/icerik/Scroll/Liste/HeroUi/Sec";
    const std::string never = "expect interactable:" + card + " != true\n";
    auto run = play(std::string(kBoot) + "tap @BottomButtons.Officess\nrun 3\n" +
                    "tap @OfisKiralaUpgrade.HeroSec[2]\n" +
                    eachFrame(18, never + "expect text:" + card + "/Text != Assign\n") + "tap " +
                    card + "\n" + eachFrame(10, never) +
                    "expect key:OfiseKayitliHeroNum2 == 0\n"
                    "expect key:HeroOfisi1 == 1\n"
                    "expect text:" +
                    card + "/Text == Assigned\n");
    EXPECT_EQ(run.rc, 0) << run.out;
}

TEST_F(Staffed, AHelperInOneOfficeCannotBeChosenForAnother) {
    const std::string card = "YardimciSecSayfasi/icerik/Scroll/Liste/YardimciUi/Sec";
    const std::string never = "expect interactable:" + card + " != true\n";
    auto run = play(std::string(kBoot) + "tap @BottomButtons.Officess\nrun 3\n" +
                    "tap @OfisKiralaUpgrade.YardimciSec[2]\n" + eachFrame(11, never) + "tap " +
                    card + "\n" + eachFrame(10, never) + "run 1\nexpect interactable:" + card +
                    " == false\n"
                    "expect key:OfiseKayitliYardimciNum2 == 0\n"
                    "expect key:YardimciOfisi1 == 1\n");
    EXPECT_EQ(run.rc, 0) << run.out;
}

}  // namespace
