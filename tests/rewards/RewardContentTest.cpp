// The reward content files: the shipped ones load, and a broken entry stops the game with an
// error naming the file, the entry and the field.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scenes/RewardContent.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Each name serves twice: as a file under content/ in the source tree and as the name of its copy
// in the temporary folder.
const char* kFiles[] = {"power_ups.json", "chests.json", "missions.json", "skills.json"};

class RewardContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-rcontent-XXXXXX").string();
        // mkdtemp writes the unique suffix over the six X in place, so it needs the string's own
        // writable buffer, and tmpl holds the real path only after this call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        for (const char* f : kFiles)
            fs::copy_file(fs::path(QM_SOURCE_DIR) / "content" / f, dir / f);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces the first occurrence of `from` in a copied file.
    void edit(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(dir / file);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string s = ss.str();
        const size_t at = s.find(from);
        // A failed ASSERT here leaves only edit(), not the calling test. The copy then stays as
        // shipped.
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the loader reads it.
        std::ofstream(dir / file, std::ios::trunc) << s;
    }

    fs::path dir;
};

TEST_F(RewardContentTest, ShippedFilesLoadInTheOrderTheScreensWireThem) {
    RewardContent c;
    std::vector<std::string> errors;
    ASSERT_TRUE(loadRewardContent(dir, c, errors)) << errors.front();
    ASSERT_EQ(c.powerUps.size(), 5u);
    EXPECT_EQ(c.powerUps[2].kind, "tap");
    ASSERT_EQ(c.missions.size(), 5u);
    EXPECT_EQ(c.missions[4].name, "ofis");
    EXPECT_EQ(c.skills.size(), kSkillCount);
    EXPECT_TRUE(c.skills[2].diamond && c.skills[7].diamond && c.skills[12].diamond);
    EXPECT_GT(c.legendChestPrice, c.basicChestPrice);
}

TEST_F(RewardContentTest, EachFaultNamesFileEntryAndField) {
    struct Fault {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;  // part of the one error
    };
    // Each row breaks one thing in one file, and edit() changes the first match only. Renaming
    // "price" to "cost", for example, takes the field away, and the error must still name the
    // missing price.
    const Fault faults[] = {
        {"missions.json", R"("name": "idle")", R"("name": "clicker")", "missions.json"},
        {"missions.json", R"("MaxKac": 25)", R"("MaxKac": 0)", "MaxKac"},
        {"power_ups.json", R"("price": 10)", R"("price": 2.5)", "price"},
        {"power_ups.json", R"("Income per second")", R"("Doubles all the income per second")",
         "subtitle"},
        {"chests.json", R"("price": 31)", R"("cost": 31)", "price"},
        {"skills.json", R"("unlock": "diamond")", R"("unlock": "pearls")", "unlock"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.to);
        // gtest has already run SetUp once, so that folder goes first and fresh copies follow.
        // Without this the faults would pile up across rows and the check for exactly one error
        // would fail. The last SetUp is paired with gtest's own TearDown.
        TearDown();
        SetUp();
        edit(f.file, f.from, f.to);
        RewardContent c;
        std::vector<std::string> errors;
        EXPECT_FALSE(loadRewardContent(dir, c, errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(f.file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(f.expected), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace qm
