/*
 * Drives a helper card from its creation to its assignment or deletion. awake takes the card's
 * number, start hides a deleted helper or begins Baslat, and Baslat wires the parts, rolls or
 * reloads the helper, draws it and finally sets buton, which unlocks the buttons. The save holds
 * the truth about a helper under keys ending in its number, and the fields are copies that Choose
 * and DeleteHelper check against it. Both change several keys inside one transaction, and a
 * deletion also updates the price and count shared with YardimciCagir.
 */
#include "offices/YardimciSelectUi.h"

#include <algorithm>

#include "locale/LangSay.h"

#include "heroes/HeroSound.h"
#include "offices/ChooserClose.h"
#include "offices/YardimciCagir.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Player.h"
#include "state/Stored.h"
#include "ui/StartGuide.h"

namespace qm {

namespace {
// Slot 0 is a filler, because class codes start at 1.
const char* kClassNames[] = {"", "office.Junior", "office.Senior", "office.Executive"};
}  // namespace

const YardimciSelectUi::Row& YardimciSelectUi::table(int classCode, int kindCode) {
    // [class 1..3][kind: 1 collect speed, 2 upgrade discount, 3 earnings]
    static const Row rows[3][3] = {
        {{"Dorin Quell", "+10% Collect Speed", 4},
         {"Oska Lumen", "+10% Upgrade Discount", 2},
         {"Pella Brisk", "+10% Office Earnings", 1}},
        {{"Corbin Marden", "+20% Collect Speed", 8},
         {"Nyssa Ferrow", "+20% Upgrade Discount", 6},
         {"Basso Tindle", "+20% Office Earnings", 5}},
        {{"Garrow Pintle", "+30% Collect Speed", 12},
         {"Varek Quarrit", "+30% Upgrade Discount", 10},
         {"Ilsa Thornbeck", "+30% Office Earnings", 9}},
    };
    // Codes outside 1..3 are pulled to the nearest end, so table(0, 5) reads class 1, kind 3, and
    // the lookup cannot leave the array.
    const int c = classCode < 1 ? 1 : classCode > 3 ? 3 : classCode;
    const int k = kindCode < 1 ? 1 : kindCode > 3 ? 3 : kindCode;
    return rows[c - 1][k - 1];
}

void YardimciSelectUi::awake() {
    // Copied at once, because the static moves on when the list makes its next card.
    YardimciNo = YardimciCagir::AktifYardimci;
}

void YardimciSelectUi::start() {
    SaveStore& s = engine().save();
    const std::string y = std::to_string(YardimciNo);
    // 0 means this number has never been rolled, which sends Baslat to YeniGiris instead of
    // EskiGiris.
    Yaradilis = s.exists("YardimciVarolmus" + y) ? s.getInt("YardimciVarolmus" + y) : 0;
    if (s.exists("YardimciSilindi" + y)) {
        // The card keeps the helper's number taken, hidden.
        GameObject* list = gameObject().parent();
        // Helper n belongs at child index n; the test skips the move while the list is too short
        // to have that index.
        if (list && YardimciNo < static_cast<int32_t>(list->childCount()))
            gameObject().setSiblingIndex(static_cast<size_t>(YardimciNo));
        engine().log().write("silinmis" + y);
        Hide();
        return;
    }
    startRoutine(Baslat());
}

// Takes the card out of sight but keeps it as a child, so the list's card count still matches the
// helpers hired. The silindi flag also makes onEnable return early if the object is switched on
// again.
void YardimciSelectUi::Hide() {
    silindi = true;
    gameObject().rect().localScale = {0, 0};
    gameObject().setActive(false);
    if (auto* list =
            gameObject().parent() ? gameObject().parent()->getComponent<YardimciCagir>() : nullptr)
        list->RectContent();
}

Routine YardimciSelectUi::Baslat() {
    SaveStore& s = engine().save();
    co_await wait(0.05);
    engine().log().write("calistirdi");
    // Must come before KafaBul, which fills in the parts found here.
    Wire();
    if (Yaradilis == 0) {
        // The new helper's kind, colour and share with the count that names it: one commit.
        SaveStore::Transaction arrival(s);
        YeniGiris();
        s.setInt("YardimciNumarasi", YardimciNo);
    } else {
        EskiGiris();
        GameObject* list = gameObject().parent();
        if (list && YardimciNo < static_cast<int32_t>(list->childCount()))
            gameObject().setSiblingIndex(static_cast<size_t>(YardimciNo));
    }
    co_await wait(0.05);
    KafaBul();
    // Set last: until now UpdateButtons, Choose and DeleteHelper all refuse to act, so no press
    // can use a helper whose kind and share are not yet known.
    buton = true;
}

void YardimciSelectUi::Wire() {
    GameObject& o = gameObject();
    {
        _yesil = o.findPath(kParts[kJunior]);
        _mavi = o.findPath(kParts[kSenior]);
        _sari = o.findPath(kParts[kExecutive]);
    }
    if (GameObject* c = o.findPath(kParts[kIsim])) _isim = c->getComponent<Text>();
    if (GameObject* c = o.findPath(kParts[kSinif])) _Class = c->getComponent<Text>();
    if (GameObject* c = o.findPath(kParts[kBonus])) _Yuzdesi = c->getComponent<Text>();
    _YardimciKafasi = o.findPath(kParts[kKafa]);
    if (GameObject* c = o.findPath(kParts[kSec])) _choose = c->getComponent<Button>();
    if (_choose) {
        // Clears earlier bindings so that one press calls Choose once.
        _choose->removeAllListeners();
        _choose->bind("YardimciSelectUi.Choose", [this] { Choose(); });
    }
}

// Rolls kind and class separately and saves both. The YardimciVarolmus mark written here makes
// later starts reload this helper rather than roll another.
void YardimciSelectUi::YeniGiris() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const std::string y = std::to_string(YardimciNo);
    Random& r = engine().random();
    RandomNum = r.range(1, 100);
    YuzdeNum = r.range(1, 10);
    ClassNum = r.range(1, 4);
    // Despite its name, ClassNum picks the kind of bonus; the class comes from the other two
    // rolls. The code saved under YardimcimClass (4, 2 or 1) differs from the kind code in
    // EskiGirisTur (1, 2 or 3), and the latter is what table expects.
    switch (ClassNum) {
        case 1:
            s.setInt("YardimcimClass" + y, 4);
            YardimTuru = "FasterCollect";
            EskiGirisTur = 1;
            FasterCollect = true;
            break;
        case 2:
            s.setInt("YardimcimClass" + y, 2);
            YardimTuru = "UpgDiscount";
            EskiGirisTur = 2;
            UpgDiscount = true;
            break;
        default:
            s.setInt("YardimcimClass" + y, 1);
            YardimTuru = "Earnings";
            EskiGirisTur = 3;
            Earnings = true;
            break;
    }
    ayarlandi1 = true;
    int colour;
    // RandomNum is tested first, so YuzdeNum matters only below 90: rolls of 95 and 3 give 30
    // percent, 50 and 3 give 10, 50 and 7 give 20.
    if (RandomNum >= 90) {
        sari = true;
        YardimYuzdesi = 30;
        colour = 3;
    } else if (YuzdeNum < 6) {
        yesil = true;
        YardimYuzdesi = 10;
        colour = 1;
    } else {
        mavi = true;
        YardimYuzdesi = 20;
        colour = 2;
    }
    ayarlandi2 = true;
    s.setInt("YardimcimRenk" + y, colour);
    // The kind is part of the key: helper 4 with a 20 percent earnings bonus is saved as
    // YardimcimEarnings4 = 20. EskiGiris finds the kind again by looking for such a key.
    s.setInt("Yardimcim" + YardimTuru + y, YardimYuzdesi);
    s.setInt("YardimciVarolmus" + y, 1);
    engine().log().write("AYARLANDı");
}

// Rebuilds the fields from the save without rolling. The kind is the one whose key holds a value
// above 0, with the last match winning, and the percentage is derived from the saved colour rather
// than read from the kind's key.
void YardimciSelectUi::EskiGiris() {
    SaveStore& s = engine().save();
    const std::string y = std::to_string(YardimciNo);
    auto has = [&](const std::string& k) { return s.exists(k) && s.getInt(k) > 0; };
    if (has("YardimcimEarnings" + y)) {
        YardimTuru = "Earnings";
        EskiGirisTur = 3;
    }
    if (has("YardimcimUpgDiscount" + y)) {
        YardimTuru = "UpgDiscount";
        EskiGirisTur = 2;
    }
    if (has("YardimcimFasterCollect" + y)) {
        YardimTuru = "FasterCollect";
        EskiGirisTur = 1;
    }
    // Derived from the final code, so at most one of the three flags is set.
    Earnings = EskiGirisTur == 3;
    UpgDiscount = EskiGirisTur == 2;
    FasterCollect = EskiGirisTur == 1;
    switch (s.getInt("YardimcimRenk" + y)) {
        case 1:
            yesil = true;
            YardimYuzdesi = 10;
            break;
        case 2:
            mavi = true;
            YardimYuzdesi = 20;
            break;
        case 3:
            sari = true;
            YardimYuzdesi = 30;
            break;
        default:
            break;
    }
    ayarlandi1 = ayarlandi2 = true;
}

void YardimciSelectUi::KafaBul() {
    // The colour flags decide the class, with 1 used when neither of the higher two is set.
    const int classCode = sari ? 3 : mavi ? 2 : 1;
    const Row& row = table(classCode, EskiGirisTur);
    // Joins class and kind into a text key: class 2 with kind 3 gives 23, so the name is looked up
    // as helper.name23.
    const std::string k = std::to_string(classCode) +
                          std::to_string(std::clamp(EskiGirisTur, int32_t{1}, int32_t{3}));
    if (_isim) _isim->text = say(engine(), "helper.name" + k);
    if (_Class) _Class->text = say(engine(), kClassNames[classCode]);
    if (_Yuzdesi) _Yuzdesi->text = say(engine(), "helper.bonus" + k);
    if (_yesil) _yesil->setActive(classCode == 1);
    if (_mavi) _mavi->setActive(classCode == 2);
    if (_sari) _sari->setActive(classCode == 3);
    // The head number is all that is used from the row here; the words on the card come from the
    // language keys. Choose later saves this number for the office.
    kafanum = row.head;
    if (_YardimciKafasi) {
        while (_YardimciKafasi->childCount() > 0) {
            GameObject* old = _YardimciKafasi->child(0);
            // Detaching lowers the child count that the loop tests, so the loop ends whether or
            // not destroy removes the object at once.
            old->setParent(nullptr);
            engine().destroy(old);
        }
        if (GameObject* head = engine().instantiate("heads/yardimci/" + std::to_string(kafanum),
                                                    _YardimciKafasi)) {
            head->rect().localScale = {0.7f, 0.7f};
            head->rect().anchoredPosition = {0, 0};
        }
    }
}

void YardimciSelectUi::onEnable() {
    // A deleted helper needs no button state and no routine.
    if (silindi) return;
    // Until the card is wired and has read its helper, neither button may act on a state
    // that is not the stored one.
    SaveStore& s = engine().save();
    kullaniliyormu = s.getInt("YardimciKullaniliyor" + std::to_string(YardimciNo)) == 1;
    if (!buton) {
        // Looked up by path because _choose stays null until Wire has run.
        if (GameObject* c = gameObject().findPath(kParts[kSec]))
            if (auto* b = c->getComponent<Button>()) b->interactable = false;
        if (_cikarmabtn) _cikarmabtn->interactable = false;
    }
    UpdateButtons();
    startRoutine(ReEnable());
}

// Reads the in-use mark again shortly after the card is enabled, and writes a 0 for a helper that
// has no such entry yet.
Routine YardimciSelectUi::ReEnable() {
    co_await wait(0.045);
    SaveStore& s = engine().save();
    const std::string k = "YardimciKullaniliyor" + std::to_string(YardimciNo);
    if (s.exists(k)) {
        kullaniliyormu = s.getInt(k) == 1;
    } else {
        kullaniliyormu = false;
        s.setInt(k, 0);
    }
}

void YardimciSelectUi::update(float) {
    UpdateButtons();
}

// Runs each frame, so a change of kullaniliyormu reaches both buttons without further calls. A
// helper at work can be neither chosen nor deleted.
void YardimciSelectUi::UpdateButtons() {
    if (!buton) return;
    if (_choose) _choose->interactable = !kullaniliyormu;
    if (_cikarmabtn) _cikarmabtn->interactable = !kullaniliyormu;
}

bool YardimciSelectUi::CanChoose(SaveStore& s, int32_t office) const {
    const std::string y = std::to_string(YardimciNo);
    const std::string o = std::to_string(office);
    // A shown, rolled, free helper, into a bought office that has no helper.
    return buton && !silindi && s.getInt("YardimciVarolmus" + y) == 1 &&
           s.getInt("YardimciSilindi" + y) != 1 && s.getInt("YardimciKullaniliyor" + y) != 1 &&
           office > 0 && s.getInt("OfisSatinAlindimiNum" + o) != 0 &&
           s.getInt("OfiseKayitliYardimciNum" + o) == 0;
}

// Puts the helper into the office pressed last. The link is saved from both sides, helper to
// office and office to helper, and the transaction keeps the two together, since CanChoose reads
// both.
void YardimciSelectUi::Choose() {
    Engine& e = engine();
    SaveStore& s = e.save();
    const int32_t o = OfisStatics::SonTiklananOfis;
    if (!CanChoose(s, o)) {
        // A refusal may mean the card's copy is out of date, so it is refreshed from the save and
        // the buttons follow.
        kullaniliyormu = s.getInt("YardimciKullaniliyor" + std::to_string(YardimciNo)) == 1;
        return;
    }
    const std::string y = std::to_string(YardimciNo);
    const std::string os = std::to_string(o);
    SaveStore::Transaction action(s);
    s.setInt("YardimciKullaniliyor" + y, 1);
    kullaniliyormu = true;
    s.setInt("OfiseKayitliYardimciNum" + os, YardimciNo);
    s.setInt("YardimciOfisi" + y, o);
    s.setInt("YardimciOfisiKafaNum" + os, kafanum);
    s.setInt("Yardimcim" + YardimTuru + y, YardimYuzdesi);
    // The office gets its own copy of the bonus under its own number: a 20 percent earnings helper
    // in office 7 gives OfisYardimcimEarnings7 = 20.
    s.setInt("OfisYardimcim" + YardimTuru + os, YardimYuzdesi);
    s.setInt("OfiseKayitliYardimciTuru" + os, EskiGirisTur);
    // Called after the writes above, so the new helper is already in the save by then.
    if (OfisKiralaUpgrade* office = lastClickedOffice(e)) office->YardimciAyarla();
    if (auto* list = gameObject().getComponentInParent<YardimciCagir>())
        if (list->_background) list->_background->setActive(false);
    // The card sits one level below the list, hence 4 here where the list's own Close uses 3.
    closeChooserPage(e, gameObject().ancestor(4));
    e.log().write(os + "tikladmm");
    playHeroClip(e, &AudioManager::Click);
    if (_cikarmabtn) _cikarmabtn->interactable = false;
    if (!Player::GuideDone) StartGuide::GuideKac = 20;
}

// Deletes a free helper for good. The hired count is not lowered, so the number is never given to
// another helper, and no cash is paid back.
void YardimciSelectUi::DeleteHelper() {
    SaveStore& s = engine().save();
    // The stored mark decides: the card's copy may be older than the office's change.
    if (s.getInt("YardimciKullaniliyor" + std::to_string(YardimciNo)) == 1) kullaniliyormu = true;
    if (silindi || kullaniliyormu || !buton) return;
    SaveStore::Transaction action(s);
    playHeroClip(engine(), &AudioManager::Click);
    silindi = true;
    s.setInt("YardimciSilindi" + std::to_string(YardimciNo), 1);
    // Takes a fifth off the next hire: 152000 becomes 152000 - 30400 = 121600.
    YardimciCagir::yardimcifiyati =
        YardimciCagir::yardimcifiyati + YardimciCagir::yardimcifiyati / -5;
    storeDouble(s, "YardimciSonParasi", YardimciCagir::yardimcifiyati);
    // Must rise before Hide, whose RectContent subtracts it to shorten the list by one row.
    YardimciCagir::SilinmisYardimciSayisi += 1;
    s.setInt("SilinmisYardimciSayisi", YardimciCagir::SilinmisYardimciSayisi);
    GameObject* list = gameObject().parent();
    Hide();
    // Refreshes the label with the lowered price and the new helper count.
    if (list)
        if (auto* l = list->getComponent<YardimciCagir>()) l->TextFiyat();
}

}  // namespace qm
