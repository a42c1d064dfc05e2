/*
 * Runs one office card: renting, upgrading, staffing with a hero and a helper, and paying earnings
 * into the shared bank. Baslangic restores the card from the save store after staggered waits, and
 * alinmis marks the office as bought and read. From then on update handles upgrades and calls
 * OfisKazancCollect, which turns elapsed clock time into finished cycles and adds CashOfisText for
 * each to OfisBank::CollectedMoney. TextCek derives that amount from the base earning and the
 * bonuses, so code that changes one of them has to call it.
 */
#include "offices/OfisKiralaUpgrade.h"

#include "locale/LangSay.h"

#include "offices/HeroOfisSystem.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "offices/OfisBank.h"
#include "offices/OfisStatics.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldRepeat.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"
#include "ui/BackgroundAktif.h"

namespace qm {

namespace {

std::string cash(double v) {
    return "$" + ShortScaleString::parseDouble(v, 3, 1000000);
}

void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void setText(Text* t, const std::string& s) {
    if (t) t->text = s;
}

// Restarts a one-shot effect: its animator plays from the beginning.
void replay(GameObject* o) {
    if (!o) return;
    o->setActive(true);
    if (auto* a = o->getComponent<Animator>()) a->play("", 0);
}

// A limit of 0 also counts as full, so nothing is paid in while no limit has been loaded.
bool bankFull() {
    return OfisBank::CollectedMoney >= OfisBank::MaxCollectMoney;
}

}  // namespace

// Each office keeps its own copy of a value by appending its position: OfisMileStone for office 12
// is stored as OfisMileStone12.
std::string OfisKiralaUpgrade::key(const char* base) const {
    return base + std::to_string(sirasi);
}

void OfisKiralaUpgrade::PlayClip(const char* which) {
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    if (!_sesmanager || !SoundManager::instance) return;
    const std::string w = which;
    // A name other than SatinAl and Bubm falls through to Click, so a misspelt one is heard as a
    // click and not reported.
    const AudioClip& c = w == "SatinAl" ? _sesmanager->SatinAl
                         : w == "Bubm"  ? _sesmanager->Bubm
                                        : _sesmanager->Click;
    SoundManager::instance->RandomizeSfx({c});
}

bool OfisKiralaUpgrade::StoredBought() {
    return engine().save().getInt(key("OfisSatinAlindimiNum")) != 0;
}

void OfisKiralaUpgrade::awake() {
    // A bought office must not show its rent sign, nor offer rent or staffing, while the
    // start-up below has not read it back yet.
    storedBought_ = StoredBought();
    if (storedBought_) {
        show(_satinalarea, false);
        if (_SatinalBut) _SatinalBut->interactable = false;
        show(_HeroChooseButon, false);
        show(_YardimciChooseButon, false);
    }
    // Raised before the routine starts, so an onEnable during the start-up does not begin a second
    // one.
    startupRunning_ = true;
    startRoutine(Baslangic());
}

void OfisKiralaUpgrade::onEnable() {
    if (started) {
        startRoutine(StartLoad());
    } else if (!startupRunning_) {
        // The screen was hidden before the start-up finished; finish it now.
        startupRunning_ = true;
        startRoutine(Baslangic());
    }
}

void OfisKiralaUpgrade::onDisable() {
    // Lets the next onEnable begin the start-up again if it was cut short. Once started is true
    // the flag no longer decides anything.
    startupRunning_ = false;
}

Routine OfisKiralaUpgrade::Baslangic() {
    SaveStore& s = engine().save();
    // Spreads the cards' store reads over time: office 1 waits 0.3 seconds, office 10 waits 3.
    co_await wait(sirasi * 0.3);
    show(_ParaEfekti, false);
    upgradekac = s.exists(key("OfisUpgradeKacNum")) ? s.getInt(key("OfisUpgradeKacNum")) : 0;
    co_await wait(0.2);
    if (s.exists(key("OfisSatinAlindimiNum"))) {
        // Two copies of the base earning: TextCek computes the payout from the first, and
        // UpgradeYap builds the next level's earning on the second.
        sonkazandirdigipara = sonkazandirdigiekleme = loadDouble(s, key("OfisKazanclariNum"));
        UpgradeCashController();
        YardimciAyarla();
        HeroyuAyarla();
        // From here update treats the card as bought. No wait follows until the remaining fields
        // are read, so update does not run on half of them.
        alinmis = true;
        milestone = s.getInt(key("OfisMileStone"));
        NowKazanTimer = s.getFloat(key("OfisEnsnMaxKac"));
        const int f = s.getInt(key("OfisYardimcimFasterCollect"));
        // NowKazanTimer is the cycle without the helper, FinalKazancTimer the one in force: 20
        // seconds with a 25 percent helper gives 20 - 5 = 15.
        FinalKazancTimer = NowKazanTimer + NowKazanTimer * f / -100.0f;
        if (_cashaktifSlider) _cashaktifSlider->setMaxValue(FinalKazancTimer);
        tipnumarasi = s.getInt(key("OfisTipNumarasi"));
        show(_satinalarea, false);
        show(_upgradearea, true);
        show(_CashShowArea, true);
        TipCheck();
        engine().log().write("Alinmis");
        if (_milestoneslider) {
            _milestoneslider->setMaxValue(100);
            // Progress within the current hundred: level 130 with milestone 200 stands at 30 of
            // 100.
            _milestoneslider->setValue(static_cast<float>(upgradekac - milestone + 100));
        }
        startRoutine(KazancSaniyeCekimi());
        if (Herosu != 0) startRoutine(AnimAtamasi());
        upgx = 1;
        setText(_upgxText, "1x");
        // The start of the running cycle comes from the store, so time spent with the game closed
        // counts as earning time at the first collection.
        _collectandstarttime = loadStartTime(engine(), key("StartCollectTimeNo"));
        TextCek();
    } else {
        show(_satinalarea, true);
        show(_upgradearea, false);
        // An office that is not bought holds its first-level earning, which SatinAl relies on when
        // it calls TextCek.
        sonkazandirdigipara = sonkazandirdigiekleme = ilkkazandirdigipara;
        if (!s.exists(key("Ofisilkgirismi"))) {
            NowKazanTimer = FinalKazancTimer = SetKazancTimer;
            s.setInt(key("OfiseKayitliHeroNum"), 0);
            // The hero number was set to 0 on the line above, so this writes the key ending in 0.
            // TextCek reads that key for an office without a hero and gets a bonus of 0.
            s.setString(
                "AktifKazanciHeroNum" + std::to_string(s.getInt(key("OfiseKayitliHeroNum"))), "0");
            s.setInt(key("OfisYardimcimEarnings"), 0);
            milestone = 100;
            tipnumarasi = 1;
            if (_cashaktifSlider) _cashaktifSlider->setMaxValue(FinalKazancTimer);
            if (_milestoneslider) _milestoneslider->setValue(0);
            s.setInt(key("Ofisilkgirismi"), 1);
        }
        setText(_satinalmafiyati, cash(satisfiyati));
    }
    co_await wait(sirasi * 0.1);
    started = true;
    startupRunning_ = false;
    // Level with the loaded tier, so CheckMilestoneSave reacts only to milestones reached from now
    // on.
    tipnumarasiChecker = tipnumarasi;
    if (_UpgBut) {
        // Reached once per card, because nothing starts Baslangic again after started is set. The
        // two handlers are therefore not added twice.
        auto* trigger = _UpgBut->gameObject().getComponent<PointerTrigger>();
        if (!trigger) trigger = _UpgBut->gameObject().addComponent<PointerTrigger>();
        trigger->onDown.push_back([this] { btnbasildi = true; });
        trigger->onUp.push_back([this] { OnUpgradeReleased(); });
    }
}

void OfisKiralaUpgrade::SatinAl() {
    // Bought is final: the store says so even before the start-up has read it.
    if (alinmis || StoredBought() || satisfiyati > GameManager::_Para) return;
    SaveStore& s = engine().save();
    // Payment, starting values and the bought flag belong to one action; a save holding only some
    // of them would lose the cash or give the office away.
    SaveStore::Transaction action(s);
    GameManager::_Para -= satisfiyati;
    storeDouble(s, "YeniPara", GameManager::_Para);

    upgx = 1;
    upgradekac = 1;
    s.setInt(key("OfisUpgradeXSave"), 1);
    setText(_upgxText, "1x");

    s.setInt(key("OfisMileStone"), milestone);
    // Clears every helper value of this office, so neither the price nor the payout starts with a
    // bonus.
    for (const char* k : {"OfisYardimcimUpgDiscount", "OfisYardimcimFasterCollect",
                          "OfiseKayitliYardimciNum", "OfisYardimcimEarnings"})
        s.setInt(key(k), 0);
    s.setInt(key("OfisTipNumarasi"), 1);
    s.setInt(key("OfiseKayitliHeroNum"), 0);
    s.setString("AktifKazanciHeroNum0", "0");
    tipnumarasi = 1;
    s.setInt(key("OfisUpgradeKacNum"), upgradekac);
    storeDouble(s, key("OfisKazanclariNum"), ilkkazandirdigipara);

    // Needs upgradekac and upgx from above: it prices the step from level 1 to 2.
    UpgradeCashController();
    s.setInt(key("OfisSatinAlindimiNum"), 1);
    s.setFloat(key("OfisEnsnMaxKac"), SetKazancTimer);

    GameManager::AcilanToplamOfis += 1;
    // The shop percentage is applied to the base of 5: with 40 percent the purchase gives 5 + 2 =
    // 7.
    GameManager::_Reputation += 5 + (5 * PearlShopUi::reputationEarningPearlYuzde) / 100;
    storeLong(s, "reputation", GameManager::_Reputation);
    s.setInt("AcilanToplamOfis", GameManager::AcilanToplamOfis);

    show(_CashShowArea, true);
    // Reads the bought key from the store, so it must come after the line that sets it to 1;
    // before it, the rent area would be shown.
    OpenUpgorRent();
    TextCek();
    alinmis = true;
    if (_animBuy) {
        _animBuy->setEnabled(true);
        _animBuy->play("", 0);
    }
    startRoutine(KazancSaniyeCekimi());
    NowKazanTimer = FinalKazancTimer = SetKazancTimer;
    sonkazandirdigiekleme = ilkkazandirdigipara;
    startRoutine(HideBuyArea());

    if (_milestoneslider) {
        _milestoneslider->setMaxValue(static_cast<float>(milestone));
        _milestoneslider->setValue(static_cast<float>(upgradekac - milestone + 100));
    }
    // The first cycle begins at the purchase. The same moment is stored below, so a restart goes
    // on counting from it.
    _collectandstarttime = engine().clock().utcNow();
    if (_cashaktifSlider) {
        _cashaktifSlider->setMaxValue(FinalKazancTimer);
        _cashaktifSlider->setValue(static_cast<float>(_currenttime));
    }
    baslangicatla = true;
    storeUtcNow(engine(), key("StartCollectTimeNo"));
    PlayClip("SatinAl");
}

Routine OfisKiralaUpgrade::HideBuyArea() {
    co_await wait(1);
    show(_satinalarea, false);
}

// Adds up the price of the next upgx levels, each of which costs more than the one before, less
// the helper's discount. It ends in TextCek, so a call also refreshes the payout and the texts.
void OfisKiralaUpgrade::UpgradeCashController() {
    const double S = satisfiyati;
    const int s = sirasi;
    const int d = OfisYardimcimDiscountYuzdesi;
    double sum = 0;
    for (int j = upgradekac; j < upgradekac + upgx; ++j) {
        // With a rent price of 100, office 5 and level 10 this is 100 + (1000 * 5) / 25 = 300; a
        // discount of 20 percent then makes it 240.
        double b = S + ((S * j) * s) / 25;
        double c = b + (b * d) / (-100);
        sum += c;
    }
    upgradeCash = sum;
    TextCek();
}

void OfisKiralaUpgrade::UpgradeYap() {
    if (!alinmis || upgradeCash > GameManager::_Para) return;
    // Also takes in the payout that TextCek stores by way of UpgradeCashController, ahead of
    // StoreUpgrade's own writes.
    SaveStore::Transaction action(engine().save());
    GameManager::_Para -= upgradeCash;
    upgradekac += upgx;
    const double I = ilkkazandirdigipara;
    // A fifth of the last earning, plus the first-level earning, plus an eighth of it per level.
    // With 20, 8 and the new level 16 that is 4 + 8 + 16 = 28. A 10x step applies this once, with
    // the level it ends on.
    const double E = sonkazandirdigiekleme / 5 + I + I * upgradekac * 0.125;
    sonkazandirdigipara = sonkazandirdigiekleme = E;
    // Comes after the level has risen, so upgradeCash is now the price of the following step, and
    // that is what StoreUpgrade saves.
    UpgradeCashController();
    // Before StoreUpgrade, so that a new tier, cycle and milestone are stored together with the
    // level that earned them.
    MileStoneSet();
    GameManager::_Reputation += upgx + PearlShopUi::reputationEarningPearlYuzde / 100;
    if (_milestoneslider)
        _milestoneslider->setValue(static_cast<float>(upgradekac - milestone + 100));
    StoreUpgrade();
    replay(_upgradeeffct);
    PlayClip("Bubm");
}

// The cash paid and everything it bought, in one commit: each step of a hold is stored
// whole, so a periodic cash save can never hold a payment without its level.
void OfisKiralaUpgrade::StoreUpgrade() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    storeDouble(s, "YeniPara", GameManager::_Para);
    storeLong(s, "reputation", GameManager::_Reputation);
    s.setInt(key("OfisUpgradeKacNum"), upgradekac);
    storeDouble(s, key("OfisKazanclariNum"), sonkazandirdigipara);
    storeDouble(s, key("OfisUpgradeCashNum"), upgradeCash);
    storeDouble(s, key("OfisOldUpgradeCash"), upgradeCash);
    s.setInt(key("OfisTipNumarasi"), tipnumarasi);
    s.setFloat(key("OfisEnsnMaxKac"), NowKazanTimer);
    s.setInt(key("OfisMileStone"), milestone);
}

void OfisKiralaUpgrade::MileStoneSet() {
    // The level has to pass the milestone, not just reach it: with milestone 100, level 100
    // changes nothing, and 101 gives the next tier. A call moves up one tier at most.
    if (upgradekac <= milestone) return;
    tipnumarasi += 1;
    milestone = tipnumarasi * 100;
    GameManager::_Reputation += 2 + (2 * PearlShopUi::reputationEarningPearlYuzde) / 100;
    if (FinalKazancTimer > 1) {
        // The five percent comes off the cycle without the helper, and the helper's share is then
        // taken anew: 20 becomes 19, and with a 25 percent helper 14.25. Cutting FinalKazancTimer
        // directly would mix the helper into the stored value.
        NowKazanTimer -= NowKazanTimer * 0.05f;
        const int f = engine().save().getInt(key("OfisYardimcimFasterCollect"));
        FinalKazancTimer = NowKazanTimer + NowKazanTimer * f / -100.0f;
        SetCycleText();
    } else {
        setText(_second, say(engine(), "office.MaxSpeed"));
        // Below one second on purpose of the tests elsewhere: SetCycleText shows the maximum speed
        // text for it after a reload, and the milestone effect below does not play.
        NowKazanTimer = 0.9f;
    }
    if (_cashaktifSlider) _cashaktifSlider->setMaxValue(FinalKazancTimer);
    TipCheck();
    if (_milestoneslider) _milestoneslider->setMaxValue(100);
    if (NowKazanTimer > 1) replay(_MilestoneEffect);
}

void OfisKiralaUpgrade::TipCheck() {
    // The first tier has no star: tier 3 lights two, and tier 6 and above light all five. Tier 0
    // is also brought to none.
    const int n = std::clamp(tipnumarasi - 1, 0, 5);
    GameObject* stars[] = {_star1, _star2, _star3, _star4, _star5};
    for (int i = 0; i < 5; ++i) show(stars[i], i < n);
}

void OfisKiralaUpgrade::UpgradeKatla() {
    // Steps 1, 10, 50, 100 and back to 1. The price is not touched here; update sees the changed
    // upgx and computes it.
    upgx = upgx == 1 ? 10 : upgx == 10 ? 50 : upgx == 50 ? 100 : 1;
    setText(_upgxText, std::to_string(upgx) + "x");
    PlayClip("Click");
}

void OfisKiralaUpgrade::OnUpgradeReleased() {
    btnbasildi = false;
    startRoutine(SaveUpgrade());
    startRoutine(CheckMilestoneSave());
}

Routine OfisKiralaUpgrade::SaveUpgrade() {
    co_await wait(0.01);
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    s.setInt(key("OfisUpgradeKacNum"), upgradekac);
    storeDouble(s, key("OfisKazanclariNum"), sonkazandirdigipara);
    storeDouble(s, key("OfisUpgradeCashNum"), upgradeCash);
    storeDouble(s, key("OfisOldUpgradeCash"), upgradeCash);
}

Routine OfisKiralaUpgrade::CheckMilestoneSave() {
    co_await wait(0.02);
    // The tier is compared with the one at the previous release, so several milestones passed in
    // one hold lead to one MilestoneSave.
    if (tipnumarasi != tipnumarasiChecker) {
        startRoutine(MilestoneSave());
        tipnumarasiChecker = tipnumarasi;
    }
}

Routine OfisKiralaUpgrade::MilestoneSave() {
    co_await wait(0.01);
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    s.setInt(key("OfisTipNumarasi"), tipnumarasi);
    s.setFloat(key("OfisEnsnMaxKac"), NowKazanTimer);
    s.setInt(key("OfisMileStone"), milestone);
    storeLong(s, "reputation", GameManager::_Reputation);
    PlayClip("Bubm");
}

void OfisKiralaUpgrade::OpenUpgorRent() {
    if (engine().save().getInt(key("OfisSatinAlindimiNum")) != 0) {
        // The areas are switched only if the upgrade area is off, but the texts are refreshed
        // either way.
        if (_upgradearea && !_upgradearea->activeSelf()) {
            show(_upgradearea, true);
            show(_satinalarea, false);
        }
        TextCek();
    } else {
        show(_upgradearea, false);
        show(_satinalarea, true);
    }
}

void OfisKiralaUpgrade::SetCycleText() {
    // The fraction is cut, not rounded: 14.25 seconds is shown as 14, and exactly 1 already counts
    // as maximum speed.
    if (FinalKazancTimer > 1)
        setText(_second,
                say(engine(), "office.Sec", {std::to_string(static_cast<int>(FinalKazancTimer))}));
    else
        setText(_second, say(engine(), "office.MaxSpeed"));
}

// Works out what one cycle pays and shows it with the prices and the level. It takes the staffing
// bonuses from the store and not from Herosu or yardimcisi, so those keys have to be written
// before it is called. It also writes to the store, so a call is more than a redraw.
void OfisKiralaUpgrade::TextCek() {
    SaveStore& s = engine().save();
    const double E = sonkazandirdigipara;
    const int h = s.getInt(key("OfiseKayitliHeroNum"));
    const double H = loadDouble(s, "AktifKazanciHeroNum" + std::to_string(h));
    // The hero's percentage comes first and the later ones build on it: a base of 200 with a 50
    // percent hero gives 300.
    const double G = E + E * H / 100;
    CashOfisTotalGelir = G;
    const int e = s.getInt(key("OfisYardimcimEarnings"));
    const int p = OfisStatics::OfisShopKazancYuzdesi;
    // Helper and shop percentages are both taken from G and added: 300 with 10 and 20 gives 390. A
    // doubleofficeusing of 1 then doubles it to 780.
    const double A = (G + G * e / 100 + (G / 100) * p) * RewardBonuses::Ofis10xBonus *
                     (PowerUpTimers::doubleofficeusing + 1);
    CashOfisText = A;
    // Remembers the power-up state this amount was computed with, so OfisKazancCollect can tell
    // when it has gone stale.
    shownOfficePowerUp = PowerUpTimers::doubleofficeusing;
    // The direct payout list compares this with its last payment to decide whether it must compute
    // again.
    storeDouble(s, key("OfisTotalCashOlderCheck"), A);

    SetCycleText();
    setText(_upgradefiyati, cash(upgradeCash));
    setText(_satinalmafiyati, cash(satisfiyati));
    setText(_anlikkazanc, cash(CashOfisText));
    setText(_upgradesayisi, std::to_string(upgradekac));
}

Routine OfisKiralaUpgrade::KazancSaniyeCekimi() {
    co_await wait(sirasi * 0.1 + 0.1);
    // Opens the gate in OfisKazancCollect and HeroAreaAnimation, which do nothing before it. The
    // wait above makes the cards begin one after another.
    baslangicatla = true;
    SaveStore& s = engine().save();
    const float N = s.getFloat(key("OfisEnsnMaxKac"));
    const int f = s.getInt(key("OfisYardimcimFasterCollect"));
    FinalKazancTimer = N + N * f / -100.0f;
    if (_cashaktifSlider) _cashaktifSlider->setMaxValue(FinalKazancTimer);
}

Routine OfisKiralaUpgrade::StartLoad() {
    co_await wait(sirasi * 0.001);
    SaveStore& s = engine().save();
    // An office that is not bought has nothing to reload.
    if (!s.exists(key("OfisSatinAlindimiNum"))) co_return;
    sonkazandirdigipara = sonkazandirdigiekleme = loadDouble(s, key("OfisKazanclariNum"));
    UpgradeCashController();
    // Taken from the store each time the screen opens, so the time it was hidden is paid like any
    // other.
    _collectandstarttime = loadStartTime(engine(), key("StartCollectTimeNo"));
    startRoutine(KazancSaniyeCekimi());
    if (Herosu == 0) {
        // Recorded together with the recomputed amount, or the next payment would take the bonus
        // for a changed one and compute again.
        old10x = RewardBonuses::Ofis10xBonus;
        TextCek();
        co_return;
    }
    startRoutine(AnimAtamasi());
    GameObject* area = _AtanacakBolge ? &_AtanacakBolge->gameObject() : nullptr;
    // The hero is out of sight while AnimAtamasi takes the controller off and puts it back.
    show(area, false);
    co_await wait(sirasi * 0.1);
    show(area, true);
    old10x = RewardBonuses::Ofis10xBonus;
    TextCek();
}

Routine OfisKiralaUpgrade::AnimAtamasi() {
    if (!_AtanacakBolge) co_return;
    _AtanacakBolge->setController(nullptr);
    co_await wait(0.1);
    _AtanacakBolge->setController(_AnimatorLoader);
}

void OfisKiralaUpgrade::update(float dt) {
    if (!alinmis) {
        // Not read back yet: neither the rent button nor the next-in-line tier applies.
        if (storedBought_) {
            if (_SatinalBut) _SatinalBut->interactable = false;
            return;
        }
        // With four offices open this gives office 5 its first tier. It applies while the tier is
        // still 0, so the store is written once and not every frame. Office 1 is left out.
        if (GameManager::AcilanToplamOfis + 1 == sirasi && sirasi != 1 && tipnumarasi == 0) {
            tipnumarasi = 1;
            engine().save().setInt(key("OfisTipNumarasi"), 1);
            TipCheck();
        }
        if (_SatinalBut) _SatinalBut->interactable = satisfiyati <= GameManager::_Para;
        return;
    }
    // Despite its name, oldupgradeCash holds the multiplier last priced; the sum is computed again
    // only when upgx differs from it.
    if (upgx != oldupgradeCash) {
        UpgradeCashController();
        oldupgradeCash = upgx;
    }
    if (upgradeCash <= GameManager::_Para) {
        if (_UpgBut) _UpgBut->interactable = true;
        if (btnbasildi) {
            // While the button is held, holdRepeat decides from the two timers when the next step
            // is bought. Both are set to 0 when it is not held, so each press starts its timing
            // afresh.
            if (holdRepeat(dt, btntimer, btntimerCheck, 0.25f, 0.15f)) UpgradeYap();
        } else {
            btntimer = 0;
            btntimerCheck = 0;
        }
    } else if (_UpgBut) {
        _UpgBut->interactable = false;
    }
    HeroYardimciButonUpdate();
    HeroAreaAnimation();
    OfisKazancCollect(dt);
}

void OfisKiralaUpgrade::HeroYardimciButonUpdate() {
    // Acts only when the choose button disagrees with the staffing. Setting the remove button
    // every frame would undo the toggling that HeroSec and YardimciSec do on a tap.
    auto rule = [](bool staffed, GameObject* choose, GameObject* remove) {
        if (!choose) return;
        if (staffed && choose->activeSelf()) {
            choose->setActive(false);
            show(remove, true);
        } else if (!staffed && !choose->activeSelf()) {
            choose->setActive(true);
            show(remove, false);
        }
    };
    rule(Herosu != 0, _HeroChooseButon, _HeroCikartButon);
    rule(yardimcisi != 0, _YardimciChooseButon, _YardimciCikartButon);
}

void OfisKiralaUpgrade::HeroAreaAnimation() {
    if (!baslangicatla || bankFull() || Herosu == 0 || !_AtanacakBolge || !_cashaktifSlider) return;
    const float v = _cashaktifSlider->value();
    const float M = _cashaktifSlider->maxValue();
    // With a 10 second cycle, Toplama is set above 6 seconds and Baslangic below 1; between them
    // both are cleared.
    if (v > 0.6f * M) {
        _AtanacakBolge->setBool("Toplama", true);
    } else if (v < 0.1f * M) {
        _AtanacakBolge->setBool("Baslangic", true);
    } else {
        _AtanacakBolge->setBool("Baslangic", false);
        _AtanacakBolge->setBool("Toplama", false);
    }
    float& speed = _AtanacakBolge->speed;
    // Later lines override earlier ones: a cycle of 2.5 seconds passes the tests for 5, 4 and 3
    // and ends at speed 4. At exactly 5 the speed stays as it was.
    if (M > 5) speed = 1;
    if (M < 5) speed = 2;
    if (M < 4) speed = 3;
    if (M < 3) speed = 4;
    if (M < 2) speed = 5;
    if (M < 1) speed = 6;
}

void OfisKiralaUpgrade::OfisKazancCollect(float dt) {
    // Whatever this step stores is one commit; most frames store nothing, and then no
    // action is opened at all.
    std::optional<SaveStore::Transaction> action;
    auto storing = [&] {
        if (!action) action.emplace(engine().save());
    };
    takeonesec += dt;
    if (!baslangicatla) return;
    const SysTime now = engine().clock().utcNow();
    if (!bankFull()) {
        _currenttime = std::chrono::duration<double>(now - _collectandstarttime).count();
        // Whole finished cycles: 65 seconds with a 20 second cycle is 3. The tests avoid a
        // division by zero and give 0 when the clock has been set back behind the start time.
        kackerevar = FinalKazancTimer > 0 && _currenttime > 0
                         ? static_cast<int32_t>(_currenttime / FinalKazancTimer)
                         : 0;
        if (_cashaktifSlider) _cashaktifSlider->setValue(static_cast<float>(_currenttime));
        if (Herosu != 0 && _AtanacakBolge && _AtanacakBolge->getBool("Yorulma")) {
            _AtanacakBolge->setBool("Yorulma", false);
            show(tiredSign, false);
        }
    } else {
        saverlater += dt;
        // While the bank is full the start time moves along with the clock, so no cycles build up
        // to be paid once there is room. The store gets it only about every 10 seconds.
        _collectandstarttime = now;
        if (saverlater > 10) {
            storing();
            storeUtcNow(engine(), key("StartCollectTimeNo"));
            saverlater = 0;
        }
        if (Herosu != 0 && _AtanacakBolge && !_AtanacakBolge->getBool("Yorulma")) {
            _AtanacakBolge->setBool("Yorulma", true);
            _AtanacakBolge->speed = 1;
            show(tiredSign, true);
        }
    }
    if (takeonesec > 0.2f) {
        // Opened before TextCek, which writes too, so its write and the payment share one commit.
        if (kackerevar >= 1) storing();
        // A power-up started or ended since the amount was computed: pay the new amount.
        if (kackerevar >= 1 && shownOfficePowerUp != PowerUpTimers::doubleofficeusing) TextCek();
        if (kackerevar >= 1) {
            // Asked again because kackerevar may be left from a frame before another office filled
            // the bank. Those cycles are then dropped below without payment.
            if (!bankFull()) {
                // However many cycles a long absence gathered, the bank holds its limit.
                OfisBank::CollectedMoney =
                    std::min(OfisBank::CollectedMoney + CashOfisText * kackerevar,
                             OfisBank::MaxCollectMoney);
                storeDouble(engine().save(), "TotalCollectedMoney", OfisBank::CollectedMoney);
            }
            // Checked after the payment, so a changed bonus counts from the next one.
            if (old10x != RewardBonuses::Ofis10xBonus) {
                TextCek();
                old10x = RewardBonuses::Ofis10xBonus;
            }
            kackerevar = 0;
            storeUtcNow(engine(), key("StartCollectTimeNo"));
            // The next cycle starts from now and the remainder is not carried over: of 65 seconds
            // at 20 per cycle, three cycles are paid and 5 seconds lapse.
            _collectandstarttime = now;
        }
        takeonesec = 0;
    }
}

void OfisKiralaUpgrade::HeroSec() {
    // Until the start-up has read the office back, Herosu is not the stored hero yet.
    if (!alinmis) return;
    if (Herosu != 0) {
        // For a staffed office a tap only shows or hides the remove button; the hero chooser opens
        // when there is none.
        if (_HeroCikartButon) _HeroCikartButon->setActive(!_HeroCikartButon->activeSelf());
    } else {
        show(_HeroSecSayfasi.get(), true);
        show(_Background.get(), true);
        BackgroundAktif::Aktif = true;
    }
    // Set in both branches, as the shared record of which office was tapped last.
    OfisStatics::SonTiklananOfis = sirasi;
    PlayClip("Click");
}

void OfisKiralaUpgrade::YardimciSec() {
    // As in HeroSec, yardimcisi is not the stored helper before the start-up has read it.
    if (!alinmis) return;
    if (yardimcisi != 0) {
        if (_YardimciCikartButon)
            _YardimciCikartButon->setActive(!_YardimciCikartButon->activeSelf());
    } else {
        show(_YardimciSecSayfasi.get(), true);
        show(_Background.get(), true);
        BackgroundAktif::Aktif = true;
    }
    OfisStatics::SonTiklananOfis = sirasi;
    PlayClip("Click");
}

void OfisKiralaUpgrade::HeroyuAyarla() {
    Herosu = engine().save().getInt(key("OfiseKayitliHeroNum"));
    if (Herosu == 0) return;
    KafaBul();
    show(_ParaEfekti, true);
}

void OfisKiralaUpgrade::KafaBul() {
    // The old head goes first, so repeated calls leave one head and not a stack of them.
    if (_Herohead) engine().destroy(_Herohead);
    _Herohead = nullptr;
    if (_Hero) {
        if (GameObject* head =
                engine().instantiate("Herolar/karakter" + std::to_string(Herosu), _Hero)) {
            head->rect().localScale = {1, 1};
            head->rect().anchoredPosition = {0, 0};
            head->setAsFirstSibling();
            // The name is the same for every hero, whatever Herosu is, so a lookup by this name
            // works for all of them.
            head->setName("karakter1003");
            _Herohead = head;
        }
    }
    startRoutine(AnimAtamasi());
    TextCek();
}

// Brings the card in line with the helper in the store: cycle, discount, head and effect text.
// Cycle and price are refreshed even when there is no helper.
void OfisKiralaUpgrade::YardimciAyarla() {
    SaveStore& s = engine().save();
    const float T = s.getFloat(key("OfisEnsnMaxKac"));
    const int f = s.getInt(key("OfisYardimcimFasterCollect"));
    FinalKazancTimer = T + T * f / -100.0f;
    if (_cashaktifSlider) _cashaktifSlider->setMaxValue(FinalKazancTimer);
    yardimcisi = s.getInt(key("OfiseKayitliYardimciNum"));
    // Has to be read before UpgradeCashController, which takes the discount from this field and
    // not from the store.
    OfisYardimcimDiscountYuzdesi = s.getInt(key("OfisYardimcimUpgDiscount"));
    UpgradeCashController();
    if (yardimcisi == 0) return;
    if (_Yardimcihead) engine().destroy(_Yardimcihead);
    _Yardimcihead = nullptr;
    if (_YardimciKafasi) {
        const int head = s.getInt(key("YardimciOfisiKafaNum"));
        if (GameObject* o =
                engine().instantiate("heads/yardimci/" + std::to_string(head), _YardimciKafasi)) {
            o->rect().localScale = {0.8f, 0.8f};
            o->rect().anchoredPosition = {0, 0};
            o->setAsFirstSibling();
            _Yardimcihead = o;
        }
    }
    TextCek();
    // False while the start-up first restores the card, so the effect text appears for a helper
    // set afterwards and not at each launch.
    if (!baslangicatla) return;
    auto line = [](Text* t, const std::string& msg) {
        if (!t) return;
        t->text = msg;
        // The text sits in a parent that is switched on with it; YardimciyiCikart switches the
        // same parent off.
        if (GameObject* p = t->gameObject().parent()) p->setActive(true);
    };
    // Type 1 announces a faster cycle, 2 cheaper upgrades and 3 higher earnings.
    switch (s.getInt(key("OfiseKayitliYardimciTuru"))) {
        case 1:
            line(_helperTextSpeedEffect, say(engine(), "office.SpeedUp", {std::to_string(f)}));
            break;
        case 2:
            line(_helperTextDiscountEffect,
                 say(engine(), "office.Discount", {std::to_string(OfisYardimcimDiscountYuzdesi)}));
            break;
        case 3:
            line(_helperTextEarningEffect,
                 say(engine(), "office.EarningsUp",
                     {std::to_string(s.getInt(key("OfisYardimcimEarnings")))}));
            break;
        default:
            break;
    }
}

void OfisKiralaUpgrade::HeroyuCikart() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    // Kept aside because Herosu is cleared below while the hero's own keys still need the number.
    const int h = Herosu;
    const std::string hs = std::to_string(h);
    s.setInt("HeroKullanilmiyor" + hs, 0);
    // Both sides of the assignment are cleared in one action, so a save cannot show the hero as
    // free while the office still holds it.
    s.setInt(key("OfiseKayitliHeroNum"), 0);
    s.setInt("HeroOfisi" + hs, 0);
    if (h != 7000) HeroOfisSystem::refreshEntry(engine(), h);
    Herosu = 0;
    show(_HeroCikartButon, false);
    // Works without the hero's bonus only because the office's hero key was set to 0 above.
    TextCek();
    if (_AtanacakBolge) {
        _AtanacakBolge->setController(nullptr);
        _AtanacakBolge->setBool("Yorulma", false);
    }
    show(tiredSign, false);
    if (_Herohead) engine().destroy(_Herohead);
    _Herohead = nullptr;
    show(_ParaEfekti, false);
    PlayClip("Click");
}

void OfisKiralaUpgrade::YardimciyiCikart() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const std::string ys = std::to_string(yardimcisi);
    s.setInt("YardimciKullaniliyor" + ys, 0);
    s.setInt(key("OfiseKayitliYardimciNum"), 0);
    s.setInt("YardimciOfisi" + ys, 0);
    // TextCek and the cycle read these keys directly, so without this the bonuses would outlast
    // the helper.
    for (const char* k : {"YardimciOfisiKafaNum", "OfisYardimcimEarnings",
                          "OfisYardimcimFasterCollect", "OfisYardimcimUpgDiscount"})
        s.setInt(key(k), 0);
    OfisYardimcimDiscountYuzdesi = 0;
    yardimcisi = 0;
    // After the discount field is cleared, so the upgrade is priced in full again.
    UpgradeCashController();
    // Without a helper the stored base cycle applies as it is.
    FinalKazancTimer = s.getFloat(key("OfisEnsnMaxKac"));
    if (_cashaktifSlider) _cashaktifSlider->setMaxValue(FinalKazancTimer);
    show(_YardimciCikartButon, false);
    TextCek();
    if (_Yardimcihead) engine().destroy(_Yardimcihead);
    _Yardimcihead = nullptr;
    // The effect line belonged to the helper that left.
    for (Text* t : {_helperTextSpeedEffect, _helperTextEarningEffect, _helperTextDiscountEffect})
        if (t && t->gameObject().parent()) t->gameObject().parent()->setActive(false);
    PlayClip("Click");
}

}  // namespace qm
