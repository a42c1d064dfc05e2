// Office staffing from the hero side: the hero chooser, the helper list and its prices,
// the helper bonus reaching an office and going away again.
#include "HeroWorld.h"
#include "offices/HeroSelectUi.h"
#include "offices/OfisKiralaUpgrade.h"
#include "offices/YardimciCagir.h"
#include "offices/YardimciSelectUi.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Stored.h"
#include "ui/BackgroundAktif.h"

namespace qm::test {
namespace {

using G = GameManager;

// Writes the save keys of heroes that are created and free, each pair being a hero number and its
// earnings percentage. Call it from the setup passed to Boot, so the boot already finds the
// heroes.
void createdHeroes(SaveStore& s, std::initializer_list<std::pair<int, double>> heroes) {
    for (auto [n, earnings] : heroes) {
        const std::string k = std::to_string(n);
        s.setInt("KarakterYaratilmis" + k, 1);
        s.setInt("HeroKullanilmiyor" + k, 0);
        s.setInt("HeroOfisi" + k, 0);
        s.setString("KarakterismiNum" + k, "Hero " + k);
        storeDouble(s, "AktifKazanciHeroNum" + k, earnings);
    }
    // The total is the length of the list, not the highest number, so the heroes should be
    // numbered from 1 without gaps. The static value and the saved one are kept equal.
    G::YaratilanToplamKahraman = static_cast<int32_t>(heroes.size());
    s.setInt("YaratilanToplamKarakter", G::YaratilanToplamKahraman);
}

class Staffing : public HeroWorld {
protected:
    // The office number is used directly as the child index, so office 1 is the second child of
    // "Ofisler". The office must exist, since nothing is checked on the way.
    OfisKiralaUpgrade* office(int s) {
        return Find("Ofisler")->child(static_cast<size_t>(s))->getComponent<OfisKiralaUpgrade>();
    }
    // Rents offices 1 to n in order and leaves the office screen open, which the tests rely on for
    // their next tap.
    void BuyOffices(int n) {
        G::_Para = 1e15;
        ASSERT_TRUE(Tap("BottomButtons.Officess"));
        Run(1);
        for (int s = 1; s <= n; ++s) {
            ASSERT_TRUE(Tap("OfisKiralaUpgrade.SatinAl", s)) << "office " << s;
            Run(1.5);
        }
    }
    YardimciCagir* helpers() { return Comp<YardimciCagir>(); }
    std::string priceText() { return helpers()->_fiyatimiz->text; }
};

// Follows one choice through the whole chain: the card's texts, the save keys, the office's own
// fields and its income, then the chooser of another office.
TEST_F(Staffing, ChoosingAHeroForOfficeThreeRaisesItsAmountAtOnce) {
    Boot([this] { createdHeroes(save(), {{1, 2}, {2, 24}}); });
    BuyOffices(3);
    OfisKiralaUpgrade* o = office(3);
    const double before = o->CashOfisTotalGelir;
    // An office that earned nothing would gain nothing from a percentage, and the comparisons
    // below would prove little.
    ASSERT_GT(before, 0);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.HeroSec", 3));
    EXPECT_TRUE(Find("HeroSecSayfasi")->activeSelf());
    Run(1);
    GameObject* list = Find("HeroSecSayfasi")->findDeep("Liste");
    ASSERT_EQ(list->childCount(), 3u) << "spacer and one card per created hero";
    // The card of hero 2 (24 %): cards follow the order of "HeroBilgi".
    HeroSelectUi* card = nullptr;
    // The card is looked up by hero number and not by position, because the list is sorted again
    // once a hero is taken.
    for (auto& c : list->children())
        if (auto* u = c->getComponent<HeroSelectUi>())
            if (u->KarakterNo == 2) card = u;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_kazanc->text, "+ 24%");
    EXPECT_EQ(card->_isim->text, "Hero 2");
    ASSERT_TRUE(TapButton(card->_choose));
    // The pairing is stored from both sides, office 3 to hero 2 and hero 2 to office 3, together
    // with a mark that the hero is in use. The three have to change together.
    EXPECT_EQ(save().getInt("OfiseKayitliHeroNum3"), 2);
    EXPECT_EQ(save().getInt("HeroOfisi2"), 3);
    EXPECT_EQ(save().getInt("HeroKullanilmiyor2"), 1);
    EXPECT_EQ(o->Herosu, 2);
    EXPECT_NE(o->_Herohead, nullptr);
    // Hero 2 brings 24 %, so the total is the plain amount times 1.24: 100 would become 124.
    EXPECT_DOUBLE_EQ(o->CashOfisTotalGelir, o->sonkazandirdigipara * 1.24);
    EXPECT_GT(o->CashOfisTotalGelir, before);
    EXPECT_FALSE(Find("HeroSecSayfasi")->activeSelf());
    EXPECT_FALSE(BackgroundAktif::Aktif);
    // Office 1's chooser: hero 2 is taken, so its card is off and sorted last.
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.HeroSec", 1));
    Run(1.5);
    EXPECT_FALSE(card->_choose->interactable);
    EXPECT_EQ(card->_assigntext->text, "Assigned");
    // Of the three children the spacer has index 0 and the free hero 1 has index 1, which leaves
    // index 2 for the taken hero. The card pointer still holds, as the cards are reused when the
    // chooser opens for another office.
    EXPECT_EQ(card->gameObject().siblingIndex(), 2);
}

// The price goes from the saved 1000 to 2000 when the list opens after the boot, to 304000 after a
// hire at 2000, and down to 80 % of that, 243200, after a delete.
TEST_F(Staffing, HelperPricesAfterARestartAHireAndADelete) {
    Boot([this] {
        save().setInt("KayitliYardimci", 1);
        storeDouble(save(), "YardimciSonParasi", 1000);
    });
    BuyOffices(1);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciSec", 1));
    Run(1);
    EXPECT_DOUBLE_EQ(YardimciCagir::yardimcifiyati, 2000);
    EXPECT_EQ(priceText(), "$2,000");
    const double cash = G::_Para;
    ASSERT_TRUE(TapButton(helpers()->_hire.get()));
    // Idle income may arrive during the tap, so the cash spent may differ from the price by about
    // one second of income.
    EXPECT_NEAR(cash - G::_Para, 2000, G::_SecondlyCash + 1);
    EXPECT_DOUBLE_EQ(YardimciCagir::yardimcifiyati, 304000);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "YardimciSonParasi"), 304000);
    EXPECT_EQ(save().getInt("KayitliYardimci"), 2);
    Run(0.5);
    EXPECT_EQ(save().getInt("YardimciVarolmus2"), 1) << "the new helper was rolled";
    // Deleting does not lower KayitliYardimci; it raises a separate count. The header then shows 2
    // hired less 1 deleted, and a limit of 1 office plus 2: 1/3.
    ASSERT_TRUE(Tap("YardimciSelectUi.DeleteHelper", 1));
    EXPECT_DOUBLE_EQ(YardimciCagir::yardimcifiyati, 243200);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "YardimciSonParasi"), 243200);
    EXPECT_EQ(save().getInt("SilinmisYardimciSayisi"), 1);
    EXPECT_EQ(helpers()->_maxyardimcitext->text, "HELPER : 1/3");
    // The deleted helper stays hidden after a restart and its number is not reused.
    Restart([] {});
    ASSERT_TRUE(Tap("BottomButtons.Officess"));
    Run(1);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciSec", 1));
    Run(1);
    // The row is reached from its delete button, whose parent object carries the component. This
    // works although the deleted row is hidden.
    auto* first = Bound("YardimciSelectUi.DeleteHelper", 1)
                      ->gameObject()
                      .parent()
                      ->getComponent<YardimciSelectUi>();
    EXPECT_TRUE(first->silindi);
    EXPECT_FALSE(first->gameObject().activeSelf());
    G::_Para = 1e15;
    // One frame lets the hire button notice the new cash before it is tapped.
    Frames(1);
    ASSERT_TRUE(TapButton(helpers()->_hire.get()));
    Run(0.5);
    // Numbers 1 and 2 have been given out, and 1 stays retired after its delete, so the next
    // helper is number 3.
    EXPECT_EQ(save().getInt("YardimciVarolmus3"), 1);
}

TEST_F(Staffing, HiringStopsAtTheLimitOfOpenedOfficesPlusTwo) {
    Boot();
    BuyOffices(3);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciSec", 1));
    Run(1);
    // Three rented offices plus two give a limit of 5.
    EXPECT_EQ(YardimciCagir::MaxYardimci, 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(TapButton(helpers()->_hire.get())) << i;
        Run(0.2);
    }
    EXPECT_EQ(priceText(), "MAX LIMIT : 5/5");

    const double price = YardimciCagir::yardimcifiyati;
    const double cash = G::_Para;
    // Calling the method directly goes past the button, so the refusal has to come from the method
    // itself: count, price and cash must all stay as they were.
    helpers()->YeniYardimciGonder();  // the button may still look usable at the limit
    EXPECT_EQ(save().getInt("KayitliYardimci"), 5);
    EXPECT_DOUBLE_EQ(YardimciCagir::yardimcifiyati, price);
    EXPECT_DOUBLE_EQ(G::_Para, cash);
}

TEST_F(Staffing, RemovingATwentyPercentSpeedHelperGivesTheFullCycleBack) {
    // Seeds one helper that has already been rolled, with a known colour and a 20 % collect bonus,
    // so that no random roll takes part in the numbers.
    Boot([this] {
        save().setInt("KayitliYardimci", 1);
        save().setInt("YardimciVarolmus1", 1);
        save().setInt("YardimcimRenk1", 2);
        save().setInt("YardimcimFasterCollect1", 20);
    });
    BuyOffices(1);
    OfisKiralaUpgrade* o = office(1);
    // The full cycle of office 1 as saved, read before a helper shortens it.
    const float T = save().getFloat("OfisEnsnMaxKac1");
    ASSERT_GT(T, 0);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciSec", 1));
    Run(1);
    auto* card = Comp<YardimciSelectUi>();
    EXPECT_EQ(card->_Yuzdesi->text, "+20% Collect Speed");
    EXPECT_EQ(card->_isim->text, "Corbin Marden");
    ASSERT_TRUE(TapButton(card->_choose));
    EXPECT_EQ(save().getInt("OfiseKayitliYardimciNum1"), 1);
    EXPECT_EQ(save().getInt("OfiseKayitliYardimciTuru1"), 1);
    // The office keeps its own copy of the helper's bonus in the save, so a removal has to clear
    // it there too.
    EXPECT_EQ(save().getInt("OfisYardimcimFasterCollect1"), 20);
    EXPECT_EQ(save().getInt("YardimciOfisiKafaNum1"), 8);
    // A bonus of 20 % cuts the cycle to 0.8 of its length: 10 s would become 8 s.
    EXPECT_FLOAT_EQ(o->FinalKazancTimer, T * 0.8f);
    EXPECT_FALSE(Find("YardimciSecSayfasi")->activeSelf());
    Frames(1);  // a staffed office shows its remove button
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciyiCikart", 1));
    // Removal must bring back exactly the length from before, with nothing left of the bonus.
    EXPECT_FLOAT_EQ(o->FinalKazancTimer, T);
    EXPECT_EQ(save().getInt("YardimciKullaniliyor1"), 0);
    EXPECT_EQ(save().getInt("OfisYardimcimFasterCollect1"), 0);
    // Free again the next time the list opens.
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.YardimciSec", 1));
    Run(1);
    EXPECT_TRUE(card->_choose->interactable);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Neither hero has an office, so the difference between the two cards can come only from the rest
// mark saved for hero 2.
TEST_F(Staffing, ARestingHeroCannotBePutIntoAnOffice) {
    Boot([this] {
        createdHeroes(save(), {{1, 2}, {2, 24}});
        save().setInt("KarakterDinleniyorMu2", 1);
    });
    BuyOffices(1);
    ASSERT_TRUE(Tap("OfisKiralaUpgrade.HeroSec", 1));
    Run(1.5);
    for (auto& c : Find("HeroSecSayfasi")->findDeep("Liste")->children())
        if (auto* u = c->getComponent<HeroSelectUi>()) {
            EXPECT_EQ(u->_choose->interactable, u->KarakterNo == 1) << u->KarakterNo;
            EXPECT_EQ(u->_assigntext->text, u->KarakterNo == 1 ? "Assign" : "Resting");
        }
}

}  // namespace
}  // namespace qm::test
