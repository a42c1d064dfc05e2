// The headless runner: script checking and exit codes, value printing, test setup through
// `set`, pressing targets, and the statics registry behind print/set/reset.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/StaticRegistry.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Drives a GameHost inside the test process through a Runner, with no child process. Tests pass
// script text to script(), then compare the exit code, the text captured in out, and the engine,
// save or static values they read directly. The host lives for the whole test, so each script
// continues from the state the previous one left. The GameManager and RewardBonuses values are
// statics, which belong to the process and not to this fixture.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-runner-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        // A fixed clock keeps results independent of the day the tests are run.
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        // 60 is the starting frame rate, so "run 1" advances 60 frames until a script changes it
        // with fps.
        runner = std::make_unique<Runner>(*host, out, 60);
    }
    void TearDown() override {
        // The runner works on the host, and the host on files in dir, so they go in that order.
        // Left to the destructors, both would outlive the folder, since members are destroyed
        // after TearDown.
        runner.reset();
        host.reset();
        fs::remove_all(dir);
    }
    int script(const std::string& text) {
        // Emptied first, so output() holds only what the latest script printed.
        out.str("");
        return runner->runScript(text);
    }
    std::string output() const { return out.str(); }

    fs::path dir;
    std::unique_ptr<GameHost> host;
    std::ostringstream out;
    std::unique_ptr<Runner> runner;
};

TEST_F(RunnerTest, ExitCodes) {
    struct Case {
        const char* script;
        int rc;
    };
    // A 2 is a line refused while reading the script; a 1 is a line that reads well but fails when
    // carried out, such as an unknown field or 2.5 for an int key. 1e999 overflows a double to
    // infinity, while 1e39 fits a double but is beyond a float's limit of about 3.4e38. Releasing
    // a target that does not exist is no error, and quit ends the script before the expect that
    // would fail.
    const Case cases[] = {
        {"expect scene == StartScene", 0},
        {"expect scene == Story", 1},
        {"bogus 3", 2},
        {"expect scene =~ StartScene", 2},
        {"expect scene", 2},
        {"run soon", 2},
        {"run -1", 2},
        {"fps 0", 2},
        {"hold Foo long", 2},
        {"scroll Foo 1 down", 2},
        {"toggle Foo maybe", 2},
        {"print", 2},
        {"pause now", 2},
        {"set key:N:int 2.5", 1},
        {"set key:N:number 2", 1},
        {"set GameManager._Level abc", 1},
        {"set Nobody.field 1", 1},
        {"run inf", 2},
        {"run nan", 2},
        {"run 1e999", 2},
        {"frames -3", 2},
        {"fps 1e10", 2},
        {"away nan", 2},
        {"away 1e300", 2},
        {"hold Foo inf", 2},
        {"choose Foo 1.5", 2},
        {"set key:X:float 1e39", 2},
        {"set GameManager._Para nan", 2},
        {"set GameManager._Para -inf", 2},
        {"set key:YeniPara:float 1e999", 2},
        {"press", 2},
        {"release Nothing/There", 0},
        {"# only a comment\n\n   \n", 0},
        {"quit\nexpect scene == Nowhere", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(script(c.script), c.rc) << output();
    }
}

TEST_F(RunnerTest, BadLineStopsTheScriptBeforeAnythingRuns) {
    EXPECT_EQ(script("set GameManager._Para 5\nrun 1\nexpect scene == StartScene\nbogus\n"), 2);
    EXPECT_NE(output().find("line 4"), std::string::npos) << output();
    // The exit code alone would not show that nothing ran. The set and run commands ahead of the
    // bad line are valid, so money still at 0 and no frames prove the whole text is checked first.
    EXPECT_EQ(GameManager::_Para, 0);
    EXPECT_EQ(host->engine().frameCount(), 0u);
}

// Streaming runs each line as it comes: the lines before a bad one have run, and the bad
// one ends the run with its number.
TEST_F(RunnerTest, StreamRunsLinesAsTheyArriveAndStopsAtABadOne) {
    std::istringstream in(
        "set GameManager._Para 5\nrun 1\nprint GameManager._Para\nrun inf\nrun 1\n");
    out.str("");
    EXPECT_EQ(runner->runStream(in), 2);
    EXPECT_EQ(GameManager::_Para, 5);
    // One second at 60 frames. The last run command, after the bad line, would have made it 120.
    EXPECT_EQ(host->engine().frameCount(), 60u);
    EXPECT_NE(output().find("GameManager._Para = 5\n"), std::string::npos) << output();
    EXPECT_NE(output().find("line 4: run: \"inf\" is not a number"), std::string::npos) << output();
}

TEST_F(RunnerTest, FailedExpectNamesLineAndActualValue) {
    EXPECT_EQ(script("set GameManager._Level 3\n\nexpect GameManager._Level >= 4\n"), 1);
    EXPECT_NE(output().find("line 3"), std::string::npos) << output();
    EXPECT_NE(output().find("actual 3"), std::string::npos) << output();
}

TEST_F(RunnerTest, PrintFormats) {
    struct Case {
        const char* setup;
        const char* expr;
        const char* printed;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it prints correctly only if
    // whole numbers never pass through one. A float 0.3 widened to double would print as
    // 0.30000001192092896, so floats need their own shortest form. Unknown keys, texts and fields
    // read as "none", but active: on a missing object reads as false.
    const Case cases[] = {
        {"set GameManager._Para 15000", "GameManager._Para", "15000"},
        {"set GameManager._Para 0.1", "GameManager._Para", "0.1"},
        {"set GameManager._Para 1.5e20", "GameManager._Para", "1.5e+20"},
        {"set GameManager._Reputation 9007199254740993", "GameManager._Reputation",
         "9007199254740993"},
        {"set GameManager.OyunailkGirismi true", "GameManager.OyunailkGirismi", "true"},
        {"set GameManager.OyunailkGirismi false", "GameManager.OyunailkGirismi", "false"},
        {"set GameManager.KarakterAktifidleX 0.3", "GameManager.KarakterAktifidleX", "0.3"},
        {"set key:F:float 0.3", "key:F", "0.3"},
        {"set key:I 42", "key:I", "42"},
        {"set key:T hello world", "key:T", "hello world"},
        {"", "key:Missing", "none"},
        {"", "text:No/Such/Thing", "none"},
        {"", "Nobody.field", "none"},
        {"", "active:No/Such/Thing", "false"},
        {"", "scene", "StartScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        ASSERT_EQ(script(std::string(c.setup) + "\nprint " + c.expr), 0) << output();
        // The whole output is compared, so this also checks that the setup line printed nothing.
        EXPECT_EQ(output(), std::string(c.expr) + " = " + c.printed + "\n");
    }
}

TEST_F(RunnerTest, SetKeyTypeRules) {
    SaveStore& s = host->save();
    // One existing key of each type, so the cases can show that a plain set keeps the type already
    // stored: 42 written to OldText stays text.
    s.setInt("OldInt", 5);
    s.setString("OldText", "abc");
    s.setFloat("OldFloat", 1.5f);
    using T = SaveStore::Type;
    struct Case {
        const char* line;
        const char* key;
        T type;
        const char* printed;
    };
    // A new key takes its type from the value: whole numbers become Int, decimals Float, and the
    // rest Text, including "inf". A suffix such as :int overrides both the value and the stored
    // type, as the last case does to OldText. The cases run in order on one save.
    const Case cases[] = {
        {"set key:OldInt 7", "OldInt", T::Int, "7"},
        {"set key:OldText 42", "OldText", T::Text, "42"},
        {"set key:OldFloat 2", "OldFloat", T::Float, "2"},
        {"set key:NewWhole 12", "NewWhole", T::Int, "12"},
        {"set key:NewNegative -3", "NewNegative", T::Int, "-3"},
        {"set key:NewDecimal 1.5", "NewDecimal", T::Float, "1.5"},
        {"set key:NewWord hello", "NewWord", T::Text, "hello"},
        {"set key:NewInf inf", "NewInf", T::Text, "inf"},
        {"set key:ForcedText:text 7", "ForcedText", T::Text, "7"},
        {"set key:ForcedFloat:float 3", "ForcedFloat", T::Float, "3"},
        {"set key:OldText:int 8", "OldText", T::Int, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(script(c.line), 0) << output();
        EXPECT_EQ(s.typeOf(c.key), c.type);
        ASSERT_EQ(script(std::string("print key:") + c.key), 0);
        EXPECT_EQ(output(), std::string("key:") + c.key + " = " + c.printed + "\n");
    }
    // A value that does not fit the kept type is refused, and the key is unchanged.
    EXPECT_EQ(script("set key:OldInt 2.5"), 1);
    // Above the int limit of 2147483647. The value is refused, not stored as a float or as text,
    // and the key is not created.
    EXPECT_EQ(script("set key:Huge 3000000000"), 1);
    // 7 comes from the first case in the table, not from the 5 stored at the start.
    EXPECT_EQ(s.getInt("OldInt"), 7);
    EXPECT_FALSE(s.exists("Huge"));
}

TEST_F(RunnerTest, ExpectOperators) {
    struct Case {
        const char* line;
        int rc;
    };
    // The ~= tolerance lies between two cases: a difference of about 5.6e-17 passes and one of
    // 1e-7 fails. Compared as text, "9" would sort after "10". A missing key reads as the word
    // none, which is why it "has o".
    const Case cases[] = {
        {"expect GameManager._Para ~= 0.3", 0},
        {"expect GameManager._Para ~= 0.3000001", 1},
        {"expect GameManager._Para == 0.3", 1},  // 0.1 + 0.2 is not exactly 0.3
        {"expect GameManager._Para > 0.29", 0},
        {"expect GameManager._Level < 10", 0},  // numbers compare as numbers
        {"expect GameManager._Level <= 9", 0},
        {"expect GameManager._Level != 9", 1},
        {"expect scene has Start", 0},
        {"expect scene has Story", 1},
        {"expect key:Missing == none", 0},
        {"expect key:Missing has o", 0},
    };
    // Set once for the whole table, since the cases only read.
    ASSERT_EQ(script("set GameManager._Para 0.30000000000000004\nset GameManager._Level 9"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(script(c.line), c.rc) << output();
    }
}

TEST_F(RunnerTest, TapPressesOnlyVisibleTargetsAndIndexCountsHiddenOnes) {
    Engine& e = host->engine();
    int hits[2] = {0, 0};
    GameObject* root = e.createObject("Probes");
    GameObject* b[2];
    for (int i = 0; i < 2; ++i) {
        b[i] = e.createObject("B" + std::to_string(i + 1), root);
        // hits is captured by reference so the test sees the counts, but i by value, because the
        // loop variable is gone by the time a button is pressed.
        b[i]->addComponent<Button>()->bind("Probe.Hit", [&hits, i] { ++hits[i]; });
    }
    b[0]->setActive(false);

    // A tap that presses nothing is not a failure: the script still returns 0 and the only sign is
    // a notice. The hit counters are what prove whether the press happened.
    EXPECT_EQ(script("tap Probes/B1"), 0);
    EXPECT_NE(output().find("notice"), std::string::npos) << output();
    EXPECT_EQ(hits[0], 0);

    EXPECT_EQ(script("tap @Probe.Hit[1]"), 0);  // the hidden one
    EXPECT_NE(output().find("notice"), std::string::npos) << output();
    EXPECT_EQ(hits[0], 0);

    EXPECT_EQ(script("tap @Probe.Hit[2]"), 0);
    // A tap that lands prints nothing, so empty output means there was no notice.
    EXPECT_EQ(output(), "");
    EXPECT_EQ(hits[1], 1);

    EXPECT_EQ(script("tap @Probe.Hit"), 0);  // the first visible one
    EXPECT_EQ(hits[1], 2);

    // B2 is still visible, so this is a separate refusal from the hidden case, with its own
    // message.
    b[1]->getComponent<Button>()->interactable = false;
    EXPECT_EQ(script("tap Probes/B2\nexpect interactable:Probes/B2 == false"), 0);
    EXPECT_NE(output().find("not interactable"), std::string::npos) << output();
    EXPECT_EQ(hits[1], 2);

    // Only two buttons are bound to Probe.Hit, so index 3 is past the end and gives a notice. The
    // total stays at the two presses made earlier.
    EXPECT_EQ(script("tap @Probe.Hit[3]"), 0);
    EXPECT_NE(output().find("notice"), std::string::npos) << output();
    EXPECT_EQ(hits[0] + hits[1], 2);
}

TEST_F(RunnerTest, RunAdvancesFramesAtTheFrameRate) {
    ASSERT_EQ(script("run 1.5\nfps 30\nrun 1\nframes 3"), 0);
    // 1.5 s at 60 fps is 90 frames, 1 s at 30 fps is 30, and then 3 single frames.
    EXPECT_EQ(host->engine().frameCount(), 90u + 30u + 3u);
    // The last 3 frames use the new rate and add 3/30 = 0.1 s, so 1.5 + 1 + 0.1 = 2.6. The margin
    // allows for rounding as frame times are summed.
    EXPECT_NEAR(host->engine().time(), 2.6, 1e-3);
}

TEST_F(RunnerTest, ResetAllStaticsPutsEveryRegisteredValueBack) {
    StaticRegistry& r = StaticRegistry::all();
    // A set drops repeats, so it comes out smaller than the list if two statics share a name.
    // Lookups go by name, and one of the pair could then escape the checks below.
    std::set<std::string> distinct(r.names().begin(), r.names().end());
    EXPECT_EQ(distinct.size(), r.names().size()) << "a name is registered twice";

    // Resets first, so the values recorded as resting do not depend on what ran earlier in this
    // process.
    resetAllStatics();
    std::vector<std::string> resting;
    // Stored in the order of names(), which the final loop relies on when it pairs them by index.
    for (auto& name : r.names()) resting.push_back(formatValue(r.find(name)->get()));
    // Change every one of them to something else.
    for (auto& name : r.names()) {
        const auto* e = r.find(name);
        StaticValue v = e->get();
        // The replacement must suit the type the static holds, or set() refuses it. A bool is
        // flipped, because a fixed word could equal its current value.
        std::string other = std::holds_alternative<bool>(v) ? (std::get<bool>(v) ? "false" : "true")
                            : std::holds_alternative<std::string>(v) ? "changed"
                            : std::holds_alternative<double>(v)      ? "7.5"
                                                                     : "7";
        ASSERT_TRUE(e->set(other)) << name;
        // Guards the test itself: a static that already rests at its replacement, say an integer
        // at 7, would pass the final loop even if reset skipped it. Such a value needs a different
        // replacement above.
        ASSERT_NE(formatValue(e->get()), formatValue(v)) << name;
    }
    resetAllStatics();
    for (size_t i = 0; i < r.names().size(); ++i)
        EXPECT_EQ(formatValue(r.find(r.names()[i])->get()), resting[i]) << r.names()[i];
    // Resting values are not all zero.
    EXPECT_EQ(RewardBonuses::Click10xBonus, 1);
    EXPECT_EQ(RewardBonuses::Ofis10xBonus, 1);
    EXPECT_EQ(GameManager::_Para, 0);
}

// `lint` lists the layout findings of the frame and `expect lint == 0` holds only on a
// clean frame; without a font to measure with it fails instead of passing silently.
TEST_F(RunnerTest, LintListsFindingsAndCountsThem) {
    // No text metrics have been given to the runner yet, so this is the case without a font.
    EXPECT_EQ(script("lint\n"), 1);
    EXPECT_NE(output().find("no font"), std::string::npos) << output();
    SdlTextLayout metrics;
    ASSERT_TRUE(metrics.ready());
    // Passed by address, so metrics has to stay alive for every lint that follows.
    runner->setTextMetrics(&metrics);
    ASSERT_EQ(script("set key:isimyazildimi 1\nrun 6\nexpect scene == Sahne\n"), 0) << output();
    // A planted tiny label on the lab is found by name and counted.
    GameObject* lab = host->engine().findPath("SahneCanvas/Lab/Body");
    ASSERT_NE(lab, nullptr);
    // The count before planting. The lab may have findings of its own, so the test measures the
    // increase and does not assume a clean screen.
    ASSERT_EQ(script("lint\n"), 0);
    std::string first = output();
    GameObject* tiny = host->engine().createObject("PlantedTiny", lab);
    tiny->rect().sizeDelta = {400, 60};
    auto* t = tiny->addComponent<Text>();
    t->text = "fine print";
    // Reported below as 10 px, half of this number: lint judges the size as drawn, not the size
    // set on the label.
    t->fontSize = 20;
    // One frame passes so that the new label is part of the frame being checked. lint returns 0
    // even with findings; only an expect turns the count into a failure.
    ASSERT_EQ(script("frames 1\nlint\n"), 0);
    EXPECT_NE(output().find("lint: small-text SahneCanvas/Lab/Body/PlantedTiny: 10 px"),
              std::string::npos)
        << output();
    // Reads the number after the last "lint = ", which is 7 characters long. stoi stops at the
    // first character that is not a digit.
    auto count = [&](const std::string& s) {
        size_t at = s.rfind("lint = ");
        return std::stoi(s.substr(at + 7));
    };
    // Every finding names its object; the new ones are the planted label's.
    int planted = 0;
    // Counts mentions of the name, not lines, so the sum below holds only while each finding names
    // the label once.
    for (size_t at = output().find("PlantedTiny"); at != std::string::npos;
         at = output().find("PlantedTiny", at + 1))
        ++planted;
    EXPECT_GE(planted, 1);
    int total = count(first) + planted;
    EXPECT_EQ(count(output()), total);
    // No frame runs between these checks, so the count is the one just read. It is at least 1
    // because of the planted label, so the expect for 0 must fail.
    EXPECT_EQ(script("expect lint == " + std::to_string(total) + "\n"), 0);
    EXPECT_EQ(script("expect lint == 0\n"), 1);
}

// Comfort settings come from --set (and settings.json) into the drawing preferences; a
// value that is not 0 or 1 stops the start with a clear message.
TEST(ComfortSettings, ReadFromSettings) {
    char t[] = "/tmp/qm-comfort-XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    fs::path dir = t;
    {
        // The inner braces destroy this host before the second one is created on the same folder.
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        o.sets = {"reduceMotion=1", "largerText=1", "highContrast=1"};
        std::string error;
        auto host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        EXPECT_TRUE(host->engine().display().reduceMotion);
        // largerText is a 0 or 1 switch, while the engine holds a factor: 1 becomes a text scale
        // of 1.25.
        EXPECT_FLOAT_EQ(host->engine().display().textScale, 1.25f);
        EXPECT_TRUE(host->engine().display().highContrast);
    }
    {
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.sets = {"largerText=2"};
        std::string error;
        // A refused setting gives no host at all, and the error has to name the setting at fault.
        EXPECT_FALSE(GameHost::create(o, &error));
        EXPECT_NE(error.find("largerText"), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qm
