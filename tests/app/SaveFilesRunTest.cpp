// Export and import without the menu: the runner's `export`/`import` and the command
// line's --export-save/--import-save, each across real restarts of the game binary.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TwoRuns.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Adds to play(), which feeds the binary a script on dir/data, a run with bare options and a way
// to damage a save file through SQL. command() picks no data folder of its own, so its callers
// pass one.
class SaveFilesRun : public testrun::TwoRuns {
protected:
    // The binary with plain options (no script), output and status.
    testrun::RunResult command(const std::string& options) {
        const fs::path log = dir / "cmd.out";
        // Options go to the shell unquoted, so a caller must quote its own paths; that also lets
        // the last check pass an empty argument.
        const std::string cmd =
            std::string("'") + QM_BINARY + "' " + options + " > '" + log.string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(log).rdbuf();
        // std::system gives a wait status, not an exit code. Exit 2 comes back as 2, an end by
        // signal 11 as 139.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ss.str()};
    }
    // ASSERT_ macros need a void function, and a failing one leaves just this helper: the calling
    // test runs on.
    static void corrupt(const fs::path& db, const char* sql) {
        sqlite3* c = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(c);
    }
};

TEST_F(SaveFilesRun, RunnerExportAndImportAcrossRestarts) {
    const fs::path ex = dir / "ex";
    auto first = play(
        "set key:isimyazildimi 1\nrun 7\nset GameManager._Para 777777\nset key:YeniPara "
        "777777\nexport " +
        ex.string() + "\n");
    ASSERT_EQ(first.rc, 0) << first.out;
    const std::string file = printed(first.out, "export");
    // Fatal, because the path is pasted into the next scripts.
    ASSERT_FALSE(file.empty()) << first.out;
    EXPECT_EQ(fs::path(file).parent_path(), ex);

    // Later progress, then the copy taken back: the game starts again on it.
    auto second = play("run 7\nset key:YeniPara 5\nimport " + file +
                       "\nrun 7\nexpect scene == Sahne\nprint GameManager._Para\n");
    ASSERT_EQ(second.rc, 0) << second.out;
    EXPECT_EQ(printed(second.out, "GameManager._Para"), "777777");
    // A new process on the same data folder, so the 777777 must come from the save and not from
    // memory.
    auto third = play("run 7\nprint GameManager._Para\nprint key:YeniPara\n");
    EXPECT_EQ(printed(third.out, "GameManager._Para"), "777777") << third.out;

    // A copy carrying NaN is refused with the line and the key; the save stays.
    const fs::path bad = dir / "bad.es2";
    // The damage goes into a second file; the good export stays as it was.
    fs::copy_file(file, bad);
    corrupt(bad, "UPDATE kv SET value='NaN' WHERE key='YeniPara'");
    auto refused = play("run 7\nimport " + bad.string() + "\nprint key:YeniPara\n");
    EXPECT_EQ(refused.rc, 1) << refused.out;
    EXPECT_NE(refused.out.find("line 2: import: bad.es2 is not a usable save"), std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find("YeniPara"), std::string::npos);
    EXPECT_EQ(printed(refused.out, "key:YeniPara"), "777777");
}

TEST_F(SaveFilesRun, CommandLineExportAndImport) {
    // dir/data is the folder play() uses, so the scripted run below fills the save exported here;
    // dir/other starts with nothing.
    const fs::path data = dir / "data", other = dir / "other", ex = dir / "ex";
    // Nothing saved yet: nothing to export.
    auto empty = command("--data-dir '" + data.string() + "' --export-save '" + ex.string() + "'");
    EXPECT_EQ(empty.rc, 1) << empty.out;
    EXPECT_NE(empty.out.find("no game is saved"), std::string::npos) << empty.out;

    ASSERT_EQ(play("run 7\nset key:YeniPara 4321\n").rc, 0);
    auto out = command("--data-dir '" + data.string() + "' --export-save '" + ex.string() + "'");
    ASSERT_EQ(out.rc, 0) << out.out;
    std::string file = out.out.substr(0, out.out.find('\n'));
    ASSERT_TRUE(fs::is_regular_file(file)) << out.out;

    auto in = command("--data-dir '" + other.string() + "' --import-save '" + file + "'");
    ASSERT_EQ(in.rc, 0) << in.out;
    // Exporting again from the second folder shows what the import stored there.
    auto check = command("--data-dir '" + other.string() + "' --export-save '" + ex.string() + "'");
    ASSERT_EQ(check.rc, 0) << check.out;
    sqlite3* c = nullptr;
    std::string copy = check.out.substr(0, check.out.find('\n'));
    // A read-only open fails on an absent file, where a plain open would create an empty one.
    ASSERT_EQ(sqlite3_open_v2(copy.c_str(), &c, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(c, "SELECT value FROM kv WHERE key='YeniPara'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "4321");
    sqlite3_finalize(st);
    sqlite3_close(c);

    auto bad = command("--data-dir '" + other.string() + "' --import-save '" + dir.string() + "'");
    EXPECT_EQ(bad.rc, 1);
    EXPECT_NE(bad.out.find("not imported"), std::string::npos) << bad.out;
    // An empty path gives status 2, apart from the 1 of an export or import that fails.
    EXPECT_EQ(command("--export-save ''").rc, 2);
}

}  // namespace
}  // namespace qm
