// The language tables: the first-use choice from the device's language, the Part's own
// texts in all four tables, the choice in the settings menu showing at the next start of
// a label (also after a restart), and the checks of the table files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "locale/Lang.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "ui/BottomButtons.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class LangGame : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-lang-XXXXXX";
        dir = fs::path(mkdtemp(t));
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(dir);
    }
    // Starts the game (a named player) and runs it into the main scene.
    void start(const std::string& lang) {
        host.reset();
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.lang = lang;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        host->save().setInt("isimyazildimi", 1);
        run(7);
        ASSERT_EQ(host->engine().activeScene(), "Sahne");
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) host->frame(1.0f / 60);
    }
    std::string textAt(const std::string& path) {
        GameObject* o = host->engine().findPath(path);
        Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    fs::path dir;
    std::unique_ptr<GameHost> host;
};

TEST_F(LangGame, FirstUseFollowsTheDeviceLanguageWithTurkishForEveryOther) {
    struct Case {
        const char* device;
        int stored;
        const char* menuLabel;  // the bottom bar's menu button in that table
    };
    const Case cases[] = {{"en", 1, "Menu"}, {"ru", 2, "Меню"}, {"tr", 3, "Menü"},
                          {"es", 4, "Menú"}, {"de", 3, "Menü"}, {"fr", 3, "Menü"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // The last game ends before its folder goes: a save missing beside its backup is
        // restored, not a first use.
        host.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        start(c.device);
        EXPECT_EQ(host->save().getInt("Dilimiz"), c.stored);
        EXPECT_EQ(textAt("MenuButton/Text"), c.menuLabel);
    }
}

TEST_F(LangGame, AStoredChoiceWinsOverTheDevice) {
    start("en");
    host->save().setInt("Dilimiz", 2);
    start("en");
    EXPECT_EQ(host->save().getInt("Dilimiz"), 2);
    EXPECT_EQ(textAt("MenuButton/Text"), "Меню");
}

TEST_F(LangGame, ChoosingSpanishShowsAtTheNextStartOfALabelAndAfterARestart) {
    start("en");
    Engine& e = host->engine();
    e.find("Menu", false)->setActive(true);
    run(0.1);
    auto* drop = e.findPath("Menu/Body/List/Rows/Language")->getComponent<Dropdown>();
    ASSERT_EQ(drop->value(), 0);
    drop->setValue(3);
    EXPECT_EQ(host->save().getInt("Dilimiz"), 4);
    EXPECT_STREQ(Lang::currentLang->code(), "es");
    // Labels already started keep their language; one that starts now shows Spanish.
    EXPECT_EQ(textAt("MenuButton/Text"), "Menu");
    e.findPath("IdleShopButton")->getComponent<Button>()->click();
    run(0.1);
    GameObject* shop = e.findComponent<BottomButtons>()->idleitems.get();
    ASSERT_TRUE(shop->activeInHierarchy());
    EXPECT_EQ(shop->findChild("TitleBar")->findChild("Title")->getComponent<Text>()->text,
              "Ingresos Pasivos");
    start("en");
    EXPECT_EQ(textAt("MenuButton/Text"), "Menú");
    EXPECT_EQ(host->save().getInt("Dilimiz"), 4);
}

// The six map labels and their texts in every table, as the game gives them.
TEST(LangTables, HoldTheMapTextsInAllFourLanguages) {
    struct Row {
        const char* key;
        const char* texts[4];
    };
    const Row rows[] = {
        {"HomeMap", {"Home", "Главная", "Ev", "Casa"}},
        {"ShopMap", {"Shop", "Магазин", "Market", "Tienda"}},
        {"ValleyMap", {"Valley", "долина", "Vadi", "Valle"}},
        {"investMap", {"Invest", "Вкладывать деньги", "Yatırım", "Invertir"}},
        {"ClubMap", {"Club", "Клуб", "Kulüp", "Club"}},
        {"CityMapText", {"City Map", "Карта города", "Şehir Haritası", "Mapa de la Ciudad"}},
    };
    for (int choice = 1; choice <= 4; ++choice) {
        auto lang = Lang::make(choice);
        EXPECT_EQ(lang->choice(), choice);
        for (const Row& r : rows) EXPECT_EQ(lang->text(r.key), r.texts[choice - 1]) << r.key;
        for (int g = 1; g <= 9; ++g) {
            EXPECT_NE(lang->Guide(g), "Guide" + std::to_string(g));
            if (choice > 1) {
                EXPECT_NE(lang->Guide(g), Lang::make(1)->Guide(g));
            }
        }
    }
    EXPECT_EQ(Lang::make(0)->choice(), 3);
}

TEST(LangTables, TheShippedFilesLoadClean) {
    LangTables t;
    std::vector<std::string> errors;
    EXPECT_TRUE(LangTables::load(fs::path(QM_SOURCE_DIR) / "content" / "lang", t, errors));
    for (auto& e : errors) ADD_FAILURE() << e;
    EXPECT_GT(t.texts[0].size(), 60u);
}

// Four language files in a folder of their own, loaded; the errors they gave.
struct LangFiles {
    fs::path dir;
    std::vector<std::string> errors;
    bool loaded = false;
    LangFiles(const char* en, const char* ru, const char* tr, const char* es) {
        char tmpl[] = "/tmp/qm-langfiles-XXXXXX";
        dir = mkdtemp(tmpl);
        std::ofstream(dir / "en.json") << en;
        std::ofstream(dir / "ru.json") << ru;
        std::ofstream(dir / "tr.json") << tr;
        std::ofstream(dir / "es.json") << es;
        LangTables t;
        loaded = LangTables::load(dir, t, errors);
    }
    ~LangFiles() { fs::remove_all(dir); }
    bool has(const std::string& part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(LangTables, AKeyMissingFromOneLanguageOrAnEmptyTextIsNamed) {
    LangFiles f(R"({"texts": {"A": "a", "B": "b"}})", R"({"texts": {"A": "а", "B": "б"}})",
                R"({"texts": {"A": "a"}})", R"({"texts": {"A": "a", "B": "", "C": "c"}})");
    EXPECT_FALSE(f.loaded);
    EXPECT_TRUE(f.has("content/lang/tr.json: text \"B\" is missing"));
    EXPECT_TRUE(f.has("content/lang/es.json: text \"B\" must be a non-empty string"));
    EXPECT_TRUE(f.has("content/lang/es.json: text \"C\" is not in content/lang/en.json"));
    EXPECT_FALSE(f.has("ru.json"));
}

TEST(LangTables, AFileThatIsNotJsonOrHoldsANumberBeyondRangeIsAnErrorNotAThrow) {
    LangFiles f(R"({"texts": {"A": "a"}})", R"({"texts": {"A": 1e400}})", R"({"texts": {"A": "a")",
                R"({"texts": {"A": "a"}})");
    EXPECT_FALSE(f.loaded);
    EXPECT_TRUE(f.has("content/lang/ru.json: bad JSON"));
    EXPECT_TRUE(f.has("content/lang/tr.json: bad JSON"));
    EXPECT_FALSE(f.has("es.json"));
}

TEST(LangTables, FormatFillsEveryPlaceholder) {
    auto en = Lang::make(1);
    // A key the tables lack shows as itself, with its placeholders filled all the same.
    EXPECT_EQ(en->format("no.such {0} and {1} and {0}", {"x", "y"}), "no.such x and y and x");
}

}  // namespace
}  // namespace qm
