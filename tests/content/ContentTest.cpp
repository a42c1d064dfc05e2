/*
 * Writes small JSON files into a temporary folder and reads them back through the content and
 * settings loaders, checking the values and the exact wording of the errors. Content readers add a
 * fault to a shared error list and return a default, so a test can make several calls and then
 * count the messages. Settings come in layers, a default under a file under an override, and a
 * refused input must leave the earlier value standing. One test loads the real content folder
 * instead, so a mistake in the shipped files fails here as well.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "platform/content/ContentFile.h"
#include "platform/content/Settings.h"
#include "scenes/GameContent.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, removed afterwards. The content tests use it as it is, the
// settings tests build on it.
class TempDir : public ::testing::Test {
public:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps the bytes as given, so the lines and columns in parse errors match the
    // text in the test. The stream closes before the path is returned, and a second write to the
    // same name replaces the file.
    fs::path write(const std::string& name, const std::string& text) const {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    fs::path dir;
};

using ContentFileTest = TempDir;

// Shared by the good and the faulty readings, whose expected messages quote its names and values.
// It has a fraction and a whole number under "cycle", an empty list and a list with a fraction, so
// change it together with those messages.
const char* kOffices = R"({"comment": "test offices", "entries": [
    {"name": "Garage", "price": 10, "cycle": 1.5, "levels": [1, 2, 3], "rates": [0.5, 2]},
    {"name": "Glass Tower", "price": 2500, "cycle": 4, "levels": [], "rates": [1]}
]})";

TEST_F(ContentFileTest, GoodFileReadsEveryKind) {
    std::vector<std::string> errors;
    ContentFile f = ContentFile::load(write("offices.json", kOffices), errors);
    // True asks for exactly this count, false for at least this many.
    f.expectCount(2, true);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f.text(1, "name"), "Glass Tower");
    EXPECT_EQ(f.integer(1, "price", 0, 10000), 2500);
    EXPECT_DOUBLE_EQ(f.number(0, "cycle", 0.1, 60), 1.5);
    // The same field is 1.5 in the first entry; whether it reads as an integer depends on the
    // value, not on the field.
    EXPECT_EQ(f.integer(1, "cycle"), 4);
    EXPECT_EQ(f.integers(0, "levels"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(f.integers(1, "levels").empty());
    EXPECT_EQ(f.numbers(0, "rates"), (std::vector<double>{0.5, 2}));
    EXPECT_TRUE(f.has(0, "rates"));
    // Asking whether a field exists is no fault: the error list checked next must still be empty.
    EXPECT_FALSE(f.has(0, "satisfiyati"));
    EXPECT_TRUE(errors.empty()) << errors.front();
    // An absolute path is named as the editor knows it: folder and file.
    EXPECT_EQ(f.displayName(), dir.filename().string() + "/offices.json");
}

struct Fault {
    const char* what;
    // Makes a single faulty call; a second one could add another error and break the count.
    std::function<void(ContentFile&)> read;
    std::string error;  // after "<dir>/offices.json: "
};

TEST_F(ContentFileTest, EachFaultGivesOneClearError) {
    // Calls count entries from 0 and messages from 1, so integer(1, ...) is reported as entry 2.
    // List items count from 1 as well: the 0.5 that opens "rates" is item 1.
    const std::vector<Fault> faults = {
        {"missing field", [](ContentFile& f) { f.integer(1, "satisfiyati"); },
         R"(entry 2 ("Glass Tower"): field "satisfiyati" is missing)"},
        {"text for number", [](ContentFile& f) { f.number(0, "name"); },
         R"(entry 1 ("Garage"): field "name" should be a number, not text)"},
        {"number for text", [](ContentFile& f) { f.text(0, "price"); },
         R"(entry 1 ("Garage"): field "price" should be text, not a number)"},
        {"above range", [](ContentFile& f) { f.integer(1, "price", 0, 1000); },
         R"(entry 2 ("Glass Tower"): field "price" is 2500, should be from 0 to 1000)"},
        {"below minimum", [](ContentFile& f) { f.number(0, "cycle", 2); },
         R"(entry 1 ("Garage"): field "cycle" is 1.5, should be at least 2)"},
        {"fraction for integer", [](ContentFile& f) { f.integer(0, "cycle"); },
         R"(entry 1 ("Garage"): field "cycle" should be a whole number, not 1.5)"},
        {"fraction in integer list", [](ContentFile& f) { f.integers(0, "rates"); },
         R"(entry 1 ("Garage"): field "rates" item 1 should be a whole number, not 0.5)"},
        {"number for list", [](ContentFile& f) { f.numbers(1, "price"); },
         R"(entry 2 ("Glass Tower"): field "price" should be a list of numbers, not a number)"},
        {"not in choice",
         [](ContentFile& f) {
             f.choice(0, "name", {"lab", "city"});
         },
         R"(entry 1 ("Garage"): field "name" is "Garage", should be one of "lab", "city")"},
        {"too few entries", [](ContentFile& f) { f.expectCount(3, false); },
         "has 2 entries, needs at least 3"},
        {"not exactly", [](ContentFile& f) { f.expectCount(1, true); },
         "has 2 entries, needs exactly 1"},
    };
    const fs::path file = write("offices.json", kOffices);
    for (const auto& fault : faults) {
        std::vector<std::string> errors;
        // Loaded again for each fault with its own error list, so no message carries over from the
        // case before.
        ContentFile f = ContentFile::load(file, errors);
        fault.read(f);
        ASSERT_EQ(errors.size(), 1u) << fault.what;
        EXPECT_EQ(errors[0], f.displayName() + ": " + fault.error) << fault.what;
    }
}

TEST_F(ContentFileTest, FaultReturnsDefaultAndEntryWithoutNameIsNamedByIndex) {
    std::vector<std::string> errors;
    // Neither entry has a usable name: the first has an empty title, the second none. Their
    // messages therefore give the number alone.
    ContentFile f = ContentFile::load(
        write("x.json", R"({"entries": [{"title": "", "n": 5}, {"n": "five", "t": ""}]})"), errors);
    EXPECT_EQ(f.integer(1, "n"), 0);
    EXPECT_EQ(f.text(1, "t"), "");
    // With true an empty text is allowed, so four calls leave three errors.
    EXPECT_EQ(f.text(1, "t", true), "");
    // A number out of range gives 0, neither the 5 that was read nor the limit 6.
    EXPECT_EQ(f.integer(0, "n", 6), 0);
    ASSERT_EQ(errors.size(), 3u);
    const std::string name = f.displayName();
    EXPECT_EQ(errors[0], name + R"(: entry 2: field "n" should be a whole number, not text)");
    EXPECT_EQ(errors[1], name + R"(: entry 2: field "t" is empty)");
    EXPECT_EQ(errors[2], name + R"(: entry 1: field "n" is 5, should be at least 6)");
}

TEST_F(ContentFileTest, BrokenFilesGiveOneErrorEach) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file at all
        // The start of the message after the file's name; the parser's own words may follow.
        std::string error;
    } cases[] = {
        {"missing file", nullptr, "the file is missing or cannot be read"},
        {"bad JSON", "{\"entries\": [\n  {\"a\": 1},\n  {\"b\" 2}\n]}",
         "line 3, column 8: bad JSON"},
        {"no entries list", R"({"comment": "x"})", "should be an object with an \"entries\" list"},
        {"entry not an object", R"({"entries": [{"a": 1}, 7]})",
         "entry 2 should be an object, not a number"},
        {"number too large for a double", R"({"entries": [{"a": 1}, {"price": 1e999}]})",
         "entry 2: field \"price\" cannot be read: number overflow parsing '1e999' (line 1"},
        {"a pipe", "", "is not a regular file"},
        {"number too large in a list", R"({"entries": [{"a": [1, -1e400]}]})",
         "entry 1: field \"a\" cannot be read: number overflow parsing '-1e400'"},
    };
    for (const auto& c : cases) {
        fs::path file = c.text ? write("broken.json", c.text) : dir / "absent.json";
        // An empty text marks the pipe case, and the null check has to come first. A pipe without
        // a writer would block whoever opens it for reading, so the loader must look at the kind
        // of file before it opens it.
        if (c.text && !*c.text) {
            file = dir / "pipe.json";
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        std::vector<std::string> errors;
        ContentFile f = ContentFile::load(file, errors);
        // Readers and counts on a broken file must not pile more errors on the first.
        f.expectCount(2, false);
        f.integer(1, "a");
        ASSERT_EQ(errors.size(), 1u) << c.what << ": " << errors.back();
        EXPECT_EQ(errors[0].rfind(f.displayName() + ": " + c.error, 0), 0u)
            << c.what << ": " << errors[0];
    }
}

TEST(ContentFolder, RealContentLoadsWithoutErrors) {
    GameContent content;
    std::vector<std::string> errors;
    // Not fatal, so the loop below still lists what went wrong.
    EXPECT_TRUE(GameContent::load(fs::path(QM_SOURCE_DIR) / "content", content, errors));
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_GE(content.story.size(), 3u);
}

TEST_F(ContentFileTest, StoryChecksArtAndCardLength) {
    write("story.json", R"({"entries": [
        {"title": "One", "text": "a", "art": "lab"},
        {"title": "Two", "text": "b", "art": "castle"},
        {"title": "Three and a title far too long", "text": "c", "art": "city"}]})");
    GameContent content;
    std::vector<std::string> errors;
    EXPECT_FALSE(GameContent::load(dir, content, errors));
    // Only the story is under test; the other content files are absent from this folder.
    std::erase_if(errors,
                  [](const std::string& e) { return e.find("story.json") == std::string::npos; });
    ASSERT_EQ(errors.size(), 2u);
    // "castle" is well-formed text but not one of the pictures a story card can have.
    EXPECT_NE(errors[0].find(R"(entry 2 ("Two"): field "art" is "castle")"), std::string::npos);
    // The title is 30 characters long, and the message gives that length.
    EXPECT_NE(errors[1].find(R"(entry 3 ("Three and a title far too long"): field "title" has 30)"),
              std::string::npos);
}

// The defaults also fix which names exist: a file or an override may change these three and no
// others. The base SetUp must run first, as it makes the folder that write() needs.
class SettingsTest : public TempDir {
public:
    void SetUp() override {
        TempDir::SetUp();
        s.setDefault("serverAddress", "https://default.example");
        s.setDefault("adTimer", "30");
        s.setDefault("hashSecret", "built-in");
        s.markSecret("hashSecret");
    }
    Settings s;
    std::vector<std::string> errors;
};

TEST_F(SettingsTest, LayersOverrideInOrder) {
    EXPECT_EQ(s.get("serverAddress"), "https://default.example");
    // Defaults are kept as text, and getNumber() reads "30" as a number.
    EXPECT_DOUBLE_EQ(s.getNumber("adTimer"), 30);

    ASSERT_TRUE(
        s.loadFile(write("settings.json", R"({"adTimer": 12.5, "serverAddress": "f"})"), errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.get("serverAddress"), "f");
    EXPECT_DOUBLE_EQ(s.getNumber("adTimer"), 12.5);

    std::string error;
    ASSERT_TRUE(s.override("adTimer=7", &error)) << error;
    // Only the first = separates name and value, so a value may contain more of them.
    ASSERT_TRUE(s.override("serverAddress=a=b", &error)) << error;
    EXPECT_DOUBLE_EQ(s.getNumber("adTimer"), 7);
    EXPECT_EQ(s.get("serverAddress"), "a=b");

    // A file read after --set does not undo it.
    ASSERT_TRUE(s.loadFile(write("late.json", R"({"adTimer": 99})"), errors));
    EXPECT_DOUBLE_EQ(s.getNumber("adTimer"), 7);
}

TEST_F(SettingsTest, RejectsUnknownNamesAndBadInput) {
    std::string error;
    // The name is misspelt on purpose: an unknown setting is refused and named, not stored
    // quietly.
    EXPECT_FALSE(s.override("severAddress=x", &error));
    EXPECT_NE(error.find("unknown setting \"severAddress\""), std::string::npos) << error;
    EXPECT_FALSE(s.override("adTimer", &error));
    EXPECT_NE(error.find("name=value"), std::string::npos) << error;
    EXPECT_EQ(s.get("adTimer"), "30");

    // A settings file that does not exist is no error, unlike a content file: the defaults simply
    // stay.
    EXPECT_TRUE(s.loadFile(dir / "no-such.json", errors));
    EXPECT_TRUE(errors.empty());

    EXPECT_FALSE(s.loadFile(write("bad.json", "{\"adTimer\": "), errors));
    ASSERT_EQ(errors.size(), 1u);
    // The text breaks off after 12 characters, so the parser stops at column 13.
    EXPECT_NE(errors[0].find("bad.json: bad JSON, parse error at line 1, column 13"),
              std::string::npos)
        << errors[0];
    // loadFile adds to the list, so the earlier error has to go before counting.
    errors.clear();
    EXPECT_FALSE(s.loadFile(write("typo.json", R"({"adTimr": 1, "adTimer": true})"), errors));
    // Both faults are reported, the unknown name and the true where a number belongs, and adTimer
    // keeps its default.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(s.get("adTimer"), "30");
}

TEST_F(SettingsTest, NumbersTooLargeAndFilesThatAreNotFilesAreOneLineErrors) {
    struct Case {
        const char* what;
        // Creates the file when its turn comes, after SetUp has made the folder.
        std::function<fs::path()> make;
        std::string error;
    } cases[] = {
        {"1e999", [&] { return write("big.json", R"({"serverAddress": "x", "adTimer": 1e999})"); },
         ": setting \"adTimer\" cannot be read: number overflow parsing '1e999'"},
        {"a pipe",
         [&] {
             fs::path p = dir / "fifo.json";
             // EXPECT, because the lambda returns a path and the fatal form needs a void function.
             EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         ": is not a regular file"},
        {"a folder",
         [&] {
             fs::create_directories(dir / "folder.json");
             return dir / "folder.json";
         },
         ": is not a regular file"},
    };
    for (auto& c : cases) {
        errors.clear();
        fs::path p = c.make();
        EXPECT_FALSE(s.loadFile(p, errors)) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << c.what;
        EXPECT_NE(errors[0].find(p.generic_string() + c.error), std::string::npos)
            << c.what << ": " << errors[0];
        // Every failed load must leave the default in force.
        EXPECT_EQ(s.getNumber("adTimer"), 30) << c.what;
    }
}

TEST_F(SettingsTest, DescribeHidesSecrets) {
    std::string error;
    ASSERT_TRUE(s.override("hashSecret=s3cr3t-value", &error));
    EXPECT_EQ(s.get("hashSecret"), "s3cr3t-value");
    EXPECT_TRUE(s.isSecret("hashSecret"));
    EXPECT_FALSE(s.isSecret("adTimer"));
    const std::string d = s.describe();
    // The lines are in order of name, not in the order the defaults were set. A secret is listed
    // so that one can see it exists, with its value replaced, while get() still returns the real
    // one to the program.
    EXPECT_EQ(d, "adTimer = 30\nhashSecret = (hidden)\nserverAddress = https://default.example\n");
    EXPECT_EQ(d.find("s3cr3t"), std::string::npos);
}

}  // namespace
}  // namespace qm
