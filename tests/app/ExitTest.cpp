// The end of a headless run: the program leaves the objects' memory to the system, but
// every component still gets its last calls and the stores are closed cleanly first.
#include "TwoRuns.h"

#include <memory>

#include "platform/engine/Services.h"
#include "platform/store/SaveStore.h"

namespace qm::testrun {
namespace {

namespace fs = std::filesystem;

class ExitTest : public TwoRuns {
protected:
    // The save as the next start finds it, read while no game runs.
    std::unique_ptr<SaveStore> openSave() {
        std::string why;
        auto s = SaveStore::open(dir / "data" / "SaveData.es2", log, &why);
        EXPECT_TRUE(s) << why;
        return s;
    }
    bool leftBeside(const char* suffix) const {
        return fs::exists(dir / "data" / (std::string("SaveData.es2") + suffix)) ||
               fs::exists(dir / "data" / (std::string("Preferences.db") + suffix));
    }
    MemoryLog log{false};
};

// Whether the script ends by itself or by "quit": nothing is left for a recovery, and a
// chest opening cut short by the end is finished by its component's last call, so the
// reward is in the save, not waiting for the next start.
TEST_F(ExitTest, TheEndClosesTheStoresAfterTheLastCalls) {
    const char* endings[] = {"", "quit\n"};
    for (const char* ending : endings) {
        SCOPED_TRACE(*ending ? "quit" : "end of script");
        fs::remove_all(dir / "data");
        RunResult r = play(std::string(R"(set key:isimyazildimi 1
run 6
set GameManager._Para 0
set key:YeniPara 0
set Player.normalKutu 1
set key:BCboxNum 1
run 0.1
tap @LeftAreaStas.OpenBasic
seed 2
tap @BasicChestOpening.OpenChest
run 0.5
expect key:ChestOdulBekleyen != 0
)") + ending);
        ASSERT_EQ(r.rc, 0) << r.out;
        EXPECT_FALSE(leftBeside("-wal"));
        EXPECT_FALSE(leftBeside("-shm"));
        auto save = openSave();
        ASSERT_TRUE(save);
        EXPECT_FALSE(save->exists("ChestOdulBekleyen") && save->getInt("ChestOdulBekleyen") != 0);
        EXPECT_EQ(save->getString("YeniPara"), "10000");
        EXPECT_EQ(save->getInt("BCboxNum"), 0);
    }
}

}  // namespace
}  // namespace qm::testrun
