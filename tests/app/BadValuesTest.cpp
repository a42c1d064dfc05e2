// Cash and income that are not numbers a player can reach (NaN, infinity, negative,
// beyond any double), in a stored save or put in by the runner: the game starts, shows no
// "NaN" or "inf" anywhere, and keeps playing (a tap and a purchase work).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include "TwoRuns.h"

namespace qm {
namespace {

class BadValues : public testrun::TwoRuns {
protected:
    void freshSave() {
        std::filesystem::remove_all(dir / "data");
        auto r = play("set key:isimyazildimi 1\nrun 7\n");
        ASSERT_EQ(r.rc, 0) << r.out;
    }
    void store(const std::string& key, const std::string& value) {
        sqlite3* c = nullptr;
        const std::string file = (dir / "data" / "SaveData.es2").string();
        ASSERT_EQ(sqlite3_open(file.c_str(), &c), SQLITE_OK);
        const std::string sql =
            "UPDATE kv SET value='" + value + "' WHERE key='" + key + "' AND type=2";
        ASSERT_EQ(sqlite3_exec(c, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_changes(c), 1) << key;
        sqlite3_close(c);
    }
    // Every text in the object tree dumps of a run.
    static void expectNoBadNumberText(const std::string& out) {
        static const std::regex text("\\[Text \"([^\"]*)\"");
        static const std::regex bad("\\b(nan|inf|infinity)\\b", std::regex::icase);
        size_t texts = 0;
        for (std::sregex_iterator it(out.begin(), out.end(), text), end; it != end; ++it) {
            ++texts;
            const std::string t = (*it)[1];
            EXPECT_FALSE(std::regex_search(t, bad)) << "on screen: \"" << t << "\"";
        }
        EXPECT_GT(texts, 100u);  // the dumps were there
    }
    static double number(const std::string& out, const std::string& expr) {
        const std::string v = printed(out, expr);
        return v.empty() ? NAN : std::strtod(v.c_str(), nullptr);
    }
    // After the start: the numbers are usable, a tap counts, a tap item can be bought,
    // and the 30 s save stores a usable cash value.
    static const std::string& playOn() {
        static const std::string s =
            "run 7\n"
            "expect scene == Sahne\n"
            "print GameManager._Para\n"
            "print GameManager._SecondlyCash\n"
            "dump\n"
            "print GameManager._ClickCount\n"
            "tap @GameManager.TouchScreen\n"
            "expect GameManager._ClickCount == 1\n"
            "set GameManager._Para 20000\n"
            "tap @BottomButtons.clickerearners\n"
            "run 0.5\n"
            "expect interactable:@ClickeritemShop.Satinal[1] == true\n"
            "tap @ClickeritemShop.Satinal[1]\n"
            "expect GameManager.ClickerEarnings >= 1\n"
            "dump\n"
            "tap @BottomButtons.Sahne\n"
            "run 31\n"
            "dump\n"
            "print key:YeniPara\n";
        return s;
    }
};

TEST_F(BadValues, AStoredSaveWithBadCashOrIncomeStartsAndPlays) {
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"YeniPara", "NaN"},
        {"YeniPara", "nan"},
        {"YeniPara", "Infinity"},
        {"YeniPara", "-Infinity"},
        {"YeniPara", "1E+999"},
        {"YeniPara", "-5000"},
        {"SecondlyCash", "NaN"},
        {"SecondlyCash", "1E+999"},
        {"SecondlyCash", "-50"},
        {"ClickerCash", "Infinity"},
        {"TotalCollectedMoney", "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        freshSave();
        store(c.key, c.value);
        auto r = play(playOn());
        EXPECT_EQ(r.rc, 0) << r.out;
        const double cash = number(r.out, "GameManager._Para");
        EXPECT_TRUE(std::isfinite(cash) && cash >= 0) << r.out;
        const double income = number(r.out, "GameManager._SecondlyCash");
        EXPECT_TRUE(std::isfinite(income) && income >= 0) << r.out;
        expectNoBadNumberText(r.out);
        const double stored = number(r.out, "key:YeniPara");
        EXPECT_TRUE(std::isfinite(stored) && stored >= 0) << r.out;
        // And after another restart the game still starts on usable numbers.
        auto again = play("run 7\nexpect scene == Sahne\nprint GameManager._Para\ndump\n");
        EXPECT_EQ(again.rc, 0) << again.out;
        EXPECT_TRUE(std::isfinite(number(again.out, "GameManager._Para")));
        expectNoBadNumberText(again.out);
    }
}

TEST_F(BadValues, TheRunnerRefusesNonFiniteNumbersAndNegativeOrHugeOnesStayHarmless) {
    freshSave();
    for (const char* v : {"nan", "inf", "-inf", "1e999"}) {
        auto r = play(std::string("run 7\nset GameManager._Para ") + v + "\n");
        EXPECT_EQ(r.rc, 2) << v;
        EXPECT_NE(r.out.find("line 2"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("not a finite number"), std::string::npos) << r.out;
    }
    // Negative cash and an income near the largest amount, put in the live game.
    auto r = play("run 7\nset GameManager._Para -5000\nset GameManager._SecondlyCash 1e300\n" +
                  playOn());
    EXPECT_EQ(r.rc, 0) << r.out;
    expectNoBadNumberText(r.out);
    const double stored = number(r.out, "key:YeniPara");
    EXPECT_TRUE(std::isfinite(stored) && stored >= 0 && stored <= 1e305) << r.out;
    auto again = play("run 7\nprint GameManager._Para\ndump\n");
    const double cash = number(again.out, "GameManager._Para");
    EXPECT_TRUE(std::isfinite(cash) && cash >= 0 && cash <= 1e305) << again.out;
    expectNoBadNumberText(again.out);
}

}  // namespace
}  // namespace qm
