// The start scene's boot: first-start values, loading every shared value, the hand-over
// to the story or the main scene, the story itself, and damaged save files.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "lab/itemSahneAyarlamasi.h"
#include "locale/Lang.h"
#include "locale/MenuSettings.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/CanvasSetter.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"
#include "ui/StoryScene.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-boot-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(dir);
    }
    void start() {
        host.reset();
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
    }
    void run(double seconds) {
        long n = std::lround(seconds * 60);
        for (long i = 0; i < n; ++i) host->frame(1.0f / 60);
    }
    // Writes into the save file while no game has it open.
    void editSave(const std::function<void(SaveStore&)>& fn) {
        MemoryLog l;
        std::string why;
        auto s = SaveStore::open(dir / "SaveData.es2", l, &why);
        ASSERT_TRUE(s) << why;
        fn(*s);
    }
    // A save that has been through its first start (no first-start step runs on it).
    void oldSave(const std::function<void(SaveStore&)>& more = {}) {
        editSave([&](SaveStore& s) {
            s.setInt("OyunailkGirismi", 1);
            s.setInt("isimyazildimi", 1);
            s.setInt("Level", 3);
            s.setInt("MaxExp", 15000);
            storeDouble(s, "YeniPara", 1234);
            if (more) more(s);
        });
    }
    bool playedMusic(const std::string& clip) const {
        for (auto& p : host->recorder()->plays())
            if (p.clip == clip && p.music) return true;
        return false;
    }
    void damage(const fs::path& file) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(f.is_open()) << file;
        f.seekp(0);
        f.write("GARBAGE-GARBAGE-GARBAGE-GARBAGE!", 32);
    }

    fs::path dir;
    std::unique_ptr<GameHost> host;
};

TEST_F(BootTest, BrandNewInstallOpensTheStoryWithFirstStartValues) {
    start();
    run(6);
    EXPECT_EQ(host->engine().activeScene(), "Story");
    EXPECT_EQ(GameManager::_Para, 15000);
    EXPECT_EQ(GameManager::_Level, 1);
    EXPECT_EQ(GameManager::_Exp, 0);
    EXPECT_EQ(GameManager::_MaxExp, 25000);
    EXPECT_EQ(GameManager::_Crystal, 0);
    EXPECT_TRUE(GameManager::OyunailkGirismi);
    EXPECT_FALSE(host->save().exists("OyunailkGirismi"));  // written by the level logic
    EXPECT_EQ(host->save().getInt("Music"), 0);
    EXPECT_TRUE(playedMusic("StoryMusic"));
    EXPECT_FALSE(playedMusic("SahneMusic"));
    EXPECT_EQ(Player::GuideDone, 0);
}

// Keys of the save file as another reader sees them: only what has been committed.
std::vector<std::string> committedKeys(const fs::path& file) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT key FROM kv ORDER BY key",
            [](void* o, int, char** v, char**) {
                static_cast<std::vector<std::string>*>(o)->push_back(v[0]);
                return 0;
            },
            &out, nullptr);
    }
    sqlite3_close(db);
    return out;
}

TEST_F(BootTest, FirstStartValuesArriveInOneCommit) {
    start();
    run(0.5);
    const auto early = committedKeys(dir / "SaveData.es2");
    // Only the settings read on the start screen: the music switch and the language choice
    // its first table text stored.
    EXPECT_EQ(early, (std::vector<std::string>{"Dilimiz", "Music"}));
    // Between the two first-start steps (1.01 s and 2.01 s): nothing of them is there yet,
    // so a game killed here starts afresh next time.
    run(1.0);
    EXPECT_EQ(committedKeys(dir / "SaveData.es2"), early);
    EXPECT_TRUE(host->save().exists("YeniPara"));  // the game itself reads its own writes
    run(1.0);
    const auto all = committedKeys(dir / "SaveData.es2");
    for (const char* k : {"YeniPara", "Level", "Shopitem19", "RegenEnerji", "timesaved",
                          "SatinAlinmisKarakter1003", "MaxCollectedMoney", "Feedlendi"})
        EXPECT_NE(std::find(all.begin(), all.end(), k), all.end()) << k;
    EXPECT_GT(all.size(), 150u);
}

TEST_F(BootTest, FirstStartWritesEveryKeyWithItsTypeAndValue) {
    start();
    run(6);
    SaveStore& s = host->save();
    using T = SaveStore::Type;
    struct Row {
        const char* key;
        T type;
        const char* value;  // as text: ints and floats by their number, texts exactly
    };
    const Row rows[] = {
        {"YeniPara", T::Text, "15000"},
        {"PEARL", T::Text, "0"},
        {"_SecondlyHeroCash", T::Text, "0"},
        {"reputation", T::Text, "0"},
        {"AktifKazanciHeroNum0", T::Text, "0"},
        {"PlayerCStrengh", T::Int, "0"},
        {"Level", T::Int, "1"},
        {"ZeltSPtiklamagucuSl", T::Int, "1"},
        {"HeroYaraticilikSkill", T::Int, "20"},
        {"KarakterAktifidleX", T::Float, "0"},
        {"KacPearlRst", T::Int, "0"},
        {"KahramanYaratArtici", T::Float, "0"},
        {"firststart", T::Int, "1"},
        {"Vostrika", T::Int, "0"},
        {"Shopitem1", T::Int, "0"},
        {"Shopitem19", T::Int, "0"},
        {"reputationPearlYuzde", T::Int, "0"},
        {"Eff", T::Int, "0"},
        {"UpgradeKacidleitem0", T::Int, "0"},
        {"Gorevidlebekletilen", T::Int, "0"},
        {"Gorevleridleshopnum", T::Int, "100"},
        {"Gorevlerclickershopnum", T::Int, "100"},
        {"Gorevlerlevelshopnum", T::Int, "50"},
        {"Gorevlerheroshopnum", T::Int, "3"},
        {"Gorevlerofisshopnum", T::Int, "2"},
        {"SonrakiHeroFiyati", T::Text, "5000"},
        {"TotalMinions", T::Int, "0"},
        {"MaxEnerji", T::Int, "100"},
        {"AktifEnerji", T::Float, "100"},
        {"RegenEnerji", T::Float, "0.3"},
        {"MaxExp", T::Int, "25000"},
        {"Exp", T::Int, "0"},
        // second step
        {"PLAlreputationEarnupg", T::Int, "0"},
        {"AlinanEsyaNo22", T::Int, "0"},
        {"KayitliYardimci", T::Int, "0"},
        {"SatinAlinmisKarakter31", T::Int, "0"},
        {"SatinAlinmisKarakter1003", T::Int, "0"},
        {"idleKayitliSonParaStr", T::Text, "300"},
        {"clickerKayitliSonParaStr", T::Text, "600"},
        {"TotalCollectedMoney", T::Text, "0"},
        {"MaxCollectedMoney", T::Text, "50000"},
        {"OfisBankUpgradeCash", T::Text, "200000"},
        {"Feedlendi", T::Int, "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        auto type = s.typeOf(r.key);
        ASSERT_TRUE(type.has_value());
        EXPECT_EQ(*type, r.type);
        if (r.type == T::Int) {
            EXPECT_EQ(s.getInt(r.key), std::stoi(r.value));
        } else if (r.type == T::Float) {
            EXPECT_FLOAT_EQ(s.getFloat(r.key), std::stof(r.value));
        } else {
            EXPECT_EQ(s.getString(r.key), r.value);
        }
    }
    // The offline clock starts at the moment of the first start.
    ASSERT_EQ(s.typeOf("timesaved"), T::Text);
    auto saved = decodeDateTime(s.getString("timesaved"));
    ASSERT_TRUE(saved.has_value());
    auto diff = std::chrono::duration_cast<std::chrono::seconds>(
        *saved - *decodeDateTime("2026-01-01T12:00:00Z"));
    EXPECT_GE(diff.count(), 0);
    EXPECT_LE(diff.count(), 3);
    // Loaded into the shared values too.
    EXPECT_EQ(GameManager::idleKayitliSonPara, 300);
    EXPECT_EQ(GameManager::clickerKayitliSonPara, 600);
    EXPECT_EQ(GameManager::SonrakiHeroFiyati, 5000);
}

TEST_F(BootTest, StoryEndHandsOverToTheMainSceneOnce) {
    start();
    run(6);
    ASSERT_EQ(host->engine().activeScene(), "Story");
    auto* story = host->engine().findComponent<StoryScene>();
    ASSERT_NE(story, nullptr);
    ASSERT_NE(story->_anim, nullptr);
    host->recorder()->clear();
    // The story runs to its end by itself.
    for (int i = 0; i < 60 * 120 && host->engine().activeScene() == "Story"; ++i) {
        EXPECT_FALSE(playedMusic("SahneMusic"));
        host->frame(1.0f / 60);
    }
    ASSERT_EQ(host->engine().activeScene(), "Sahne");
    EXPECT_TRUE(playedMusic("SahneMusic"));
    run(0.5);
    // The first level check replaced the start scene's threshold and ended the first start.
    EXPECT_EQ(GameManager::_MaxExp, 5000);
    EXPECT_EQ(host->save().getInt("MaxExp"), 5000);
    EXPECT_EQ(host->save().getInt("OyunailkGirismi"), 1);
    EXPECT_FALSE(GameManager::OyunailkGirismi);
    EXPECT_EQ(GameManager::_Level, 1);
}

TEST_F(BootTest, StorySkipSpeedsUpAndOpensAtOnceNearTheEnd) {
    start();
    run(6);
    ASSERT_EQ(host->engine().activeScene(), "Story");
    auto* story = host->engine().findComponent<StoryScene>();
    ASSERT_NE(story, nullptr);
    Animator* anim = story->_anim;
    run(2);
    GameObject* skip = host->engine().findPath("StoryCanvas/Skip");
    ASSERT_NE(skip, nullptr);
    auto tap = [&] {
        ASSERT_TRUE(UiInput::press(*skip));
        host->frame(1.0f / 60);
        UiInput::release(*skip, true);
        host->frame(1.0f / 60);
    };

    // Early on the skip only speeds the story up.
    ASSERT_LE(anim->normalizedTime(), 0.9f);
    tap();
    EXPECT_EQ(host->engine().activeScene(), "Story");
    EXPECT_FLOAT_EQ(anim->speed, 2.5f);
    EXPECT_LT(story->timer, 0.1f);
    run(1.1);
    EXPECT_FLOAT_EQ(anim->speed, 1.0f);

    // Past 90 % it opens the main scene in the same frame, with its music.
    anim->play(anim->currentState()->name, 0.91f);
    host->recorder()->clear();
    ASSERT_TRUE(UiInput::press(*skip));
    host->frame(1.0f / 60);
    EXPECT_EQ(host->engine().activeScene(), "Story");
    UiInput::release(*skip, true);
    EXPECT_TRUE(playedMusic("SahneMusic"));
    host->frame(1.0f / 60);
    EXPECT_EQ(host->engine().activeScene(), "Sahne");
}

TEST_F(BootTest, NamedPlayerOpensTheMainSceneAfterAboutFiveAndAThirdSeconds) {
    oldSave([](SaveStore& s) { s.setInt("GuideDone", 0); });
    start();
    run(5.2);
    EXPECT_EQ(host->engine().activeScene(), "StartScene");
    EXPECT_TRUE(playedMusic("SahneMusic"));  // the music starts at once
    run(0.2);
    EXPECT_EQ(host->engine().activeScene(), "Sahne");
    EXPECT_EQ(Player::GuideDone, 1);
    EXPECT_EQ(host->save().getInt("GuideDone"), 1);
    EXPECT_FALSE(playedMusic("StoryMusic"));
    // An old save keeps its values: no first-start step ran.
    EXPECT_EQ(GameManager::_Para, 1234);
    EXPECT_EQ(GameManager::_Level, 3);
}

TEST_F(BootTest, MusicSwitchOffKeepsTheBootSilent) {
    // Not a new save: a new one has its switches written back to on by the first start.
    editSave([](SaveStore& s) {
        s.setInt("OyunailkGirismi", 1);
        s.setInt("Music", 1);
    });
    start();
    run(6);
    EXPECT_EQ(host->engine().activeScene(), "Story");
    EXPECT_FALSE(playedMusic("StoryMusic"));
    EXPECT_EQ(host->save().getInt("Music"), 1);
}

TEST_F(BootTest, HelperCounterMigrationRunsOnce) {
    oldSave([](SaveStore& s) { s.setInt("KayitliYardimci", 7); });
    start();
    run(6);
    SaveStore& s = host->save();
    EXPECT_EQ(s.getInt("BuguneKadarKayitliYardimci"), 7);
    EXPECT_EQ(s.getInt("SilinmisYardimciSayisi"), 0);
    EXPECT_EQ(s.getInt("SonGuncellemeFixer"), 1);
    // Later boots leave the copied counter alone.
    s.setInt("KayitliYardimci", 9);
    s.setInt("SilinmisYardimciSayisi", 4);
    host->engine().loadScene("StartScene");
    run(6);
    EXPECT_EQ(s.getInt("BuguneKadarKayitliYardimci"), 7);
    EXPECT_EQ(s.getInt("SilinmisYardimciSayisi"), 4);
}

TEST_F(BootTest, ReloadingTheStartSceneClearsPowerUpsAndRewardMultipliers) {
    oldSave();
    start();
    run(6);
    ASSERT_EQ(host->engine().activeScene(), "Sahne");
    SaveStore& s = host->save();
    const char* keys[] = {"Doubleidleusing", "Doubleofficeusing", "Doubleclickerusing",
                          "Doublelevelusing", "Doubleorderusing"};
    int32_t* flags[] = {&PowerUpTimers::doubleidleusing, &PowerUpTimers::doubleofficeusing,
                        &PowerUpTimers::doubleclickerusing, &PowerUpTimers::doublelevelusing,
                        &PowerUpTimers::doubleorderusing};
    for (int i = 0; i < 5; ++i) {
        *flags[i] = 1;
        s.setInt(keys[i], 1);
    }
    RewardBonuses::Click10xBonus = RewardBonuses::idle10xBonus = RewardBonuses::Ofis10xBonus = 10;
    host->engine().loadScene("StartScene");
    run(6);
    EXPECT_EQ(host->engine().activeScene(), "Sahne");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(*flags[i], 0);
        EXPECT_EQ(s.getInt(keys[i]), 0);
    }
    EXPECT_EQ(RewardBonuses::Click10xBonus, 1);
    EXPECT_EQ(RewardBonuses::idle10xBonus, 1);
    EXPECT_EQ(RewardBonuses::Ofis10xBonus, 1);
}

TEST_F(BootTest, AbsentOptionalKeysBootAtZero) {
    // Each present key holds a value it may hold: 3 for the counts, 1 for the guide flag.
    struct Row {
        const char* key;
        std::function<int32_t()> field;
        int32_t stored = 3;
    };
    const Row rows[] = {
        {"CRYSTAL", [] { return GameManager::_Crystal; }},
        {"BCboxNum", [] { return Player::normalKutu; }},
        {"LCboxNum", [] { return Player::legendKutu; }},
        {"MaviOz", [] { return Player::maviOz; }},
        {"YesilOz", [] { return Player::yesilOz; }},
        {"MorOz", [] { return Player::morOz; }},
        {"GuideDone", [] { return Player::GuideDone; }, 1},
    };
    for (const Row& absent : rows) {
        SCOPED_TRACE(absent.key);
        host.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // No name entered, so the boot itself does not touch "GuideDone".
        editSave([&](SaveStore& s) {
            s.setInt("OyunailkGirismi", 1);
            for (const Row& r : rows)
                if (&r != &absent) s.setInt(r.key, r.stored);
        });
        start();
        run(6);
        EXPECT_FALSE(host->save().exists(absent.key));
        for (const Row& r : rows) EXPECT_EQ(r.field(), &r == &absent ? 0 : r.stored) << r.key;
    }
}

TEST_F(BootTest, BigNumbersSurviveSaveAndReload) {
    oldSave([](SaveStore& s) {
        storeDouble(s, "YeniPara", 123456789012345678901.0);
        storeLong(s, "reputation", 9007199254740993LL);  // 2^53 + 1: not a double
        storeLong(s, "PEARL", 9223372036854775807LL);
    });
    start();
    run(6);
    EXPECT_EQ(host->save().getString("YeniPara"), "1.23456789012346E+20");
    EXPECT_EQ(GameManager::_Para, 1.23456789012346e20);
    EXPECT_EQ(GameManager::_Reputation, 9007199254740993LL);
    EXPECT_EQ(GameManager::_Pearl, 9223372036854775807LL);

    // And back out through a save written by the game.
    GameManager::_Para = 2.5e15 + 1;  // 16 digits: the last one is lost
    storeDouble(host->save(), "YeniPara", GameManager::_Para);
    host->engine().loadScene("StartScene");
    run(6);
    EXPECT_EQ(GameManager::_Para, 2.5e15);
    EXPECT_EQ(GameManager::_Reputation, 9007199254740993LL);
}

TEST_F(BootTest, DamagedSaveIsRestoredFromItsBackupWithOneLogLine) {
    oldSave([](SaveStore& s) { s.setInt("Dilimiz", 1); });  // English
    start();
    run(6);
    storeDouble(host->save(), "YeniPara", 4242);
    host->quit();  // writes the backup
    host.reset();

    damage(dir / "SaveData.es2");
    start();
    int lines = 0;
    for (auto& l : host->log().lines())
        if (l.find("damaged") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(host->log().contains("restored from backup"));
    run(0.1);
    // The player is told on the start screen, and again on the main screen until closed.
    auto noticeText = [&](const char* path) -> std::string {
        GameObject* box = host->engine().findPath(path);
        if (!box || !box->activeInHierarchy()) return "(hidden)";
        return box->findChild("Text")->getComponent<Text>()->text;
    };
    EXPECT_NE(noticeText("StartCanvas/SaveNotice/Box").find("restored from its backup"),
              std::string::npos)
        << noticeText("StartCanvas/SaveNotice/Box");
    run(6);
    EXPECT_EQ(host->engine().activeScene(), "Sahne");
    EXPECT_EQ(GameManager::_Para, 4242);
    const char* mainBox = "SahneCanvas/Lab/Body/SaveNotice/Box";
    EXPECT_NE(noticeText(mainBox).find("restored from its backup"), std::string::npos)
        << noticeText(mainBox);
    run(30);
    EXPECT_NE(noticeText(mainBox).find("restored from its backup"), std::string::npos);
    GameObject* close = host->engine().findPath("SahneCanvas/Lab/Body/SaveNotice/Box/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->getComponent<Button>()->click());
    run(0.1);
    EXPECT_EQ(noticeText(mainBox), "(hidden)");
    host->quit();
    host.reset();

    // Without a usable backup of any generation the file is moved aside and a new game
    // starts; the damaged backups are moved aside as well, never overwritten.
    damage(dir / "SaveData.es2");
    for (int n = 1; n <= SaveStore::kBackupGenerations; ++n) {
        fs::path bak =
            dir / (n == 1 ? "SaveData.es2.bak" : "SaveData.es2.bak-" + std::to_string(n));
        if (fs::exists(bak)) damage(bak);
    }
    start();
    EXPECT_TRUE(host->log().contains("starting a new empty save"));
    run(0.1);
    // In the device's language: the new save has no choice stored.
    ASSERT_NE(Lang::currentLang, nullptr);
    EXPECT_EQ(noticeText("StartCanvas/SaveNotice/Box"), Lang::currentLang->text("save.newgame"));
    run(6);
    EXPECT_EQ(host->engine().activeScene(), "Story");
    EXPECT_EQ(GameManager::_Para, 15000);
    EXPECT_EQ(GameManager::_Level, 1);
    int aside = 0;
    for (auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind("SaveData.es2.damaged-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 2);
}

TEST_F(BootTest, StartSceneLabelsThemeAndCanvasOrder) {
    editSave([](SaveStore& s) { s.setInt("GameTheme", 1); });
    start();
    run(0.1);
    Engine& e = host->engine();
    GameObject* version = e.findPath("StartCanvas/Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getComponent<Text>()->text,
              "Quillmoor Beta v" + std::string(QM_APP_VERSION));
    EXPECT_FALSE(e.findPath("StartCanvas/BasicTheme")->activeSelf());
    EXPECT_TRUE(e.findPath("StartCanvas/HallowenTheme")->activeSelf());
    EXPECT_EQ(e.findPath("StartCanvas")->sortingOrder, 1);
    EXPECT_TRUE(host->log().contains("loaded secene iss"));
}

// Counts and indexes outside their range (a damaged or edited save) load as the nearest
// bound, each with one log line naming the key, the value and the range.
TEST_F(BootTest, OutOfRangeCountsLoadClampedWithALogLine) {
    struct Row {
        const char* key;
        int32_t stored;
        std::function<int32_t()> field;
        int32_t loaded;
    };
    const Row rows[] = {
        {"ClickeritemOpenBuy", -1, [] { return GameManager::clickerShopNum; }, 0},
        {"idleitemOpenBuy", 2147483647, [] { return GameManager::idleShopNum; }, 1000000000},
        {"Level", 2147483647, [] { return GameManager::_Level; }, 100000},
        {"MaxExp", 0, [] { return GameManager::_MaxExp; }, 1},
        {"SatinAlinanKarakter", 2147483647, [] { return GameManager::SatinAlinanKarakterNo; },
         1099},
        {"reputationPearlYuzde", -5, [] { return PearlShopUi::reputationEarningPearlYuzde; }, 0},
        {"Shopitem3", 7, [] { return itemSahneAyarlamasi::Kagitlar; }, 1},
        {"GuideDone", -1, [] { return Player::GuideDone; }, 0},
        {"CRYSTAL", 5, [] { return GameManager::_Crystal; }, 5},  // in range: as stored
    };
    editSave([&](SaveStore& s) {
        s.setInt("OyunailkGirismi", 1);
        for (const Row& r : rows) s.setInt(r.key, r.stored);
    });
    start();
    run(6);
    for (const Row& r : rows) {
        EXPECT_EQ(r.field(), r.loaded) << r.key;
        const std::string line =
            std::string("\"") + r.key + "\" holds " + std::to_string(r.stored) + ", outside";
        EXPECT_EQ(host->log().contains(line), r.loaded != r.stored) << r.key;
    }
}

}  // namespace
}  // namespace qm
