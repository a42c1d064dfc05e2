// Two runs of the game binary on one data folder: what a restart keeps, what it resets,
// and how it copes with a save file damaged on disk.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game binary as a separate process and checks its exit code and printed output. play()
// writes a script into the test's own temp folder, runs the game on it and returns both as a
// Result. The runs of one test share a single data folder, so what a later run sees has come
// through the disk, not through memory. damage() spoils a save between runs. The first run sets up
// the state for the next, which is why it is asserted before the second starts.
struct Result {
    int rc;
    std::string out;
};

class RestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-restart-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        // Only the path is built here, so the first run starts without a data folder. Scripts and
        // logs go beside it in dir, not inside it.
        data = dir / "data";
    }
    void TearDown() override { fs::remove_all(dir); }

    Result play(const std::string& script) {
        // The counter goes up here and the log name below reuses it, so these two statements must
        // keep their order: the first call gives run1.qms and run1.out.
        fs::path file = dir / ("run" + std::to_string(++runs) + ".qms");
        fs::path log = dir / ("run" + std::to_string(runs) + ".out");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game reads it.
        std::ofstream(file) << script;
        std::string cmd = std::string("'") + QM_BINARY + "' --headless --lang en --data-dir '" +
                          data.string() + "' --script '" + file.string() + "' > '" + log.string() +
                          "' 2>&1";
        // Blocks until the game has exited, so the log is complete when it is read below.
        int status = std::system(cmd.c_str());
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        // A normal exit keeps its code. Death by a signal becomes 128 plus the signal number, so
        // signal 11 gives 139 and cannot be mistaken for the 0, 1 or 2 a script ends with.
        int rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return {rc, ss.str()};
    }
    void damage(const fs::path& file) {
        // Opening for both reading and writing keeps the old content and fails if the file is
        // missing. Only the first 32 bytes change.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(f.is_open()) << file;
        f.seekp(0);
        f.write("GARBAGE-GARBAGE-GARBAGE-GARBAGE!", 32);
    }

    fs::path dir, data;
    int runs = 0;
};

TEST_F(RestartTest, FirstStartValuesAreWrittenOnlyOnce) {
    Result first = play(R"(run 6
expect scene == Story
expect GameManager._Para == 15000
expect GameManager._Level == 1
expect GameManager._Exp == 0
expect GameManager._MaxExp == 25000
expect GameManager._Crystal == 0
expect key:OyunailkGirismi == none
run 40
expect scene == Sahne
expect GameManager._MaxExp == 5000
expect key:OyunailkGirismi == 1
set key:YeniPara 777
set key:HeroYaraticilikSkill 5
expect key:YeniPara == 777
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;

    // 777 instead of 15000 shows that the starting money was not written again. The scene is Story
    // because isimyazildimi was never set; the tests below set it first and reach Sahne in the
    // same 6 seconds.
    Result second = play(R"(run 6
expect GameManager._Para == 777
expect key:YeniPara == 777
expect key:HeroYaraticilikSkill == 5
expect GameManager._MaxExp == 5000
expect key:MaxExp == 5000
expect GameManager.OyunailkGirismi == false
expect scene == Story
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

TEST_F(RestartTest, PowerUpsAndRewardMultipliersDoNotSurviveARestart) {
    Result first = play(R"(set key:isimyazildimi 1
run 6
expect scene == Sahne
set PowerUpTimers.doubleidleusing 1
set PowerUpTimers.doublelevelusing 1
set key:Doubleidleusing 1
set key:Doubleofficeusing 1
set key:Doubleclickerusing 1
set key:Doublelevelusing 1
set key:Doubleorderusing 1
set RewardBonuses.Click10xBonus 10
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    Result second = play(R"(run 6
expect scene == Sahne
expect PowerUpTimers.doubleidleusing == 0
expect PowerUpTimers.doubleofficeusing == 0
expect PowerUpTimers.doubleclickerusing == 0
expect PowerUpTimers.doublelevelusing == 0
expect PowerUpTimers.doubleorderusing == 0
expect key:Doubleidleusing == 0
expect key:Doubleorderusing == 0
expect RewardBonuses.Click10xBonus == 1
expect RewardBonuses.idle10xBonus == 1
expect RewardBonuses.Ofis10xBonus == 1
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

TEST_F(RestartTest, DamagedSaveComesBackFromItsBackupOrStartsANewGame) {
    Result first = play(R"(set key:isimyazildimi 1
run 6
expect scene == Sahne
set key:YeniPara 4242
set key:Dilimiz 1
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    // Without a backup the next run could only start a new game, and the recovery checks would
    // fail for the wrong reason.
    ASSERT_TRUE(fs::exists(data / "SaveData.es2.bak"));

    damage(data / "SaveData.es2");
    // The player is told on the main screen, and the notice stays there.
    const char* restored = R"(run 6
expect scene == Sahne
expect GameManager._Para == 4242
expect active:SahneCanvas/Lab/Body/SaveNotice/Box == true
expect text:SahneCanvas/Lab/Body/SaveNotice/Box/Text has restored from its backup
run 60
expect active:SahneCanvas/Lab/Body/SaveNotice/Box == true
quit
)";
    Result second = play(restored);
    EXPECT_EQ(second.rc, 0) << second.out;

    // A zero-length save (a phone that died mid-write) comes back the same way.
    fs::resize_file(data / "SaveData.es2", 0);
    // The same script runs again, so the notice has to appear for this second recovery too.
    Result empty = play(restored);
    EXPECT_EQ(empty.rc, 0) << empty.out;

    // Every backup generation damaged too: a new game, with the damaged copies kept.
    damage(data / "SaveData.es2");
    for (const char* bak : {"SaveData.es2.bak", "SaveData.es2.bak-2", "SaveData.es2.bak-3"})
        if (fs::exists(data / bak)) damage(data / bak);
    Result third = play(R"(run 6
expect scene == Story
expect GameManager._Para == 15000
expect GameManager._Level == 1
quit
)");
    EXPECT_EQ(third.rc, 0) << third.out;
    // Three starts met a bad main save: garbage, zero length, then garbage again.
    int aside = 0;
    for (auto& f : fs::directory_iterator(data))
        if (f.path().filename().string().rfind("SaveData.es2.damaged-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 3);
}

TEST_F(RestartTest, BadScriptsAndOptionsExitWithTwo) {
    // Code 2 means a line could not be parsed, 1 means a valid expect did not hold, and 0 means
    // the script passed.
    EXPECT_EQ(play("frobnicate\n").rc, 2);
    EXPECT_EQ(play("expect scene === Story\n").rc, 2);
    EXPECT_EQ(play("run later\n").rc, 2);
    EXPECT_EQ(play("expect scene == Nowhere\n").rc, 1);
    EXPECT_EQ(play("run 1\nexpect scene == StartScene\n").rc, 0);
    // Built by hand because play() has no way to pass --fps. The script comes from an empty stdin,
    // so the 2 has to come from the options and not from a script line.
    std::string cmd =
        std::string("'") + QM_BINARY + "' --headless --fps 0 --script - </dev/null >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
