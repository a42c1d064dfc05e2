#include "tools/EconomyBot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include "heroes/HeroRent.h"
#include "heroes/HeroRentEpic.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "lab/ClickeritemShop.h"
#include "lab/SatinAlinanPaketler.h"
#include "lab/idleEarner.h"
#include "lab/idleitemShop.h"
#include "offices/KilitliOfis.h"
#include "offices/OfisBank.h"
#include "offices/OfisKiralaUpgrade.h"
#include "offices/OfisStatics.h"
#include "offices/YardimciCagir.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "rewards/ChestShop.h"
#include "rewards/Gorevler.h"
#include "rewards/PearlShop.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpStore.h"
#include "rewards/PowerUpTimers.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"
#include "ui/GuidePointer.h"
#include "ui/StartGuide.h"

namespace qm {

namespace {

// Start of every bot game: a Monday morning, so day boundaries fall at midnight UTC.
constexpr const char* kStart = "2026-01-05T08:00:00Z";
// Session starts in hours after the day's first session (morning, lunch, evening, night).
constexpr double kSessionOffsetsHours[] = {0, 4.5, 9.5, 13.5, 2, 7, 11.5, 15};
constexpr double kRoundEvery = 10;     // seconds of play between looks at the shops
constexpr double kSampleEvery = 60;    // timeline resolution in active seconds
constexpr double kStallSeconds = 300;  // nothing to do for this long is a stall
constexpr double kRewardsEvery = 120;  // missions, chests and boosts are checked this often

// What one walk of the tree found: the components the bot reads and the buttons of the
// screens that live as long as the scene. Walking 5,000 objects is the bot's main cost, so
// it is done once a round, and again whenever the tree may have lost objects.
bool persistentAction(const std::string& a) {
    static const char* prefixes[] = {
        "BottomButtons.", "OfisBank.",          "GiftBox.",
        "LeftAreaStas.",  "PowerUpStore.",      "ChestShop.",
        "Gorevler.",      "PearlShopUi.",       "PearlShop.",
        "KilitliOfis.",   "OfisKiralaUpgrade.", "HeroRent.",
        "HeroRentEpic.",  "GameManager.",       "KahramanYaratmaEkrani."};
    for (const char* p : prefixes)
        if (a.rfind(p, 0) == 0) return true;
    return false;
}

struct Scan {
    const Engine* engine = nullptr;
    long stamp = -1;
    // With a reference to its object, so a component whose object went away is skipped.
    std::vector<std::pair<Component*, GameObject::Ref>> all;
    std::map<std::string, std::vector<GameObject::Ref>> byAction;
};
Scan g_scan;
long g_stamp = 0;  // bumped whenever the tree may have changed shape

template <class... T>
bool oneOf(Component* c) {
    return (... || (dynamic_cast<T*>(c) != nullptr));
}

const Scan& scan(Engine& e) {
    if (g_scan.engine == &e && g_scan.stamp == g_stamp) return g_scan;
    g_scan = Scan{};
    g_scan.engine = &e;
    g_scan.stamp = g_stamp;
    e.forEach([&](GameObject& o) {
        if (o.pendingDestroy()) return;
        for (auto& c : o.components()) {
            if (auto* b = dynamic_cast<Button*>(c.get())) {
                for (auto& l : b->listeners())
                    if (persistentAction(l.action)) g_scan.byAction[l.action].push_back(o.ref());
                continue;
            }
            if (oneOf<idleitemShop, ClickeritemShop, OfisKiralaUpgrade, HeroRent, HeroRentEpic,
                      KilitliOfis, PearlShop, PowerUpStore, StartGuide, ChestShop,
                      SatinAlinanPaketler>(c.get()))
                g_scan.all.push_back({c.get(), o.ref()});
        }
    });
    return g_scan;
}

template <class T>
std::vector<T*> components(Engine& e) {
    std::vector<T*> out;
    for (auto& [c, ref] : scan(e).all) {
        GameObject* o = ref.get();
        if (!o || o->pendingDestroy()) continue;
        // The component itself may have been removed from a live object.
        bool present = false;
        for (auto& own : o->components()) present = present || own.get() == c;
        if (!present) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

bool bound(GameObject& o, const std::string& action) {
    auto* b = o.getComponent<Button>();
    if (!b) return false;
    for (auto& l : b->listeners())
        if (l.action == action) return true;
    return false;
}

// Visible buttons bound to an action, in tree order (a fresh walk: for cards a screen has
// just made).
std::vector<GameObject*> buttons(Engine& e, const std::string& action) {
    std::vector<GameObject*> out;
    e.forEach([&](GameObject& o) {
        if (!o.pendingDestroy() && o.activeInHierarchy() && bound(o, action)) out.push_back(&o);
    });
    return out;
}

// The first visible button bound to an action, from the round's walk.
GameObject* cached(Engine& e, const std::string& action) {
    auto it = scan(e).byAction.find(action);
    if (it == scan(e).byAction.end()) return nullptr;
    for (const GameObject::Ref& r : it->second)
        if (GameObject* o = r.get(); o && o->activeInHierarchy() && !o->pendingDestroy()) return o;
    return nullptr;
}

// The first button in a subtree bound to an action.
GameObject* boundIn(GameObject& root, const std::string& action) {
    if (bound(root, action)) return &root;
    for (auto& ch : root.children())
        if (GameObject* g = boundIn(*ch, action)) return g;
    return nullptr;
}

bool usable(GameObject* o) {
    if (!o || !o->activeInHierarchy() || o->pendingDestroy()) return false;
    auto* b = o->getComponent<Button>();
    return b && b->interactable && UiInput::usable(*o);
}

// The number in a shown gain such as "+12" or "+1.5 K" (what the player reads).
double shownNumber(const Text* t) {
    if (!t) return 0;
    std::string s;
    for (char c : t->text)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') s += c;
    double v = std::atof(s.c_str());
    static const std::pair<const char*, double> scales[] = {
        {" K", 1e3}, {" M", 1e6}, {" B", 1e9}, {" T", 1e12}};
    for (auto& [suffix, f] : scales)
        if (t->text.find(suffix) != std::string::npos) v *= f;
    return v;
}

// The lock in sight: an opened lock's object goes away and shows the next one, the locks
// after it stay hidden.
KilitliOfis* nextLock(Engine& e) {
    for (auto* k : components<KilitliOfis>(e))
        if (!k->satinalinmis && k->gameObject().activeSelf()) return k;
    return nullptr;
}

}  // namespace

struct EconomyBot::Candidate {
    std::string what;
    GameObject* button = nullptr;
    std::string screen;  // bottom-bar action that shows it
    double price = 0;
    double gain = 0;        // cash per second of active play
    int office = 0;         // for an office upgrade: whose gain to learn
    double stepPrice = -1;  // the next press's price when the value spans several presses
    bool card = false;      // a blueprint card, bought once
    double payback() const { return gain > 0 ? price / gain : 1e300; }
    double now() const { return stepPrice >= 0 ? stepPrice : price; }
};

EconomyBot::EconomyBot(BotOptions o) : o_(std::move(o)) {}
EconomyBot::~EconomyBot() {
    closeSession();
}

double EconomyBot::wall() const {
    if (!host_) return 0;
    return std::chrono::duration<double>(host_->engine().clock().utcNow() - start_).count();
}

void EconomyBot::frame() {
    host_->frame(1.0f / static_cast<float>(o_.fps));
    ++result_.frames;
}

void EconomyBot::run(double seconds) {
    long n = std::lround(seconds * o_.fps);
    for (long i = 0; i < n; ++i) frame();
}

// A tap as the runner's `tap` does it: pressed in one frame, released in the next.
bool EconomyBot::press(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    GameObject* control = UiInput::controlOf(o);
    if (!control) control = o;
    if (!UiInput::press(*control)) return false;
    frame();
    UiInput::release(*control, true);
    frame();
    return true;
}

bool EconomyBot::pressAction(const std::string& action) {
    GameObject* o = cached(host_->engine(), action);
    return usable(o) && press(o);
}

// For buttons of panels made on the way (pickers, chests, videos): a fresh look.
bool EconomyBot::pressNew(const std::string& action) {
    GameObject* o = runner_->resolve("@" + action);
    return usable(o) && press(o);
}

void EconomyBot::rescan() {
    ++g_stamp;
}

bool EconomyBot::openScreen(const std::string& bottomAction) {
    bool ok = pressAction("BottomButtons." + bottomAction);
    run(0.3);
    return ok;
}

void EconomyBot::backToLab() {
    pressAction("BottomButtons.Sahne");
    run(0.2);
}

bool EconomyBot::openSession(SysTime at, std::string* error) {
    GameOptions g;
    g.dataDir = o_.dataDir;
    g.contentDir = o_.contentDir;
    g.clock = at;
    g.seed = o_.seed * 1000003u + static_cast<uint64_t>(session_);
    if (o_.branchSeed != 0 && result_.resetDecisionWall >= 0)
        g.seed ^= o_.branchSeed * 0x9E3779B97F4A7C15ull;
    g.lang = "en";
    g.net = true;  // reachable: the pearl reset asks for a connection; no server is set
    g.sets = {"quitUploadWaitSeconds=0"};
    rescan();
    host_ = GameHost::create(g, error);
    if (!host_) return false;
    static std::ostringstream sink;
    runner_ = std::make_unique<Runner>(*host_, sink, o_.fps);
    return reachLab();
}

void EconomyBot::closeSession() {
    if (!host_) return;
    host_->quit();
    runner_.reset();
    host_.reset();
}

// From the start screen to the lab: the boot, the story and the name on a new game, the
// offline earnings panel on a return.
bool EconomyBot::reachLab() {
    Engine& e = host_->engine();
    for (int i = 0; i < 120 * o_.fps; ++i) {
        if (i % (o_.fps / 2) != 0) {
            frame();
            continue;
        }
        rescan();
        if (e.activeScene() == "Story") {
            pressNew("StoryScene.Goahead");
        } else if (e.activeScene() == "Sahne") {
            GameObject* field = e.findPath("SetNameCanvas/NamePanel/NameField", true);
            if (field && field->activeInHierarchy()) {
                runner_->runScript("type SetNameCanvas/NamePanel/NameField Bot\n");
                pressNew("NameSettingS.SetName");
            }
            // The offline panel: doubled by a video when one is offered.
            if (usable(runner_->resolve("@OfflineinvestEarnings.Collectit2x"))) {
                pressNew("OfflineinvestEarnings.Collectit2x");
                run(1);
                if (runner_->resolve("@LocalAdClient.Close")) {
                    run(16);
                    pressNew("LocalAdClient.Close");
                    run(1);
                }
            }
            if (usable(runner_->resolve("@OfflineinvestEarnings.Collectit")))
                pressNew("OfflineinvestEarnings.Collectit");
            if (i > 8 * o_.fps && (!field || !field->activeInHierarchy())) return true;
        }
        frame();
    }
    return e.activeScene() == "Sahne";
}

void EconomyBot::note(const std::string& what, const std::string& detail, bool fresh) {
    result_.events.push_back({wall(), active_, what, detail, fresh});
    if (o_.verbose)
        std::fprintf(stderr, "[%7.0f s active, day %d] %s %s\n", active_, day_, what.c_str(),
                     detail.c_str());
}

// Counts only grow between resets (a new session's components read their values a moment
// after the start), and each "first" is noted once per game.
void EconomyBot::watchMilestones() {
    using G = GameManager;
    Engine& e = host_->engine();
    auto seen = [&](int now, int& last, const char* first, const char* next, const char* unit,
                    bool fresh) {
        if (now <= last) return;
        for (int k = last + 1; k <= now; ++k) {
            const bool isFirst = firsts_.insert(first).second;
            note(isFirst ? first : next, std::string(unit) + " " + std::to_string(k), fresh);
        }
        last = now;
    };
    int tapRows = 0, idleRows = 0, locks = 0, epics = 0, tiers = 0;
    for (auto* c : components<ClickeritemShop>(e)) tapRows += c->satinalindi ? 1 : 0;
    for (auto* c : components<idleitemShop>(e)) idleRows += c->satinalindi ? 1 : 0;
    // Locks opened: those before the one in sight (all of them once none is left).
    for (auto* k : components<KilitliOfis>(e)) maxLock_ = std::max(maxLock_, k->KilitNum);
    if (KilitliOfis* k = nextLock(e))
        locks = k->KilitNum - 1;
    else if (GameManager::AcilanToplamOfis > 5)
        locks = maxLock_;
    for (auto* h : components<HeroRentEpic>(e)) epics += h->yaratildimi ? 1 : 0;
    // Every hundred upgrades an office moves up a tier: a new look and a shorter cycle.
    for (auto* o : components<OfisKiralaUpgrade>(e))
        if (o->alinmis) tiers += std::max(0, o->tipnumarasi - 1);
    seen(tapRows, seenTapRows_, "first tap item", "tap row", "row", true);
    seen(idleRows, seenIdleRows_, "first lab item", "lab row", "row", true);
    seen(G::YaratilanToplamKahraman, seenHeroes_, "first hero", "hero", "hero", true);
    seen(G::AcilanToplamOfis, seenOffices_, "first office", "office", "office", true);
    seen(locks, seenLocks_, "first lock", "lock", "lock", true);
    seen(epics, seenEpics_, "first epic hero", "epic hero", "epic", true);
    seen(e.save().getInt("KayitliYardimci"), seenHelpers_, "first helper", "helper", "helper",
         true);
    seen(tiers, seenTiers_, "first office tier", "office tier", "tier", true);
    // A bought blueprint card shows its decoration in the lab (or a minion at work).
    int cards = 0;
    for (auto* p : components<SatinAlinanPaketler>(e))
        cards +=
            e.save().getInt("AlinanEsyaNo" + std::to_string(p->gameObject().siblingIndex())) == 1;
    seen(cards, seenCards_, "first blueprint", "blueprint", "card", true);
    if (G::_Level > seenLevel_) {
        if (G::_Level / 10 > seenLevel_ / 10)
            note("level", "level " + std::to_string(G::_Level), false);
        seenLevel_ = G::_Level;
    }
    if (!components<StartGuide>(e).empty()) guideSeen_ = true;
    if (guideSeen_ && result_.guideDoneActive < 0 && Player::GuideDone == 1) {
        result_.guideDoneActive = active_;
        note("guide done", "", false);
    }
}

// The offices' earnings per second, and (in bonus) the part their heroes and helpers add:
// the card's amount per cycle split by the shares the office card adds up (the hero's
// percentage of the office's own earnings, the helper's of the result; boosts and the
// crafted-goods bonus scale every part alike).
double EconomyBot::officeIncome(double* bonus) const {
    double base = 0, extra = 0;
    SaveStore& s = host_->engine().save();
    const double p = OfisStatics::OfisShopKazancYuzdesi;
    for (auto* o : components<OfisKiralaUpgrade>(host_->engine())) {
        if (!o->alinmis || !(o->FinalKazancTimer > 0) || !(o->CashOfisText > 0)) continue;
        const std::string n = std::to_string(o->sirasi);
        const double E = o->sonkazandirdigipara;
        const double G = o->CashOfisTotalGelir;  // E with the hero's percentage
        const double e = s.getInt("OfisYardimcimEarnings" + n);
        const double parts = G + G * e / 100 + G / 100 * p;
        if (!(parts > 0)) continue;
        // A speed helper shortens the cycle to (100 - f) %: that share of the rate is its own.
        const double f = std::clamp(s.getInt("OfisYardimcimFasterCollect" + n), 0, 99) / 100.0;
        const double rate = o->CashOfisText / o->FinalKazancTimer;
        const double scale = rate * (1 - f) / parts;
        extra += (G - E + G * e / 100) * scale + rate * f;
        base += (E + G / 100 * p) * scale;
    }
    if (bonus) *bonus = extra;
    return base;
}

std::vector<EconomyBot::Candidate> EconomyBot::candidates() {
    using G = GameManager;
    Engine& e = host_->engine();
    std::vector<Candidate> out;
    const double tapShare = 0.8;  // share of active play spent tapping the lab
    // Gains are counted per second of play, with what they also earn while the player is
    // away: the lab a tenth for up to six hours, the offices until the bank is full.
    const double session = o_.sessionMinutes * 60;
    const double away = std::max(0.0, 86400.0 / o_.sessionsPerDay - session);
    const double tapWeight = 1;
    const double labWeight = (session + 0.1 * std::min(away, 6 * 3600.0)) / session;
    double bonus = 0;
    const double officeRate = officeIncome(&bonus) + bonus;
    auto cover = [&](double limit) {
        return officeRate > 0 ? std::min(away, limit / officeRate) : away;
    };
    const double officeWeight = (session + cover(OfisBank::MaxCollectMoney)) / session;
    // A higher bank limit is worth the office pay it keeps while away; one step alone keeps
    // little, so the steps up to a limit that holds a whole absence are valued together.
    if (officeRate > 0 && OfisBank::UpgradeCash > 0) {
        GameObject* up = cached(e, "OfisBank.Upgrade");
        double limit = OfisBank::MaxCollectMoney, next = OfisBank::UpgradeCash, total = 0;
        for (int k = 0; k < 40 && limit < officeRate * away; ++k) {
            total += next;
            limit = next;
            next *= 4;  // what the bank panel shows after each step
        }
        const double kept = cover(limit) - cover(OfisBank::MaxCollectMoney);
        if (up && kept > 0) {
            Candidate c{"bank limit", up, "Officess", total, officeRate * kept / session, 0};
            c.stepPrice = OfisBank::UpgradeCash;
            out.push_back(c);
        }
    }
    for (auto* c : components<idleitemShop>(e)) {
        if (!c->gameObject().activeSelf()) continue;
        if (!c->satinalindi) {
            if (c->_SatinalBut && c->starterFiyat > 0)
                out.push_back({"lab item " + std::to_string(c->itemnum + 1),
                               &c->_SatinalBut->gameObject(), "idleearners", c->starterFiyat,
                               c->starterCoins * labWeight, 0});
        } else if (c->_UpgBut) {
            out.push_back({"lab upgrade", &c->_UpgBut->gameObject(), "idleearners", c->CashUpgrade,
                           shownNumber(c->_birimUpgrade) * labWeight, 0});
        }
    }
    for (auto* c : components<ClickeritemShop>(e)) {
        if (!c->gameObject().activeSelf()) continue;
        const double rate = o_.tapsPerSecond * tapShare * tapWeight;
        if (!c->satinalindi) {
            if (c->_SatinalBut && c->starterFiyat > 0)
                out.push_back({"tap item " + std::to_string(c->itemnum + 1),
                               &c->_SatinalBut->gameObject(), "clickerearners", c->starterFiyat,
                               c->starterCoins * rate, 0});
        } else if (c->_UpgBut) {
            out.push_back({"tap upgrade", &c->_UpgBut->gameObject(), "clickerearners",
                           c->CashUpgrade, shownNumber(c->_birimUpgrade) * rate, 0});
        }
    }
    for (auto* o : components<OfisKiralaUpgrade>(e)) {
        if (o->sirasi <= 0 || o->sirasi >= 32) continue;
        if (!o->alinmis) {
            if (o->_SatinalBut && o->_SatinalBut->interactable &&
                o->_SatinalBut->gameObject().activeInHierarchy() && o->SetKazancTimer > 0)
                out.push_back({"office " + std::to_string(o->sirasi), &o->_SatinalBut->gameObject(),
                               "Officess", o->satisfiyati,
                               o->ilkkazandirdigipara / o->SetKazancTimer * officeWeight,
                               o->sirasi});
            continue;
        }
        if (!(o->FinalKazancTimer > 0) || !o->_UpgBut) continue;
        const double rate = o->CashOfisText / o->FinalKazancTimer;
        double perCash = lastUpgradeGain_[o->sirasi];
        double gain = (perCash > 0 ? perCash * o->upgradeCash * 0.9 : rate * 0.1) * officeWeight;
        out.push_back({"office upgrade", &o->_UpgBut->gameObject(), "Officess", o->upgradeCash,
                       gain, o->sirasi});
    }
    // A hero pays its percentage of the office it will work in (the best one free of a hero).
    SaveStore& s = e.save();
    double freeOffice = 0;
    for (auto* o : components<OfisKiralaUpgrade>(e))
        if (o->alinmis && o->Herosu == 0 && o->FinalKazancTimer > 0)
            freeOffice = std::max(freeOffice, o->sonkazandirdigipara / o->FinalKazancTimer);
    for (auto* h : components<HeroRent>(e)) {
        GameObject* buy = boundIn(h->gameObject(), "HeroRent.SatinAlThis");
        GameObject* upg = boundIn(h->gameObject(), "HeroRent.UpgradeThis");
        if (!h->alinmis && !h->yaratildimi) {
            if (h->KarakterNo <= 0 || h->kapaliyiz || G::KahramanYaratiliyor ||
                G::SatinAlinanKarakterNo != 0 || !buy || freeOffice <= 0)
                continue;
            const double pct = HeroRent::activeEarnings(h->KarakterNo, h->upgradekac);
            out.push_back({"hero " + std::to_string(h->KarakterNo), buy, "RentHero", h->fiyat,
                           freeOffice * pct / 100 * officeWeight, 0});
        } else if (h->yaratildimi && upg) {
            const int office = s.getInt("HeroOfisi" + std::to_string(h->KarakterNo));
            double officeRate = 0;
            for (auto* o : components<OfisKiralaUpgrade>(e))
                if (o->sirasi == office && o->FinalKazancTimer > 0)
                    officeRate = o->sonkazandirdigipara / o->FinalKazancTimer;
            const double d = HeroRent::activeEarnings(h->KarakterNo, h->upgradekac + 1) -
                             HeroRent::activeEarnings(h->KarakterNo, h->upgradekac);
            // Counted like the office's own upgrades: with what it earns while away.
            if (officeRate > 0)
                out.push_back({"hero upgrade", upg, "RentHero", h->upgradeCashKac,
                               officeRate * d / 100 * officeWeight, 0});
        }
    }
    // A blueprint card adds its percentage for good: of the lab's income, of a tap's pay, or
    // of every office's own sum (each office's rate grows by its share of the new part).
    for (auto* p : components<SatinAlinanPaketler>(e)) {
        if (p->minionSayiBool || !(p->Fiyat > 0)) continue;
        const int k = p->gameObject().siblingIndex();
        if (s.getInt("AlinanEsyaNo" + std::to_string(k)) == 1) continue;
        GameObject* buy = p->gameObject().findChild("BuyButton");
        if (!buy) continue;
        Candidate c{"blueprint " + std::to_string(k), buy, "BuyBluePrintPage", p->Fiyat, 0, 0};
        if (p->idlecashBool) c.gain += G::_SecondlyCash * p->idleCashYuzdeDeger / 100 * labWeight;
        if (p->clickcashBool)
            c.gain += G::ClickerEarnings * p->clickCashYuzdeDeger / 100 * o_.tapsPerSecond *
                      tapShare * tapWeight;
        if (p->ofisCashBool) {
            const double pct = OfisStatics::OfisShopKazancYuzdesi;
            for (auto* o : components<OfisKiralaUpgrade>(e)) {
                if (!o->alinmis || !(o->FinalKazancTimer > 0) || !(o->CashOfisText > 0)) continue;
                const double G2 = o->CashOfisTotalGelir;
                const double h =
                    s.getInt("OfisYardimcimEarnings" + std::to_string(o->sirasi)) / 100.0;
                const double parts = G2 + G2 * h + G2 / 100 * pct;
                if (parts > 0)
                    c.gain += o->CashOfisText / o->FinalKazancTimer * (G2 / 100) *
                              p->ofisCashYuzdeDeger / parts * officeWeight;
            }
        }
        c.card = true;
        out.push_back(c);
    }
    return out;
}

bool EconomyBot::buyBest() {
    using G = GameManager;
    auto list = candidates();
    if (list.empty()) return false;
    std::sort(list.begin(), list.end(),
              [](const Candidate& a, const Candidate& b) { return a.payback() < b.payback(); });
    const double income =
        std::max(1.0, result_.samples.empty() ? 1.0 : result_.samples.back().total());
    // The best value is bought when affordable; while saving for it, a cheaper buy is made
    // only if its payback is close and the saving would take long.
    if (std::getenv("QM_BOT_DEBUG")) {
        std::fprintf(stderr, "-- %.0f s, cash %.0f\n", active_, G::_Para);
        for (const Candidate& c : list)
            std::fprintf(stderr, "   %-16s price %.4g gain %.4g payback %.4g\n", c.what.c_str(),
                         c.price, c.gain, c.payback());
    }
    const Candidate& best = list.front();
    const Candidate* pick = nullptr;
    // A new blueprint card is taken as soon as it costs at most ten minutes of the income:
    // a new decoration for little, whatever its bonus is worth.
    for (const Candidate& c : list)
        if (!pick && c.card && c.now() <= G::_Para && c.now() <= income * 600) pick = &c;
    if (!pick && best.now() <= G::_Para && best.gain > 0) {
        pick = &best;
    } else if (!pick) {
        const double wait = (best.now() - G::_Para) / income;
        for (const Candidate& c : list) {
            if (c.now() > G::_Para) continue;
            if (wait > 120 && c.payback() < best.payback() * 3) {
                pick = &c;
                break;
            }
        }
        // Small change: what costs next to nothing is bought as long as it pays at all.
        for (const Candidate& c : list) {
            if (pick) break;
            if (c.now() <= G::_Para * 0.01 && c.payback() < best.payback() * 20) pick = &c;
        }
    }
    if (!pick) return false;
    openScreen(pick->screen);
    if (!usable(pick->button)) return false;
    double before = 0;
    OfisKiralaUpgrade* office = nullptr;
    if (pick->what == "office upgrade") {
        for (auto* o : components<OfisKiralaUpgrade>(host_->engine()))
            if (o->sirasi == pick->office) office = o;
        if (office && office->FinalKazancTimer > 0)
            before = office->sonkazandirdigipara / office->FinalKazancTimer;
    }
    const double price = pick->price;
    const std::string what = pick->what;
    const int officeNo = pick->office;
    if (!press(pick->button)) return false;
    run(0.3);
    if (office && price > 0 && office->FinalKazancTimer > 0) {
        double after = office->sonkazandirdigipara / office->FinalKazancTimer;
        if (after > before) lastUpgradeGain_[officeNo] = (after - before) / price;
    }
    if (what.rfind("hero ", 0) == 0 && what != "hero upgrade") note("hero bought", what, false);
    return true;
}

// Empty hero and helper slots of bought offices are filled with what is free, hiring a
// helper when its price is a small part of the cash.
void EconomyBot::staffOffices() {
    using G = GameManager;
    Engine& e = host_->engine();
    for (auto* o : components<OfisKiralaUpgrade>(e)) {
        if (!o->alinmis) continue;
        GameObject* heroSlot = boundIn(o->gameObject(), "OfisKiralaUpgrade.HeroSec");
        GameObject* helperSlot = boundIn(o->gameObject(), "OfisKiralaUpgrade.YardimciSec");
        if (o->Herosu == 0 && usable(heroSlot)) {
            int created = 0, placed = 0;
            for (auto* o2 : components<OfisKiralaUpgrade>(e)) placed += o2->Herosu != 0;
            created = G::YaratilanToplamKahraman;
            if (created > placed) {
                press(heroSlot);
                run(0.5);
                for (GameObject* b : buttons(e, "HeroSelectUi.Choose"))
                    if (usable(b)) {
                        press(b);
                        break;
                    }
                run(0.3);
                pressNew("HeroSelectContent.Close");
                run(0.3);
            }
        }
        if (o->yardimcisi == 0 && usable(helperSlot)) {
            press(helperSlot);
            run(0.5);
            bool chosen = false;
            for (GameObject* b : buttons(e, "YardimciSelectUi.Choose"))
                if (usable(b)) {
                    chosen = press(b);
                    break;
                }
            if (!chosen && YardimciCagir::yardimcifiyati <= G::_Para * 0.5) {
                run(1);
                if (pressNew("YardimciCagir.YeniYardimciGonder")) {
                    run(0.5);
                    for (GameObject* b : buttons(e, "YardimciSelectUi.Choose"))
                        if (usable(b)) {
                            press(b);
                            break;
                        }
                }
            }
            run(0.3);
            pressNew("YardimciCagir.Close");
            run(0.3);
        }
    }
}

void EconomyBot::officeRound() {
    if (GameManager::AcilanToplamOfis == 0 && GameManager::_Para < 1000) return;
    openScreen("Officess");
    pressAction("OfisBank.CollectCashToplu");
    run(0.2);
    staffOffices();
}

void EconomyBot::collectRewards() {
    Engine& e = host_->engine();
    // The daily gift.
    GameObject* ready = e.findPath("SahneCanvas/Lab/Body/GiftBox/Ready", true);
    if (ready && ready->activeInHierarchy() && pressAction("GiftBox.GrabDailyReward")) {
        run(0.3);
        // The bar fills by three a tap and follows at its own pace.
        GameObject* lama = runner_->resolve("@RewardUiController.lamaclicker");
        for (int i = 0; i < 40 && usable(lama); ++i) press(lama);
        run(11);
        GameObject* close = e.findPath("GiftPanel/Close", true);
        if (close && close->activeInHierarchy()) press(close);
        note("daily gift", "", false);
    }
    // Chests on the lab's left edge.
    for (int i = 0; i < 10; ++i) {
        bool opened = false;
        const int g0 = Player::yesilOz, b0 = Player::maviOz, p0 = Player::morOz;
        const int c0 = GameManager::_Crystal;
        if (pressAction("LeftAreaStas.OpenBasic")) {
            run(0.3);
            pressNew("BasicChestOpening.OpenChest");
            opened = true;
        } else if (pressAction("LeftAreaStas.OpenLegend")) {
            run(0.3);
            pressNew("LegendChestOpening.OpenChest");
            opened = true;
        }
        if (!opened) break;
        run(3.5);
        GameObject* close = e.findPath("ChestUi/Close", true);
        if (close && close->activeInHierarchy()) press(close);
        run(0.3);
        // What it gave, as the chest showed it.
        std::string got;
        auto add = [&](const char* what, int d) {
            if (d > 0)
                got += (got.empty() ? "" : " ") + std::string(what) + " +" + std::to_string(d);
        };
        add("green", Player::yesilOz - g0);
        add("blue", Player::maviOz - b0);
        add("purple", Player::morOz - p0);
        add("crystals", GameManager::_Crystal - c0);
        note("chest", got.empty() ? "cash" : got, false);
    }
    // Missions.
    openScreen("Gorevler");
    run(0.3);
    for (GameObject* b : buttons(e, "Gorevler.GorevlerBasla"))
        if (usable(b)) press(b);
    backToLab();
}

// A rewarded video when one is offered: whatever it gives is worth 15 seconds.
void EconomyBot::useBoosts() {
    using G = GameManager;
    Engine& e = host_->engine();
    if (usable(runner_->resolve("@VideoRewardManager.OdulButonClick"))) {
        pressNew("VideoRewardManager.OdulButonClick");
        run(0.3);
        if (pressNew("VideoRewardManager.RewardShow")) {
            run(17);
            pressNew("LocalAdClient.Close");
            run(1);
            note("video", "", false);
        }
    }
    // Crystals buy the diamonds the next closed lock asks for (basic chests give green, the
    // legend chest blue and purple), and from the second day a blue one for the pearl reset;
    // what is left buys doublers.
    bool legend = wall() >= 86400 && Player::maviOz < bluesWanted();
    bool basic = false;
    // Only the next closed lock is in sight; a blue one also keeps the reset's diamond.
    if (KilitliOfis* k = nextLock(e)) {
        const int have = k->yesilgem  ? Player::yesilOz
                         : k->mavigem ? Player::maviOz - 1
                                      : Player::morOz;
        if (have < k->Fiyat) (k->yesilgem ? basic : legend) = true;
    }
    // The next lock's green comes before the reset's blue: a lock shows three offices.
    if (basic) legend = false;
    if (legend || basic) {
        auto shops = components<ChestShop>(e);
        if (shops.empty()) return;
        const int price = legend ? shops[0]->fiyatLegend : shops[0]->fiyatNormal;
        if (G::_Crystal >= price + 10) {
            openScreen("ShopOpen");
            if (pressAction(legend ? "ChestShop.BuyLegend" : "ChestShop.BuyNormal"))
                note(legend ? "legend chest bought" : "basic chest bought", "", false);
            backToLab();
        }
        if (G::_Crystal < price + 20) return;
    }
    if (PowerUpTimers::doubleofficeusing || PowerUpTimers::doubleclickerusing ||
        PowerUpTimers::doubleidleusing)
        return;
    double bonus = 0;
    const double office = officeIncome(&bonus) + bonus;
    const BotSample* last = result_.samples.empty() ? nullptr : &result_.samples.back();
    const double taps = last ? last->tapPerSec : 0;
    const double lab = last ? last->labPerSec : 0;
    int which = office >= std::max(taps, lab) ? 2 : (taps >= lab ? 3 : 1);
    auto stores = components<PowerUpStore>(e);
    if (G::_Crystal >= 10) {
        openScreen("pusitems");
        auto buy = buttons(e, "PowerUpStore.SatinAl");
        auto use = buttons(e, "PowerUpStore.UsePower");
        if (static_cast<int>(buy.size()) >= which && static_cast<int>(use.size()) >= which) {
            if (!usable(use[which - 1])) press(buy[which - 1]);
            if (press(use[which - 1])) note("power-up", std::to_string(which), false);
        }
        backToLab();
    }
}

// Diamonds open locks first (a lock shows three offices); a blue one stays for the reset.
void EconomyBot::spendDiamonds() {
    Engine& e = host_->engine();
    KilitliOfis* k = nextLock(e);
    if (!k || !k->openButton) return;
    int have = k->yesilgem ? Player::yesilOz : k->mavigem ? Player::maviOz : Player::morOz;
    if (k->mavigem) --have;
    if (have < k->Fiyat) return;
    openScreen("Officess");
    if (usable(&k->openButton->gameObject())) press(&k->openButton->gameObject());
    run(1);
}

// The pearl reset when it gives a real bonus: pearls enough for an upgrade of the idle or
// tap card, and at least a day of play behind it.
void EconomyBot::maybeReset() {
    // After the first reset one a day at most, and never with the blue diamonds a closed blue
    // lock is waiting for (offices first).
    if (wall() < 86400) return;
    if (resets_ > 0 && (wall() - lastResetWall_ < 86400 || Player::maviOz < bluesWanted())) return;
    if (Player::maviOz < 1) return;
    openScreen("PearlShop");
    run(0.3);
    const int64_t gain = PearlShopUi::alinacakPearl;
    int64_t cheapest = 0;
    for (auto* p : components<PearlShop>(host_->engine()))
        if (p->idleearnings || p->clickearnings)
            cheapest = cheapest == 0 ? p->pearl : std::min<int64_t>(cheapest, p->pearl);
    if (gain < std::max<int64_t>(cheapest, 1) || gain + GameManager::_Pearl < cheapest) {
        backToLab();
        return;
    }
    if (result_.resetDecisionWall < 0) {
        result_.resetDecisionWall = wall();
        note("reset decided", std::to_string(gain) + " pearls", false);
    }
    // Without resets the player still looks at the screen, so both runs stay alike until here.
    if (!o_.pearlReset || !pressAction("PearlShopUi.ResetArea")) {
        backToLab();
        return;
    }
    run(0.3);
    if (!pressAction("PearlShopUi.AmSure")) {
        pressAction("PearlShopUi.Cancel");
        backToLab();
        return;
    }
    sample();
    ++resets_;
    lastResetWall_ = wall();
    note(resets_ == 1 ? "first pearl reset" : "pearl reset", std::to_string(gain) + " pearls",
         false);
    // The reset trades reputation for pearls; offices, heroes and items stay, so the
    // milestone counts carry on.
    std::fill(std::begin(lastUpgradeGain_), std::end(lastUpgradeGain_), 0.0);
    // The reset loads the start scene again; the boot reloads everything.
    Engine& e = host_->engine();
    for (int i = 0; i < 60 * o_.fps && e.activeScene() != "Sahne"; ++i) frame();
    run(8);
    rescan();
    spendPearls();
}

void EconomyBot::spendPearls() {
    openScreen("PearlShop");
    run(0.3);
    // The idle and tap cards, whichever income is larger, as long as pearls last.
    for (int i = 0; i < 50; ++i) {
        bool bought = false;
        for (auto* p : components<PearlShop>(host_->engine()))
            if ((p->idleearnings || p->clickearnings) && p->gameObject().activeInHierarchy()) {
                for (GameObject* b : buttons(host_->engine(), "PearlShop.Upgrade"))
                    if (b->parent() == &p->gameObject() && usable(b) && press(b)) bought = true;
            }
        if (!bought) break;
    }
    backToLab();
}

// Blue diamonds the bot wants to hold: one for a pearl reset and the price of the first
// closed blue lock.
int EconomyBot::bluesWanted() {
    int want = 1;
    if (KilitliOfis* k = nextLock(host_->engine()))
        if (k->mavigem) want += k->Fiyat;
    return want;
}

// Diamonds of a colour kept back: the price of the next closed lock if it asks for that colour,
// and one blue for the pearl reset.
int EconomyBot::reservedDiamonds(bool green, bool blue) {
    int keep = blue ? 1 : 0;
    if (KilitliOfis* k = nextLock(host_->engine()))
        if (k->yesilgem == green && k->mavigem == blue) keep += k->Fiyat;
    return keep;
}

// Epic heroes with the diamonds no lock in sight is waiting for, when the epic would not be
// the weakest hero at work: its percentage after the purchase and the upgrades the rest of
// those diamonds buy, against the weakest placed hero and the next cash hero on offer. It
// needs a free office to work in and the lab free to create it. Diamonds beyond a created
// epic's colour reserve upgrade it, half the surplus at a time.
void EconomyBot::buyEpics() {
    using G = GameManager;
    Engine& e = host_->engine();
    auto epics = components<HeroRentEpic>(e);
    if (epics.empty()) return;
    SaveStore& s = e.save();
    auto balance = [](const HeroRentEpic* h) {
        return h->Yesiloz ? Player::yesilOz : h->Mavioz ? Player::maviOz : Player::morOz;
    };
    auto surplus = [&](const HeroRentEpic* h) {
        return balance(h) - reservedDiamonds(h->Yesiloz, h->Mavioz);
    };
    bool freeOffice = false;
    double weakest = 1e300;
    for (auto* o : components<OfisKiralaUpgrade>(e)) {
        if (!o->alinmis) continue;
        if (o->Herosu == 0) {
            freeOffice = true;
        } else {
            weakest =
                std::min(weakest, loadDouble(s, "AktifKazanciHeroNum" + std::to_string(o->Herosu)));
        }
    }
    for (auto* h : components<HeroRent>(e))
        if (!h->alinmis && !h->yaratildimi && h->KarakterNo > 0)
            weakest = std::min(weakest, HeroRent::activeEarnings(h->KarakterNo, 0));
    HeroRentEpic* buy = nullptr;
    std::vector<HeroRentEpic*> upgrade;
    for (auto* h : epics) {
        const std::string n = std::to_string(h->KarakterNo);
        const bool created = s.getInt("KarakterYaratilmis" + n) == 1;
        const int spare = surplus(h);
        if (created) {
            if (spare >= 2) upgrade.push_back(h);
            continue;
        }
        if (buy || !freeOffice || G::KahramanYaratiliyor || G::SatinAlinanKarakterNo != 0 ||
            s.getInt("SatinAlinmisKarakter" + n) != 0 || spare < h->fiyat)
            continue;
        const double pct = h->BaslangicKazanci * (1 + std::min(10, (spare - h->fiyat) / 2));
        if (pct >= weakest || weakest >= 1e300) buy = h;
    }
    if (!buy && upgrade.empty()) return;
    openScreen("RentHero");
    pressNew("RentHeroTabs.EpicOpen");
    run(0.5);
    if (buy && buy->satinAlbtn && usable(&buy->satinAlbtn->gameObject()) &&
        press(&buy->satinAlbtn->gameObject())) {
        run(0.3);
        if (G::SatinAlinanKarakterNo == buy->KarakterNo) {
            note("epic hero bought", "hero " + std::to_string(buy->KarakterNo), false);
            const int spare = surplus(buy);
            if (spare >= 2) upgrade.push_back(buy);
        }
    }
    for (auto* h : upgrade) {
        const int spend = surplus(h) / 2;
        for (int i = 0; i < spend && h->upgradebtn && usable(&h->upgradebtn->gameObject()); ++i)
            press(&h->upgradebtn->gameObject());
    }
    run(0.3);
    pressNew("RentHeroTabs.LegendOpen");
    run(0.3);
}

bool EconomyBot::followGuide() {
    if (Player::GuideDone) return false;
    Engine& e = host_->engine();
    bool any = false;
    // Where the guide's hand points, as a new player does; the lab itself is tapped by the
    // tapping rounds. A pointer that shows a moment later is waited for briefly.
    for (int i = 0, idle = 0; i < 80 && idle < 6 && !Player::GuideDone; ++i) {
        GuidePointer* p = GuidePointer::current(e);
        GameObject* t = p ? p->target() : nullptr;
        const auto* b = t ? t->getComponent<Button>() : nullptr;
        bool lab = false;
        if (b)
            for (auto& l : b->listeners()) lab = lab || l.action == "GameManager.TouchScreen";
        if (lab) break;
        if (!t || !usable(t) || !press(t)) {
            ++idle;
            run(0.3);
            continue;
        }
        idle = 0;
        any = true;
        run(0.4);
    }
    return any;
}

bool EconomyBot::anythingToDo() {
    using G = GameManager;
    if (G::KahramanYaratiliyor) return true;
    const double reach = G::_Para + OfisBank::CollectedMoney;
    for (const Candidate& c : candidates())
        if (c.now() <= reach && c.gain > 0) return true;
    Engine& e = host_->engine();
    if (usable(cached(e, "LeftAreaStas.OpenBasic")) || usable(cached(e, "LeftAreaStas.OpenLegend")))
        return true;
    GameObject* ready = e.findPath("SahneCanvas/Lab/Body/GiftBox/Ready", true);
    return ready && ready->activeInHierarchy();
}

void EconomyBot::tapLab(double seconds) {
    using G = GameManager;
    rescan();
    GameObject* tap = cached(host_->engine(), "GameManager.TouchScreen");
    GameObject* create = cached(host_->engine(), "KahramanYaratmaEkrani.ClickYarat");
    if (create == tap) create = nullptr;
    // Frames per tap at the chosen rate (a press and a release take two).
    const int per = std::max(2, static_cast<int>(std::lround(o_.fps / o_.tapsPerSecond)));
    const long n = std::max<long>(per, std::lround(seconds * o_.fps));
    for (long f = 0; f < n;) {
        const double cash0 = G::_Para;
        bool pressed = false;
        GameObject* control = tap ? UiInput::controlOf(tap) : nullptr;
        if (!control) control = tap;
        if (control && control->activeInHierarchy() && UiInput::press(*control)) {
            frame();
            UiInput::release(*control, true);
            pressed = true;
        } else {
            frame();
        }
        const double tapped = pressed && G::ClickerEarnings > 0 ? G::ClickEarningTek : 0;
        if (create && create->activeInHierarchy() && G::KahramanYaratiliyor) press(create);
        frame();
        for (int i = 2; i < per; ++i) frame();
        const double dt = static_cast<double>(per) / o_.fps;
        tapIncome_ += tapped;
        labIncome_ += std::max(0.0, G::_Para - cash0 - tapped);
        measured_ += dt;
        active_ += dt;
        f += per;
    }
    // A finished hero is collected at once.
    if (usable(cached(host_->engine(), "GameManager.HeroAndGunCollect"))) {
        pressAction("GameManager.HeroAndGunCollect");
        run(1);
    }
}

void EconomyBot::sample() {
    using G = GameManager;
    BotSample s;
    s.wall = wall();
    s.active = active_;
    s.day = day_;
    s.session = session_;
    s.cash = G::_Para;
    if (measured_ > 0) {
        s.tapPerSec = tapIncome_ / measured_;
        s.labPerSec = labIncome_ / measured_;
    } else if (!result_.samples.empty()) {
        s.tapPerSec = result_.samples.back().tapPerSec;
        s.labPerSec = result_.samples.back().labPerSec;
    }
    tapIncome_ = labIncome_ = measured_ = 0;
    s.officeBasePerSec = officeIncome(&s.officeBonusPerSec);
    s.level = G::_Level;
    s.offices = G::AcilanToplamOfis;
    s.heroes = G::YaratilanToplamKahraman;
    s.helpers = host_->engine().save().getInt("KayitliYardimci");
    s.crystals = G::_Crystal;
    s.green = Player::yesilOz;
    s.blue = Player::maviOz;
    s.purple = Player::morOz;
    s.pearls = G::_Pearl;
    s.reputation = G::_Reputation;
    s.resets = resets_;
    result_.samples.push_back(s);
}

void EconomyBot::round() {
    rescan();
    const double t0 = active_;
    const long f0 = result_.frames;
    followGuide();
    // While the guide runs a player can press only what it points at (its layer takes
    // every other press), so the bot does the same and otherwise taps the lab.
    const bool guided = !Player::GuideDone && !components<StartGuide>(host_->engine()).empty();
    // A look at the hero list: its cards show their heroes once opened.
    if (!guided && !GameManager::KahramanYaratiliyor && GameManager::AcilanToplamOfis > 0 &&
        active_ >= nextHeroLookAt_) {
        openScreen("RentHero");
        run(0.5);
        nextHeroLookAt_ = active_ + kRewardsEvery;
    }
    if (!guided) {
        officeRound();
        for (int i = 0; i < 12; ++i) {
            buyEpics();
            if (!buyBest()) break;
        }
        backToLab();
    }
    followGuide();
    if (!guided && active_ >= nextRewardsAt_) {
        collectRewards();
        useBoosts();
        spendDiamonds();
        maybeReset();
        nextRewardsAt_ = active_ + kRewardsEvery;
    }
    backToLab();
    active_ = t0 + static_cast<double>(result_.frames - f0) / o_.fps;
    watchMilestones();
    // Stalls: stretches of active play with nothing affordable and nothing waiting.
    if (anythingToDo()) {
        if (idleSince_ >= 0 && active_ - idleSince_ > kStallSeconds)
            result_.stalls.push_back({idleSince_, active_, wall() - (active_ - idleSince_)});
        idleSince_ = -1;
    } else if (idleSince_ < 0) {
        idleSince_ = active_;
    }
}

void EconomyBot::play(double seconds) {
    const double end = active_ + seconds;
    while (active_ < end - 0.01) {
        if (active_ >= nextRoundAt_) {
            round();
            nextRoundAt_ = active_ + kRoundEvery;
        }
        tapLab(std::min(kRoundEvery, end - active_));
        if (active_ >= nextSample_) {
            sample();
            nextSample_ = active_ + kSampleEvery;
        }
    }
}

bool EconomyBot::run(std::string* error) {
    auto real0 = std::chrono::steady_clock::now();
    start_ = decodeDateTime(kStart).value_or(SysTime{});
    const int perDay = std::clamp(o_.sessionsPerDay, 1, 8);
    std::vector<double> offsets(kSessionOffsetsHours, kSessionOffsetsHours + perDay);
    std::sort(offsets.begin(), offsets.end());
    for (day_ = 0; day_ < o_.days; ++day_) {
        for (int k = 0; k < perDay; ++k) {
            SysTime at =
                start_ + std::chrono::duration_cast<SysTime::duration>(
                             std::chrono::duration<double>(day_ * 86400.0 + offsets[k] * 3600));
            if (o_.branchDays > 0 && result_.resetDecisionWall >= 0 &&
                std::chrono::duration<double>(at - start_).count() >
                    result_.resetDecisionWall + o_.branchDays * 86400)
                break;
            if (!openSession(at, error)) return false;
            watchMilestones();
            nextRoundAt_ = active_;
            play(o_.sessionMinutes * 60);
            sample();
            closeSession();
            ++session_;
        }
    }
    result_.realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - real0).count();
    return true;
}

}  // namespace qm
