/*
 * Loads the four language files into one shared set of tables and answers text lookups from it.
 * Lang objects hold only an index into that set, so making one is cheap and useTables changes what
 * existing ones read. Get turns the stored choice into a Lang, or the device's language when none
 * is valid, and make records it in currentLang. Loading reports faults as messages and keeps the
 * sound texts, so a faulty file still gives a usable table.
 */
#include "locale/Lang.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "locale/LangEN.h"
#include "locale/LangRU.h"
#include "locale/LangSP.h"
#include "locale/LangTR.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/JsonText.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

namespace {

// The order fixes each language's index in LangTables::texts and must match the index the LangEN,
// LangRU, LangTR and LangSP constructors pass to Lang. English must stay first: it is the
// reference for the key check and the fallback for lookups.
const char* const kCodes[4] = {"en", "ru", "tr", "es"};

std::shared_ptr<const LangTables>& sharedTables() {
    static std::shared_ptr<const LangTables> t;
    return t;
}

// Each lead byte gives the length of its sequence, and the bytes after it must have the form
// 10xxxxxx. For example 0xC3 0xBC: 0xC3 >> 5 is 6, so n is 2, and 0xBC & 0xC0 is 0x80, so it
// passes. A stray continuation byte gives n = 0 and fails, as does a sequence cut off by the end.
bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

void loadOne(const std::filesystem::path& file,
             std::map<std::string, std::string, std::less<>>& out,
             std::vector<std::string>& errors) {
    const std::string name = "content/lang/" + file.filename().string();
    std::ifstream in(file);
    if (!in) {
        errors.push_back(name + ": cannot be read");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A sound file, the usual case, goes straight into its table.
    if (StringTable fast; readStringTable(text.str(), "texts", fast)) {
        for (auto it = fast.begin(); it != fast.end();) {
            // The reader takes only well-formed UTF-8, so only emptiness is left to check.
            if (!it->second.empty()) {
                ++it;
                continue;
            }
            errors.push_back(name + ": text \"" + it->first + "\" must be a non-empty string");
            it = fast.erase(it);
        }
        if (out.empty()) {
            out = std::move(fast);
        } else {
            for (auto& [key, v] : fast) out.insert_or_assign(key, std::move(v));
        }
        return;
    }
    // The fast reader refused the file, so it is parsed again in a way that can name the fault,
    // and one bad text costs only its own key.
    TextTable texts;
    try {
        if (!readTextTable(text.str(), "texts", texts)) {
            errors.push_back(name + ": needs an object \"texts\"");
            return;
        }
    } catch (const nlohmann::json::exception& e) {
        // A syntax fault, or a number no double holds.
        errors.push_back(name + ": bad JSON: " + e.what());
        return;
    }
    for (auto& [key, v] : texts) {
        if (!v || v->empty()) {
            errors.push_back(name + ": text \"" + key + "\" must be a non-empty string");
            continue;
        }
        if (!validUtf8(*v)) {
            errors.push_back(name + ": text \"" + key + "\" is not valid UTF-8");
            continue;
        }
        // The end hint makes inserting quick when keys arrive in sorted order; any other order
        // still gives the same table.
        out.insert_or_assign(out.end(), key, std::move(*v));
    }
}

}  // namespace

// Only errors added by this call count, so the caller may pass a list that already holds some. A
// text that loadOne rejected in a language other than English is reported a second time here, as
// missing.
bool LangTables::load(const std::filesystem::path& langDir, LangTables& out,
                      std::vector<std::string>& errors) {
    const size_t before = errors.size();
    for (int i = 0; i < 4; ++i)
        loadOne(langDir / (std::string(kCodes[i]) + ".json"), out.texts[i], errors);
    // Every language says every text: a key only some tables have is a fault either way.
    for (int i = 1; i < 4; ++i) {
        const std::string name = std::string("content/lang/") + kCodes[i] + ".json";
        // Both tables are sorted the same way: one walk through both finds every difference.
        std::vector<std::string> missing, extra;
        auto en = out.texts[0].begin(), other = out.texts[i].begin();
        while (en != out.texts[0].end() || other != out.texts[i].end()) {
            // With English {a, c} and another table {a, b}: a matches, b is smaller than c and so
            // is extra, then the other table ends and c is missing. The end checks come first so
            // that no end iterator is read.
            if (other == out.texts[i].end() ||
                (en != out.texts[0].end() && en->first < other->first))
                missing.push_back((en++)->first);
            else if (en == out.texts[0].end() || other->first < en->first)
                extra.push_back((other++)->first);
            else
                ++en, ++other;
        }
        for (const auto& key : missing)
            errors.push_back(name + ": text \"" + key + "\" is missing");
        for (const auto& key : extra)
            errors.push_back(name + ": text \"" + key + "\" is not in content/lang/en.json");
    }
    return errors.size() == before;
}

void Lang::useTables(std::shared_ptr<const LangTables> tables) {
    sharedTables() = std::move(tables);
}

// The reference is valid only while that set is kept, so fetch it again after useTables instead of
// holding on to it.
const LangTables& Lang::tables() {
    // Tests that build components without the game host read the built-in tables.
    if (!sharedTables()) {
        auto t = std::make_shared<LangTables>();
        std::vector<std::string> ignored;
        LangTables::load(contentDir() / "lang", *t, ignored);
        sharedTables() = t;
    }
    return *sharedTables();
}

// The English text stands in for a key this language lacks; the bare key comes back only when
// English lacks it too.
std::string Lang::text(std::string_view key) const {
    const LangTables& t = tables();
    if (auto it = t.texts[index_].find(key); it != t.texts[index_].end()) return it->second;
    if (auto it = t.texts[0].find(key); it != t.texts[0].end()) return it->second;
    return std::string(key);
}

std::string Lang::format(std::string_view key, const std::vector<std::string>& args) const {
    std::string s = text(key);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        const std::string arg =
            !args[i].empty() && args[i][0] == '\x1F' ? text(args[i].substr(1)) : args[i];
        // The search goes on behind the inserted text; otherwise an argument that contains its own
        // mark, such as "{0}" for argument 0, would be replaced without end.
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + arg.size()))
            s.replace(at, mark.size(), arg);
    }
    return s;
}

std::shared_ptr<const Lang> Lang::table(int32_t choice) {
    switch (choice) {
        case 1:
            return std::make_shared<LangEN>();
        case 2:
            return std::make_shared<LangRU>();
        case 4:
            return std::make_shared<LangSP>();
        default:
            return std::make_shared<LangTR>();
    }
}

// Replaces currentLang for later readers, while a component that kept its earlier pointer goes on
// with the old language.
std::shared_ptr<const Lang> Lang::make(int32_t choice) {
    auto l = table(choice);
    currentLang = l;
    return l;
}

int32_t Lang::choiceForDevice(const std::string& systemLanguage) {
    if (systemLanguage == "English") return 1;
    if (systemLanguage == "Russian") return 2;
    if (systemLanguage == "Spanish") return 4;
    return 3;
}

// A stored value outside 1 to 4 counts as no choice and is overwritten with the device's, so later
// calls find a valid one.
std::shared_ptr<const Lang> Lang::Get(Engine& e) {
    int32_t choice = e.save().getInt("Dilimiz");
    if (choice >= 1 && choice <= 4) return make(choice);
    choice = choiceForDevice(e.device().systemLanguage());
    auto l = make(choice);
    e.save().setInt("Dilimiz", choice);
    return l;
}

}  // namespace qm
