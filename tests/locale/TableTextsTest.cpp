// Telling words from the player's table from words left in another language: table texts
// with their "{0}" parts filled by amounts, names or other table texts pass, anything else
// is reported, and in a running game a label holding an English word on a Russian screen
// is found by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "locale/LangEN.h"
#include "locale/LangRU.h"
#include "locale/LangTR.h"
#include "locale/TableTexts.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/ui/Text.h"
#include "tests/app/HostedRunner.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A small table in place of the game's, so the cases do not move with its wording.
class TableTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto t = std::make_shared<LangTables>();
        auto put = [&](const char* key, const char* en, const char* ru, const char* tr) {
            t->texts[0][key] = en;
            t->texts[1][key] = ru;
            t->texts[2][key] = tr;
            t->texts[3][key] = en;
        };
        put("shop", "Shop", "Магазин", "Market");
        put("home", "Home", "Главная", "Ev");
        put("perSecond", "Coins per second : {0}", "Монет в секунду : {0}", "Saniyede para : {0}");
        put("title", "{0}. {1}", "{0}. {1}", "{0}. {1}");
        put("office1", "Print Shop", "Типография", "Matbaa");
        put("skill", "+{0} {1}", "+{0} {1}", "+{0} {1}");
        put("design", "Design", "Дизайн", "Tasarım");
        put("any", "{0}", "{0}", "{0}");
        put("saved", "Saved as {0}", "Сохранено как {0}", "{0} olarak kaydedildi");
        Lang::useTables(t);
    }
    void TearDown() override { Lang::useTables(nullptr); }
};

TEST_F(TableTextsTest, KnowsTableTextsAmountsAndNamesOnly) {
    struct Case {
        const char* shown;
        bool ru, en, tr;
    };
    const Case cases[] = {
        {"Магазин", true, false, false},
        {"Shop", false, true, false},
        {"Market", false, false, true},
        // Filled, half filled (a component sets the caption before the amount) and
        // filled with words.
        {"Монет в секунду : $1,250.5 AA", true, false, false},
        {"Монет в секунду : ", true, false, false},
        {"Монет в секунду : Shop", false, false, false},
        {"Coins per second : 5", false, true, false},
        // Holes filled with other table texts.
        {"3. Типография", true, false, false},
        {"3. Print Shop", false, true, false},
        {"+2 Дизайн", true, false, false},
        {"+2 Design", false, true, false},
        {"+2 Tasarım", false, false, true},
        // Amounts, times and multipliers are no words; a suffix must follow a number.
        {"$1.5M", true, true, true},
        {"1.5 M", true, true, true},
        {"12:04 / 3%", true, true, true},
        {"x10", true, true, true},
        {"1.5 Mouse", false, false, false},
        {"M/s", false, false, false},
        // A text of several lines: every line its own.
        {"Магазин\nГлавная", true, false, false},
        {"Магазин\nHome", false, false, false},
        // "{0}" alone does not make any text known.
        {"Anything at all", false, false, false},
        // File names the game's folders give.
        {"Сохранено как exports/quillmoor-20260101-120007.es2", true, false, false},
        {"exports/save.es2 olarak kaydedildi", false, false, true},
        {"Сохранено как /tmp/a-1/exports/save.es2", true, false, false},
        // Signs around a text.
        {"▲ Магазин", true, false, false},
        {"Магазин ▶", true, false, false},
        {"▲ Shop", false, true, false},
        // The close and information marks.
        {"X", true, true, true},
        {"i", true, true, true},
        // Given names, alone or in a text.
        {"Ayşe", true, true, true},
        {"Ayşe Market", false, false, false},
        {"3. Ayşe", true, true, true},
    };
    const std::vector<std::string> names = {"Ayşe"};
    TableTexts ru(LangRU(), names), en(LangEN(), names), tr(LangTR(), names);
    for (const Case& c : cases) {
        EXPECT_EQ(ru.known(c.shown), c.ru) << "ru: " << c.shown;
        EXPECT_EQ(en.known(c.shown), c.en) << "en: " << c.shown;
        EXPECT_EQ(tr.known(c.shown), c.tr) << "tr: " << c.shown;
    }
    // Without the name the same text is unknown.
    EXPECT_FALSE(TableTexts(LangRU(), {}).known("Ayşe"));
}

class TableTextsGame : public HostedRunner<::testing::Test> {};

TEST_F(TableTextsGame, FindsAnEnglishLabelOnARussianScreen) {
    SdlTextLayout metrics;
    ASSERT_TRUE(metrics.ready());
    GameOptions o = options("ru");
    std::string error;
    host = GameHost::create(o, &error);
    ASSERT_TRUE(host) << error;
    runner = std::make_unique<Runner>(*host, out, 60);
    runner->setTextMetrics(&metrics);
    ASSERT_EQ(runner->runScript("set key:isimyazildimi 1\nset key:PlayerName Ayşe\nrun 6\n"
                                "tap @BottomButtons.idleearners\nrun 1\n"
                                "expect untranslated == 0\n"),
              0)
        << out.str();
    // A row's name put back to its English content text.
    GameObject* row = host->engine().find("Row0");
    ASSERT_NE(row, nullptr);
    GameObject* nameObject = row->findChild("Name");
    ASSERT_NE(nameObject, nullptr);
    Text* name = nameObject->getComponent<Text>();
    ASSERT_NE(name, nullptr);
    name->text = "Lab Mouse";
    auto found = runner->untranslated();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ((*found)[0].object, &name->gameObject());
    EXPECT_EQ((*found)[0].text, "Lab Mouse");
    // The player's own name is theirs in any language.
    name->text = "Ayşe";
    EXPECT_EQ(runner->untranslated()->size(), 0u);
}

// The whole guided first play in the other three languages, touching only where the hand
// points: every step's words are the player's language and the hand's texts fit.
TEST_F(TableTextsGame, GuideSpeaksThePlayersLanguageAtEveryStep) {
    SdlTextLayout metrics;
    ASSERT_TRUE(metrics.ready());
    std::ifstream in(fs::path(QM_SOURCE_DIR) / "tests/scenarios/guide_first_play.qms");
    ASSERT_TRUE(in);
    // Up to the restart, a check after every touch.
    std::string script;
    int checks = 0;
    for (std::string line; std::getline(in, line) && line != "restart";) {
        script += line + "\n";
        if (line.find("touch GuideHand/Tip") != std::string::npos) {
            script += "expect untranslated == 0\n";
            ++checks;
        }
    }
    script += "expect untranslated == 0\nexpect key:GuideDone == 1\nexpect key:CRYSTAL == 25\n";
    ASSERT_GT(checks, 20) << "the guide scenario changed shape";
    for (const char* lang : {"ru", "tr", "es"}) {
        SCOPED_TRACE(lang);
        runner.reset();
        host.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        GameOptions o = options(lang);
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        out.str("");
        runner = std::make_unique<Runner>(*host, out, 60);
        runner->setTextMetrics(&metrics);
        EXPECT_EQ(runner->runScript(script), 0) << out.str();
    }
}

}  // namespace
}  // namespace qm
