// The hero content files: the shipped set and the faults a bad edit must report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "scenes/HeroContent.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Reads the content folder of the source tree itself, so this checks the real files and not a
// copy. The error text after << is evaluated only when the load fails.
TEST(HeroContentFiles, ShippedContentHasEveryHeroCardAndCapsule) {
    HeroContent c;
    std::vector<std::string> errors;
    ASSERT_TRUE(loadHeroContent(fs::path(QM_SOURCE_DIR) / "content", c, errors)) << errors.front();
    // The sizes are asserted, not just expected, because the lines below index into the lists.
    ASSERT_EQ(c.heroes.size(), 29u);
    EXPECT_DOUBLE_EQ(c.heroes[0].price, 5000) << "the first-start next hero price";
    EXPECT_EQ(c.epic.size(), 3u);
    ASSERT_EQ(c.premium.size(), 3u);
    // Three pairwise checks are needed: comparing only neighbours would let the first and third
    // colour match.
    EXPECT_NE(c.premium[0].colour, c.premium[1].colour);
    EXPECT_NE(c.premium[1].colour, c.premium[2].colour);
    EXPECT_NE(c.premium[0].colour, c.premium[2].colour);
    EXPECT_FALSE(c.capsules.empty());
    EXPECT_DOUBLE_EQ(c.helperBasePrice, 1000);
}

struct BadEdit {
    const char* file;
    std::function<void(std::string&)> edit;
    const char* expected;  // part of the error
};

class HeroContentFaults : public ::testing::TestWithParam<BadEdit> {};

TEST_P(HeroContentFaults, ABadEditNamesFileEntryAndField) {
    // mkdtemp writes the folder name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/qm-herocontent-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    // All four files are copied although one is edited, so the edit is the only difference from
    // the shipped set.
    for (const char* f : {"heroes.json", "epic_heroes.json", "capsules.json", "helpers.json"})
        fs::copy_file(fs::path(QM_SOURCE_DIR) / "content" / f, dir / f);
    const BadEdit& b = GetParam();
    std::ifstream in(dir / b.file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    b.edit(text);
    // The temporary stream is flushed and closed at the end of this statement, before the loader
    // reads the file.
    std::ofstream(dir / b.file) << text;
    HeroContent c;
    std::vector<std::string> errors;
    EXPECT_FALSE(loadHeroContent(dir, c, errors));
    // Any reported error may match, so an edit that causes several errors still passes.
    bool found = false;
    for (auto& e : errors) found = found || e.find(b.expected) != std::string::npos;
    EXPECT_TRUE(found) << (errors.empty() ? "no error" : errors.back());
    fs::remove_all(dir);
}

// Without a match the text stays as it was. The shipped content then loads, and the case fails
// instead of passing unnoticed.
void replaceFirst(std::string& s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, HeroContentFaults,
    ::testing::Values(
        // The second hero no dearer than the first.
        BadEdit{"heroes.json", [](std::string& s) { replaceFirst(s, "15000.0", "4000.0"); },
                "heroes.json: entry 2 (\"Mira Coggle\"): field \"price\""},
        BadEdit{"epic_heroes.json",
                [](std::string& s) { replaceFirst(s, "\"purple\"", "\"pink\""); },
                "epic_heroes.json: entry 3"},
        // Two premium cards of one colour.
        BadEdit{"epic_heroes.json",
                [](std::string& s) {
                    const auto premium = s.find("\"kind\": \"premium\"");
                    // The search starts at the first premium entry, to pass over any purple card
                    // before it. The 8 replaced below is the length of the word with its two
                    // quotes.
                    const auto at = s.find("\"purple\"", premium);
                    s.replace(at, 8, "\"blue\"");
                },
                "has a premium card already"},
        BadEdit{
            "capsules.json",
            [](std::string& s) { replaceFirst(s, "\"cycleSeconds\": 60", "\"cycleSeconds\": 0"); },
            "field \"cycleSeconds\""},
        BadEdit{"helpers.json", [](std::string& s) { replaceFirst(s, "1000", "-1"); },
                "field \"basePrice\""}));

}  // namespace
}  // namespace qm
