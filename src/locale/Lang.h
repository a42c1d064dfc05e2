#pragma once
// The text tables: one per language, read from content/lang/<code>.json. A component asks
// for the table of the stored choice when it starts and reads its texts from it; a text
// already on screen keeps its language until its component starts again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Engine;

// The four tables' texts, by key, as loaded from the content folder.
struct LangTables {
    // Index 0 English, 1 Russian, 2 Turkish, 3 Spanish (the "Dilimiz" choice minus one).
    std::map<std::string, std::string, std::less<>> texts[4];

    // Loads and checks content/lang/{en,ru,tr,es}.json: every file must hold exactly the
    // English file's keys, none empty. Adds one error per fault; false when any was added.
    static bool load(const std::filesystem::path& langDir, LangTables& out,
                     std::vector<std::string>& errors);
};

class Lang {
public:
    virtual ~Lang() = default;
    // 1 English, 2 Russian, 3 Turkish, 4 Spanish: the value stored under "Dilimiz".
    virtual int32_t choice() const = 0;
    // "en", "ru", "tr", "es".
    virtual const char* code() const = 0;

    // The text under key; a key the tables lack comes back as itself, so a missing text
    // shows on screen instead of an empty label.
    std::string text(std::string_view key) const;
    // The text with "{0}", "{1}", ... replaced by args in order; an argument made by keyArg
    // is that key's text in this table.
    std::string format(std::string_view key, const std::vector<std::string>& args) const;
    // An argument of format that stands for another text of the table (a name in a title).
    static std::string keyArg(std::string_view key) { return "\x1F" + std::string(key); }

    // Texts the game's own components name.
    std::string HomeMap() const { return text("HomeMap"); }
    std::string ShopMap() const { return text("ShopMap"); }
    std::string ValleyMap() const { return text("ValleyMap"); }
    std::string investMap() const { return text("investMap"); }
    std::string ClubMap() const { return text("ClubMap"); }
    std::string CityMapText() const { return text("CityMapText"); }
    std::string Guide(int n) const { return text("Guide" + std::to_string(n)); }

    // The table of the stored choice, made afresh and kept in currentLang. With no choice
    // stored yet, the device's language decides (Turkish for any language other than
    // English, Russian and Spanish) and the choice is stored.
    static std::shared_ptr<const Lang> Get(Engine& e);
    // A new table for a "Dilimiz" value 1..4 (anything else gives Turkish), kept in
    // currentLang.
    static std::shared_ptr<const Lang> make(int32_t choice);
    // The same table without making it the current one.
    static std::shared_ptr<const Lang> table(int32_t choice);
    // The choice a device language gives ("English" 1, "Russian" 2, "Spanish" 4, else 3).
    static int32_t choiceForDevice(const std::string& systemLanguage);

    // The tables every Lang reads. Loaded by the game at start; a table asked for before
    // that loads the built-in content folder once.
    static void useTables(std::shared_ptr<const LangTables> tables);
    static const LangTables& tables();

    // The table last made by Get or make (nullptr before the first).
    static inline std::shared_ptr<const Lang> currentLang;

protected:
    explicit Lang(int index) : index_(index) {}

private:
    int index_;
};

}  // namespace qm
