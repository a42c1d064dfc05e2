// The quick reader must give exactly what the JSON library gives: the same document, number
// kinds included, and for a fault the same error (it hands faults back to the library).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/content/ContentPaths.h"
#include "platform/content/JsonText.h"

namespace qm {
namespace {

using nlohmann::json;

// Equal values of equal kinds: the library's == calls 1 and 1.0 equal, a reader must not.
::testing::AssertionResult same(const json& a, const json& b, const std::string& at = "$") {
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump()
                                             << " vs " << b.type_name() << " " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()))
                return ::testing::AssertionFailure() << at << ": no key " << it.key();
            auto r = same(it.value(), b.at(it.key()), at + "." + it.key());
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        for (size_t i = 0; i < a.size(); ++i) {
            auto r = same(a[i], b[i], at + "[" + std::to_string(i) + "]");
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        // Bit for bit (a NaN never gets here: JSON has none).
        if (a.get<double>() == b.get<double>() &&
            std::signbit(a.get<double>()) == std::signbit(b.get<double>()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    }
    if (a != b)
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// Both readers on one text: the same document, or the same fault.
void expectAgree(const std::string& text) {
    SCOPED_TRACE(testing::Message() << "text " << quotedText(text.substr(0, 200)));
    json expected;
    std::string expectedError;
    try {
        expected = json::parse(text);
    } catch (const json::exception& e) {
        expectedError = e.what();
    }
    try {
        json got = readJson(text);
        EXPECT_EQ(expectedError, "") << "read although the library refuses it";
        if (expectedError.empty()) {
            EXPECT_TRUE(same(got, expected));
        }
    } catch (const json::exception& e) {
        EXPECT_EQ(e.what(), expectedError);
    }
    // The content loader's parser: the same document, and a fault wherever the library has one.
    json doc;
    JsonFailure failure;
    const bool ok = parseJson(text, doc, failure);
    EXPECT_EQ(ok, expectedError.empty()) << failure.reason;
    if (ok && expectedError.empty()) {
        EXPECT_TRUE(same(doc, expected));
    }
}

// The text with one byte from alphabet put over, taken out or put in at a random place.
std::string damagedCopy(std::string t, std::mt19937& rng, const std::string& alphabet) {
    const size_t at = rng() % t.size();
    const char c = alphabet[rng() % alphabet.size()];
    switch (rng() % 3) {
        case 0:
            t[at] = c;
            break;
        case 1:
            t.erase(at, 1);
            break;
        default:
            t.insert(at, 1, c);
    }
    return t;
}

TEST(JsonRead, EveryKindOfValueReadsAsTheLibraryReadsIt) {
    const std::string nested(300, '[');  // deeper than the quick reader goes
    const char* const cases[] = {
        // Containers, empty and not, and the four kinds of space.
        R"({})",
        R"([])",
        " \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" : { } , \"c\" : [ ] } \n",
        R"({"a": {"b": {"c": [[[], {}], [null]]}}})",
        // A key given twice keeps its last value.
        R"({"k": 1, "k": "two"})",
        // Literals.
        R"([true, false, null])",
        // Integers: signed, unsigned, the edges of both, and past them (then a double).
        R"([0, -0, 7, -7, 9223372036854775807, -9223372036854775808])",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775809])",
        R"([123456789012345678901234567890])",
        // Doubles: fractions, exponents of every form, rounding, tiny and huge.
        R"([0.5, -0.0, 1e3, 1E3, 1e+3, 1e-3, 2.5E-3, 0.1, 1.7976931348623157e308])",
        R"([4.9e-324, 2.2250738585072014e-308, 1e-400, 3.14159265358979323846264338])",
        R"([1e300, 12345678901234567890.5, -1.5e-7])",
        // Strings: escapes, \u of every length of UTF-8, surrogate pairs, raw UTF-8, DEL.
        R"(["", "plain", "q\"b\\s\/", "\b\f\n\r\t", "\u0041\u00e9\u20AC\uFFFF"])",
        R"(["\ud83d\ude00", "\uD834\uDD1E", "ğüşıöç", "Привет", "€𝄞", "a)"
        "\x7f"
        R"(b"])",
        R"({"ключ": "значение", "": ""})",
        // Faults: the library's message must come out.
        R"()",
        R"(   )",
        R"({)",
        R"({"a" 1})",
        R"({"a": 1,})",
        R"([1, 2,])",
        R"([,1])",
        R"([{,])",
        R"({"a": {,})",
        R"([1 2])",
        R"({"a": 1} x)",
        R"({a: 1})",
        R"(['a'])",
        R"([01])",
        R"([1.])",
        R"([.5])",
        R"([1e])",
        R"([-])",
        R"([+1])",
        R"([1e400])",
        R"([-1e400])",
        R"([tru])",
        R"([nul])",
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\u12G4"])",
        R"(["\ud83d"])",
        R"(["\ud83d\u0041"])",
        R"(["\ude00"])",
        R"(["unterminated)",
        "[\"tab\there\"]",
        "[\"\xC3\"]",              // cut multibyte sequence
        "[\"\xC0\x80\"]",          // overlong
        "[\"\xED\xA0\x80\"]",      // an encoded surrogate
        "[\"\xF4\x90\x80\x80\"]",  // past U+10FFFF
        "[\"\xFF\"]",
        "\xEF\xBB\xBF{\"bom\": 1}",
        "// comment\n{}",
        R"({"a": 1} {"b": 2})",
    };
    for (const char* c : cases) expectAgree(std::string(c, std::char_traits<char>::length(c)));
    expectAgree(std::string("[\"nul") + '\0' + "byte\"]");
    expectAgree(nested + std::string(300, ']'));
    expectAgree(nested + "1" + std::string(300, ']'));
    expectAgree(nested + std::string(299, ']'));
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The real content and language files, whole and with random damage: a changed, removed or
// added byte anywhere, including inside strings and numbers.
TEST(JsonRead, TheGameFilesAndDamagedCopiesOfThemReadAsTheLibraryReadsThem) {
    std::vector<std::filesystem::path> files;
    for (const auto& dir : {contentDir(), contentDir() / "lang"})
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
    ASSERT_GE(files.size(), 10u);
    std::mt19937 rng(17);
    const std::string alphabet = "{}[]:,\"\\/ \n0123456789.eE+-truefalsnu\x01\x7f\xC3\xA9\xE2\x82";
    for (const auto& f : files) {
        SCOPED_TRACE(f.string());
        const std::string text = readFile(f);
        ASSERT_FALSE(text.empty());
        expectAgree(text);
        for (int round = 0; round < 60; ++round) {
            expectAgree(damagedCopy(text, rng, alphabet));
        }
    }
}

// What the library's document shows of one object of texts; nullopt when it has none.
std::optional<TextTable> tableFromDocument(const json& doc, const std::string& member) {
    if (!doc.is_object() || !doc.contains(member) || !doc[member].is_object()) return std::nullopt;
    TextTable t;
    for (auto it = doc[member].begin(); it != doc[member].end(); ++it)
        t[it.key()] = it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
    return t;
}

void expectSameTable(const std::string& text) {
    SCOPED_TRACE(testing::Message() << "text " << quotedText(text.substr(0, 200)));
    std::optional<TextTable> expected;
    std::string expectedError;
    try {
        expected = tableFromDocument(json::parse(text), "texts");
    } catch (const json::exception& e) {
        expectedError = e.what();
    }
    TextTable got{{"left over", "from before"}};
    try {
        const bool found = readTextTable(text, "texts", got);
        EXPECT_EQ(expectedError, "");
        EXPECT_EQ(found, expected.has_value());
        EXPECT_EQ(got, expected.value_or(TextTable{}));
    } catch (const json::exception& e) {
        EXPECT_EQ(e.what(), expectedError);
    }
    // The table of texts only: it must take exactly the documents whose member holds nothing
    // but texts, and give the same texts.
    bool allTexts = expected.has_value();
    StringTable texts;
    if (expected)
        for (auto& [key, v] : *expected) {
            if (v) texts[key] = *v;
            allTexts = allTexts && v.has_value();
        }
    StringTable fast{{"left over", "from before"}};
    EXPECT_EQ(readStringTable(text, "texts", fast), allTexts);
    EXPECT_EQ(fast, allTexts ? texts : StringTable{});
}

TEST(JsonRead, AnObjectOfTextsReadsAsTheDocumentShowsIt) {
    const char* const cases[] = {
        R"({"texts": {"a": "A", "b": "B"}})",
        R"({"comment": {"texts": "nested, not the member"}, "texts": {"x": "y"}, "after": [1]})",
        // Values that are not texts, nested ones included, and a key given twice.
        R"({"texts": {"n": 1, "o": {"deep": "no"}, "l": ["no"], "z": null, "e": "", "k": "1", "k": 2}})",
        R"({"texts": {"k": 2, "k": "last"}})",
        R"({"texts": {"a": "A"}, "other": {"b": "not a text of the member"}})",
        // The member twice: the last one counts, whatever it is.
        R"({"texts": {"a": "first"}, "texts": {"b": "second"}})",
        R"({"texts": {"a": "first"}, "texts": "not an object"})",
        R"({"texts": "not an object", "texts": {"b": "second"}})",
        // No member, or not where it counts.
        R"({})",
        R"({"text": {"a": "A"}})",
        R"([{"texts": {"a": "A"}}])",
        R"({"texts": []})",
        R"({"texts": {}})",
        R"("texts")",
        // Escapes and UTF-8 in keys and texts.
        R"({"texts": {"\u00e7ık": "Çık \"x\"", "a\nb": "\ud83d\ude00"}})",
        // Faults and what the quick reader leaves to the library.
        R"({"texts": {"a": "A",}})",
        R"({"texts": {"a": 1e400}})",
        "\xEF\xBB\xBF{\"texts\": {\"bom\": \"yes\"}}",
    };
    for (const char* c : cases) expectSameTable(c);
    std::string deep = R"({"texts": {"deep": )" + std::string(300, '[') + std::string(300, ']') +
                       R"(, "ok": "yes"}})";
    expectSameTable(deep);
}

TEST(JsonRead, TheLanguageFilesAndDamagedCopiesGiveTheTextsTheDocumentShows) {
    std::mt19937 rng(23);
    const std::string alphabet = "{}[]:,\"\\ \n0123456789tex\xD0\x9F";
    for (const auto& e : std::filesystem::directory_iterator(contentDir() / "lang")) {
        SCOPED_TRACE(e.path().string());
        const std::string text = readFile(e.path());
        ASSERT_FALSE(text.empty());
        expectSameTable(text);
        for (int round = 0; round < 40; ++round) {
            expectSameTable(damagedCopy(text, rng, alphabet));
        }
    }
}

}  // namespace
}  // namespace qm
