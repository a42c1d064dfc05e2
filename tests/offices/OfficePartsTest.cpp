// Office power, the direct payout list and the office content checks.
#include <cmath>
#include <fstream>

#include "OfficeFixture.h"
#include "offices/OfisKazancCreator.h"
#include "offices/OfisKazancScript.h"
#include "offices/OfisPowerAlert.h"
#include "offices/OfisSaldiriGucuHesaplama.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "scenes/OfficeContent.h"
#include "scenes/Scenes.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm::testoffice {
namespace {

using OfficeParts = OfficeFixture;

// Only keys 1 to 20 count: 20 offices at 50 give 1000, and the 25 % pearl bonus lifts that to
// 1250. Had the 999 under number 21 been added too, the plain sum would read 1999.
TEST_F(OfficeParts, PowerSumsTwentyOfficesWithPearlBonus) {
    // No keys: both numbers read 0 and the alert stays hidden.
    openOffices(1);
    auto* calc = host->engine().findComponent<OfisSaldiriGucuHesaplama>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->_powerus->text, "0");
    EXPECT_EQ(calc->_powerdusman->text, "0");
    EXPECT_EQ(OfisPowerAlert::Alert, 0);
    GameObject* alert = host->engine().find("PowerAlert", false);
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->activeSelf());

    for (int i = 1; i <= 20; ++i) save().setInt("OfisTotalSaldiriGucuNum" + std::to_string(i), 50);
    save().setInt("OfisTotalSaldiriGucuNum21", 999);  // not an office of the row
    PearlShopUi::combatEarningPearlYuzde = 25;
    // The limit lies above the 1250 reached below, so the shortfall is what switches the alert
    // from 0 to 1.
    OfisPowerAlert::MaxPower = 2000;
    calc->CalculateTotalPower();
    run(0.6);
    EXPECT_EQ(calc->SaldiriHesapla, 1000);
    EXPECT_EQ(calc->SaldiriGucuToplam, 1250);
    EXPECT_EQ(calc->_powerus->text, "1250");
    EXPECT_EQ(calc->_powerdusman->text, "2000");
    EXPECT_EQ(OfisPowerAlert::Alert, 1);
    EXPECT_TRUE(alert->activeSelf());
}

// The stored cycle of 2 s less 50 % gives exactly 1 s. Hero number 0 stands for an office without
// a hero, and the bonus stored under it is "0", so each payout stays at the plain 100.
TEST_F(OfficeParts, DirectPayoutListPaysEachOpenedOfficeIntoCash) {
    // Not part of the main scene; built here on its own list object.
    save().setFloat("OfisEnsnMaxKac1", 2);
    save().setInt("OfisYardimcimFasterCollect1", 50);
    save().setString("OfisKazanclariNum1", "100");
    save().setInt("OfiseKayitliHeroNum1", 0);
    save().setString("AktifKazanciHeroNum0", "0");
    save().setString("OfisTotalCashOlderCheck1", "100");
    GameManager::AcilanToplamOfis = 1;
    Engine& e = host->engine();
    GameObject* list = e.createObject("OfisKazancList");
    // The heading takes child index 0, so office n is found at index n and the child count is one
    // more than the opened offices.
    e.createObject("Baslik", list);
    list->addComponent<OfisKazancCreator>();
    run(0.5);
    ASSERT_EQ(list->childCount(), 2u);
    auto* pay = list->child(1)->getComponent<OfisKazancScript>();
    ASSERT_NE(pay, nullptr);
    run(0.1);
    EXPECT_EQ(pay->OfisNum, 1);
    // T less the 50 % speed-up, but never under 1 s.
    EXPECT_FLOAT_EQ(pay->maxtimer, 1.0f);
    // Cash is compared with this reading, so the starting cash and whatever was paid during the
    // first frames do not matter.
    const double before = GameManager::_Para;
    // 3.2 s hold about three cycles of 1 s. The checks ask for at least two payouts and for a
    // whole multiple of 100, which leaves room for where in a cycle the reading began.
    run(3.2);
    EXPECT_GE(GameManager::_Para - before, 200);
    EXPECT_EQ(std::fmod(GameManager::_Para - before, 100), 0);
    EXPECT_DOUBLE_EQ(pay->TotalKazanc, 100);
    // A second opened office gets its copy.
    GameManager::AcilanToplamOfis = 2;
    // Only the counter was raised; the list must notice that by itself within these frames.
    run(0.3);
    EXPECT_EQ(list->childCount(), 3u);
}

// The message with errors.front() is evaluated only when its check fails, so an empty list is
// never read. The size is asserted because the lines below index into the offices.
TEST(OfficeContentFile, ShippedContentLoads) {
    OfficeContent c;
    std::vector<std::string> errors;
    EXPECT_TRUE(loadOfficeContent(std::filesystem::path(QM_SOURCE_DIR) / "content", c, errors));
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(c.offices.size(), 20u);
    // Office 1 fits the start: 15000 less a hero, two lab items and a helper.
    EXPECT_LE(c.offices[0].satisfiyati, 15000 - 5000 - 300 - 600 - 1000);
    // Starting at 1 compares each office with the one before it. Price, cycle time and first
    // earnings must all rise strictly, so two equal neighbours fail as well.
    for (size_t i = 1; i < c.offices.size(); ++i) {
        EXPECT_GT(c.offices[i].satisfiyati, c.offices[i - 1].satisfiyati);
        EXPECT_GT(c.offices[i].SetKazancTimer, c.offices[i - 1].SetKazancTimer);
        EXPECT_GT(c.offices[i].ilkkazandirdigipara, c.offices[i - 1].ilkkazandirdigipara);
    }
}

// One load has to report several faults at once, so the loader may not stop at the first bad entry
// or the first bad file.
TEST(OfficeContentFile, BadEntriesAreNamed) {
    char t[] = "/tmp/qm-officecontent-XXXXXX";
    std::filesystem::path dir = mkdtemp(t);
    {
        // Both streams live in this inner block, so they are flushed and closed before the loader
        // opens the files.
        std::ofstream o(dir / "offices.json");
        o << R"({"comment": "", "entries": [)";
        // Prices run 100, 200, 300, but entry 4 costs 1 and so breaks the rising order. In the
        // locks below, office 8 is listed under both lock 1 and lock 2.
        for (int i = 1; i <= 20; ++i)
            o << (i > 1 ? "," : "") << R"({"sirasi": )" << i << R"(, "name": "O", "satisfiyati": )"
              << (i == 4 ? 1 : i * 100) << R"(, "ilkkazandirdigipara": 5, "SetKazancTimer": 4})";
        o << "]}";
        std::ofstream l(dir / "locks.json");
        l << R"({"comment": "", "entries": [
            {"KilitNum": 1, "Fiyat": 5, "renk": "green", "ofisler": [6, 7, 8]},
            {"KilitNum": 2, "Fiyat": 5, "renk": "red", "ofisler": [8, 9, 10]}]})";
    }
    OfficeContent c;
    std::vector<std::string> errors;
    EXPECT_FALSE(loadOfficeContent(dir, c, errors));
    std::string all;
    // The messages are joined so that the checks do not depend on their order or on which message
    // holds which word.
    for (auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find("entry 4"), std::string::npos) << all;
    EXPECT_NE(all.find("satisfiyati"), std::string::npos) << all;
    EXPECT_NE(all.find("renk"), std::string::npos) << all;
    EXPECT_NE(all.find("ofisler"), std::string::npos) << all;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm::testoffice
