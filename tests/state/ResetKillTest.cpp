// The game killed at random moments of a reset never loses what the reset carries over:
// the next start has either the old game or the new one, with the same name, id,
// crystals, diamonds and chests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kSetup =
    "set key:isimyazildimi 1\n"
    "set key:PlayerName Quill\n"
    "set key:PlayerUniqueid 777\n"
    "set key:CRYSTAL 500\n"
    "set key:MaviOz 3\n"
    "set key:LCboxNum 2\n"
    "run 7\n"
    "set key:OldGame 1\n"
    "tap @BottomButtons.MenuBut\n"
    "run 0.2\n"
    "toggle Menu/Body/List/Rows/ResetTile/Toggle on\n"
    "tap @ResetGame.AreYouSure\n"
    "tap @ResetGame.ResetGameBut\n";

std::string binaryArgs(const fs::path& dir, const fs::path& script) {
    return std::string(QM_BINARY) + " --headless --data-dir " + dir.string() +
           " --clock 2026-01-01T12:00:00Z --script " + script.string();
}

// Starts the game on the script and kills it once it has printed "at = ...". The script
// then holds still on a screenshot into a pipe nobody reads, so the kill lands exactly
// after the frames asked for.
void runAndKill(const fs::path& dir, const std::string& script) {
    fs::path block = dir / "hold.png";
    ASSERT_EQ(mkfifo(block.c_str(), 0600), 0);
    fs::path file = dir / "kill.qms";
    std::ofstream(file) << script << "print at\nshot " << block.string() << "\nrun 60\n";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], 1);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        close(out[0]);
        execl("/bin/sh", "sh", "-c", ("exec " + binaryArgs(dir, file)).c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[256];
    bool marked = false;
    while (!marked && fgets(line, sizeof line, in))
        marked = std::string(line).rfind("at = ", 0) == 0;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    fclose(in);
    ASSERT_TRUE(marked) << "the game ended before the kill point";
    ASSERT_TRUE(WIFSIGNALED(status));
}

std::map<std::string, std::string> runToEnd(const fs::path& dir, const std::string& script) {
    fs::path file = dir / "after.qms";
    std::ofstream(file) << script;
    std::map<std::string, std::string> values;
    FILE* p = popen((binaryArgs(dir, file) + " 2>/dev/null").c_str(), "r");
    if (!p) return values;
    char line[512];
    while (fgets(line, sizeof line, p)) {
        std::string l(line);
        auto eq = l.find(" = ");
        if (eq != std::string::npos) values[l.substr(0, eq)] = l.substr(eq + 3, l.size() - eq - 4);
    }
    pclose(p);
    return values;
}

TEST(ResetKill, TwentyKillsDuringTheResetNeverLoseTheCarriedValues) {
    std::mt19937 rng(1406);
    int newGames = 0, oldGames = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        char tmpl[] = "/tmp/qm-resetkill-XXXXXX";
        fs::path dir(mkdtemp(tmpl));
        // Frames of the reset scene and the boot after it: up to 1.6 s of play.
        const int frames = std::uniform_int_distribution<int>(0, 96)(rng);
        runAndKill(dir, std::string(kSetup) + "frames " + std::to_string(frames) + "\n");
        auto v = runToEnd(dir,
                          "run 8\nprint scene\nprint key:PlayerName\nprint key:PlayerUniqueid\n"
                          "print GameManager._Crystal\nprint Player.maviOz\n"
                          "print Player.legendKutu\nprint GameManager._Para\nprint key:OldGame\n");
        EXPECT_EQ(v["scene"], "Sahne");
        EXPECT_EQ(v["key:PlayerName"], "Quill");
        EXPECT_EQ(v["key:PlayerUniqueid"], "777");
        EXPECT_EQ(v["GameManager._Crystal"], "500");
        EXPECT_EQ(v["Player.maviOz"], "3");
        EXPECT_EQ(v["Player.legendKutu"], "2");
        // Either the reset had not swapped the save yet, or it had: nothing in between.
        EXPECT_EQ(v["GameManager._Para"], "15000");
        if (v["key:OldGame"] == "1")
            ++oldGames;
        else if (v["key:OldGame"] == "none")
            ++newGames;
        else
            ADD_FAILURE() << "marker " << v["key:OldGame"];
        fs::remove_all(dir);
    }
    // The random moments fall on both sides of the swap.
    EXPECT_GT(newGames, 0);
    EXPECT_GT(oldGames, 0);
}

}  // namespace
