// Kills the game at random moments of player actions that store several values, then reads
// the save left behind. Every action is stored whole or not at all, so the save must be
// exactly one the game held between two lines of the script: the one before the line the
// kill hit, or the one after it. A torn action (cash taken, level not raised; a level
// without its price; counters behind) matches neither.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;
using Store = std::map<std::string, std::string>;

// The game under the streaming runner, fed and read through pipes.
class Game {
public:
    explicit Game(const fs::path& dataDir) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            execl(QM_BINARY, QM_BINARY, "--headless", "--data-dir", dataDir.c_str(), "--fps", "10",
                  "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Game() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void send(const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = write(in_, text.data() + done, text.size() - done);
            if (n <= 0) return;  // the game ended; the caller notices on reading
            done += static_cast<size_t>(n);
        }
    }

    // Sends the lines and waits until the game has run them all.
    bool run(const std::string& lines) {
        send(lines + "print ack\n");
        return waitFor("ack = ");
    }

    bool waitFor(const std::string& prefix) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (;;) {
            size_t nl;
            while ((nl = buf_.find('\n')) != std::string::npos) {
                std::string line = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                if (line.rfind(prefix, 0) == 0) return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return false;
            buf_.append(chunk, static_cast<size_t>(n));
        }
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // Closes the script; the game quits. Its exit status.
    int finish() {
        close(in_);
        in_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buf_;
};

// Every key with its type and value, as the next start would read them.
Store readStore(const fs::path& file) {
    Store out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        out["<error>"] = "cannot open";
        return out;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto col = [&](int i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            out[col(0)] = col(1) + ":" + col(2);
        }
    } else {
        out["<error>"] = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Per-card values each hero card stores for itself when a list opens, recomputed from the
// hero's level at every load: a kill while the list loads may leave some cards' new values
// beside others' old ones, and each is right on its own.
bool isCardCache(const std::string& key) {
    for (const char* p : {"AktifKazanciHeroNum", "KarakterHiz"})
        if (key.rfind(p, 0) == 0) return true;
    return false;
}

// A premium card not rented stores its starting power, speed and share each time it first
// shows, card after card: like the hero cards' values, each card's are right on their own.
bool isUnrentedPremiumStart(const std::string& key, const Store& before, const Store& after) {
    for (const char* p : {"PreKarakterGuc", "PreKarakterHiz", "PreKarakteridleX"}) {
        const std::string prefix = p;
        if (key.rfind(prefix, 0) != 0) continue;
        const std::string rented = "PreSatinAlinmisKarakter" + key.substr(prefix.size());
        auto b = before.find(rented), a = after.find(rented);
        return (b == before.end() || b->second == "0:0") &&
               (a == after.end() || a->second == "0:0");
    }
    return false;
}

// The save after a kill in a line that can fill card caches: every value is the one before or after
// it, and outside the card caches all of them are from the same side.
bool oneSide(const Store& got, const Store& before, const Store& after, bool cacheLine) {
    if (got == before || got == after) return true;
    // A first start stores the language choice when its first text is read, before the
    // start's own transaction. Alone it is no progress: the next start is a first start.
    if (before.empty() && got.size() == 1 && got.count("Dilimiz") && after.count("Dilimiz") &&
        after.at("Dilimiz") == got.at("Dilimiz"))
        return true;
    if (!cacheLine) return false;
    auto isCardCache = [&](const std::string& k) {
        return qm::isCardCache(k) || isUnrentedPremiumStart(k, before, after);
    };
    auto strip = [&](const Store& s) {
        Store out;
        for (const auto& [k, v] : s)
            if (!isCardCache(k)) out[k] = v;
        return out;
    };
    Store g = strip(got);
    if (g != strip(before) && g != strip(after)) return false;
    for (const auto& [k, v] : got) {
        if (!isCardCache(k)) continue;
        auto b = before.find(k), a = after.find(k);
        bool ok = (b != before.end() && b->second == v) || (a != after.end() && a->second == v);
        if (!ok) return false;
    }
    for (const auto& [k, v] : before)
        if (isCardCache(k) && !got.count(k) && after.count(k)) return false;
    return true;
}

std::string difference(const Store& a, const Store& b) {
    std::string d;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end())
            d += " " + k + " only before";
        else if (it->second != v)
            d += " " + k + ": " + v + " vs " + it->second;
    }
    for (const auto& [k, v] : b)
        if (!a.count(k)) d += " " + k + " only after";
    return d;
}

struct Step {
    std::string line;
    bool target;  // a line worth killing in: one frame or one half of a press
};

// A scenario turned into lines of at most one frame around every press, so the save after
// each line is one the game really held. Long runs stay single lines and are not killed in.
std::vector<Step> stepsOf(const std::string& script) {
    std::vector<Step> out;
    std::istringstream in(script);
    std::string raw;
    while (std::getline(in, raw)) {
        std::istringstream w(raw);
        std::string cmd, a, b;
        w >> cmd >> a >> b;
        if (cmd.empty() || cmd[0] == '#' || cmd == "expect" || cmd == "print") continue;
        if (cmd == "tap") {
            for (const char* l : {"press ", "frames 1", "release ", "frames 1"}) {
                std::string s = l;
                out.push_back({s.back() == ' ' ? s + a : s, true});
            }
        } else if (cmd == "hold") {
            out.push_back({"press " + a, true});
            long n = std::lround(std::stod(b) * 10);
            for (long i = 0; i < n; ++i) out.push_back({"frames 1", true});
            out.push_back({"release " + a, true});
            out.push_back({"frames 1", true});
        } else if (cmd == "run") {
            long n = std::lround(std::stod(a) * 10);
            // The frames right after an action are where its stores land.
            for (long i = 0; i < std::min(n, 3L); ++i) out.push_back({"frames 1", true});
            if (n > 3) out.push_back({"frames " + std::to_string(n - 3), false});
        } else {
            out.push_back({raw, true});
        }
    }
    return out;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The multi-key actions the kill test drives: creation, collect, office purchase, staffing,
// hiring, the bank, item shops bought and upgraded (tapped and held), office upgrades, a hero
// rented and upgraded with cash, an epic hero bought, created and upgraded with diamonds, a
// premium hero rented and upgraded, a rest capsule bought, filled and emptied, a lock opened
// and a blueprint bought.
std::string actionScript() {
    std::string s = readText(fs::path(QM_SOURCE_DIR) / "tests/scenarios/hero_first_hero.qms");
    // A player past the guide: the item shops' upgrade buttons follow the cash only then.
    s += R"(
set Player.GuideDone 1
set GameManager._Para 100000000
frames 1
tap @BottomButtons.Officess
run 1
tap @OfisKiralaUpgrade.UpgradeYap[1]
hold @OfisKiralaUpgrade.UpgradeYap[1] 0.6
tap @OfisKiralaUpgrade.UpgradeYap[1]
tap @OfisKiralaUpgrade.SatinAl[2]
run 1
tap @OfisKiralaUpgrade.UpgradeYap[2]
tap @BottomButtons.idleearners
run 0.5
tap @idleitemShop.Upgradeit[1]
hold @idleitemShop.Upgradeit[1] 0.6
tap @idleitemShop.Satinal[2]
tap @idleitemShop.Upgradeit[2]
tap @BottomButtons.clickerearners
run 0.5
tap @ClickeritemShop.Satinal[1]
tap @ClickeritemShop.Upgradeit[1]
hold @ClickeritemShop.Upgradeit[1] 0.6
tap @BottomButtons.RentHero
run 1
tap @HeroRent.UpgradeThis[1]
tap @HeroRent.SatinAlThis[2]
run 1
tap @BottomButtons.Sahne
run 1
set KahramanYaratmaEkrani.artici 100000
run 3
tap @GameManager.HeroAndGunCollect
set Player.yesilOz 200
set Player.maviOz 200
set GameManager._Crystal 500
frames 1
tap @BottomButtons.RentHero
run 1
tap @RentHeroTabs.EpicOpen
run 1
tap @HeroRentEpic.SatinAlThisYesil
tap @BottomButtons.Sahne
run 1
set KahramanYaratmaEkrani.artici 100000
run 3
tap @GameManager.HeroAndGunCollect
tap @BottomButtons.RentHero
run 1
tap @RentHeroTabs.EpicOpen
run 1
tap @HeroRentEpic.UpgradeThisYesil
tap @PremiumHeroRentMavi.RentThis
tap @PremiumHeroRentMavi.UpgradeThis
scroll EpicScroll 0 1900
tap @DinlenmeyeKoy.SatinAl[1]
tap @DinlenmeyeKoy.HeroEkraniAc[1]
run 1.5
tap @HeroDinlenmeUi.Dinlendir[2]
run 1
tap @DinlenmeyeKoy.HeroyuCikart[1]
tap @BottomButtons.Officess
run 1
tap @KilitliOfis.SatinAl[1]
run 1
set GameManager._Para 1000000000000000
tap @BottomButtons.BuyBluePrintPage
run 1
tap @SatinAlinanPaketler.SatinAlButton[1]
run 1
)";
    return s;
}

class KillTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(KillTest, EveryKillLeavesTheSaveOfALineBoundary) {
    const std::vector<Step> steps = stepsOf(actionScript());
    // Reference run: the save after every line.
    std::vector<Store> after;
    const fs::path ref = dir / "reference";
    {
        Game g(ref);
        ASSERT_TRUE(g.run(""));
        after.push_back(readStore(ref / "SaveData.es2"));
        for (const auto& s : steps) {
            ASSERT_TRUE(g.run(s.line + "\n")) << s.line;
            after.push_back(readStore(ref / "SaveData.es2"));
        }
        EXPECT_EQ(g.finish(), 0);
    }
    // The reference run did reach the actions' results.
    const Store& last = after.back();
    ASSERT_TRUE(last.count("KarakterYaratilmis1")) << "the scenario did not run";
    EXPECT_EQ(last.at("KarakterYaratilmis1"), "0:1");
    EXPECT_EQ(last.count("<error>"), 0u);
    // Every kind of action reached its result, so kills land in each of them.
    auto got = [&](const std::string& key) {
        auto it = last.find(key);
        return it == last.end() ? std::string("none") : it->second;
    };
    EXPECT_NE(got("UpgradeKacidleitem0"), "0:1") << "idle item upgrades";
    EXPECT_EQ(got("KarakterYaratilmis1001"), "0:1") << "epic hero created";
    EXPECT_EQ(got("HarcananMaviOz"), "0:51") << "premium hero rented (50) and upgraded (1)";
    EXPECT_EQ(got("PreKarakterGuc1004"), "0:18") << "premium hero upgraded";
    EXPECT_EQ(got("KapsulSatinalinmisNo0"), "0:1") << "capsule bought";
    EXPECT_EQ(got("KapsulCalisiyormuNo0"), "0:0") << "capsule filled and emptied";
    EXPECT_EQ(got("KilitliOfis1"), "0:1") << "lock opened";
    EXPECT_EQ(got("AlinanEsyaNo1"), "0:1") << "blueprint bought";

    std::vector<size_t> targets;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].target && after[i] != after[i + 1]) targets.push_back(i);
    ASSERT_GT(targets.size(), 50u);

    const char* env = std::getenv("QM_KILLS");
    // A sanitizer build runs each game several times slower: fewer kills keep it in the
    // test's time limit (QM_KILLS still sets any number).
#if defined(__SANITIZE_ADDRESS__)
    const int defaultKills = 20;
#else
    const int defaultKills = 40;
#endif
    const int kills = env ? std::atoi(env) : defaultKills;
    std::mt19937 rng(env ? 2026u : 7u);
    int torn = 0, restarted = 0, hitInside = 0;
    for (int k = 0; k < kills; ++k) {
        const size_t t = targets[rng() % targets.size()];
        const fs::path d = dir / ("kill" + std::to_string(k));
        {
            Game g(d);
            std::string before;
            for (size_t i = 0; i < t; ++i) before += steps[i].line + "\n";
            ASSERT_TRUE(g.run(before)) << "kill " << k;
            g.send(steps[t].line + "\n");
            // Anywhere from before the line is read to after it has run.
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
            g.kill();
        }
        Store got = readStore(d / "SaveData.es2");
        bool isBefore = got == after[t];
        // Cards fill their caches as their list opens: in a frame, or in the release that
        // opens the list.
        bool cacheLine =
            steps[t].line.rfind("frames", 0) == 0 || steps[t].line.rfind("release", 0) == 0;
        if (!oneSide(got, after[t], after[t + 1], cacheLine)) {
            ++torn;
            ADD_FAILURE() << "kill " << k << " in line " << t << " \"" << steps[t].line
                          << "\" left a torn save; against before:" << difference(after[t], got)
                          << "; against after:" << difference(after[t + 1], got);
        }
        hitInside += isBefore ? 0 : 1;
        // Now and then the next start must open the save and play on.
        if (k % 10 == 0) {
            Game g(d);
            EXPECT_TRUE(g.run("frames 2\n")) << "restart after kill " << k;
            EXPECT_EQ(g.finish(), 0);
            ++restarted;
        }
        fs::remove_all(d);
    }
    std::printf("kills %d, torn saves %d, saves after the line %d, restarts %d, lines %zu\n", kills,
                torn, hitInside, restarted, targets.size());
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace qm
