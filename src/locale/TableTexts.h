#pragma once
// Tells a text that comes from the player's language table from one that does not: every
// word a player reads is a table text (its "{0}" parts filled with amounts, names or other
// table texts), an amount, or a name someone gave (the player's own, a hero's, a score
// table's). Used to find words that were left in another language.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "locale/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/ui/LayoutCheck.h"

namespace qm {

class TableTexts {
public:
    TableTexts(const Lang& lang, std::vector<std::string> names);

    bool known(std::string_view shown) const;

    // The names a game shows as they were given: the player's name, the stored hero names
    // and the score table's fields.
    static std::vector<std::string> givenNames(Engine& e);
    // The texts of the current frame that the table of lang does not account for.
    static std::vector<ShownText> unknown(Engine& e, TextMetrics& metrics, const Lang& lang);

private:
    bool known(std::string_view s, int depth) const;
    bool fits(std::string_view s, const std::vector<std::string>& parts, size_t part,
              int depth) const;
    bool amount(std::string_view s) const;

    std::unordered_set<std::string> exact_;
    std::unordered_set<std::string> names_;
    // Texts with "{n}" holes: literal pieces at even positions, holes between them.
    std::vector<std::vector<std::string>> templates_;
    std::unordered_set<std::string> suffixes_;
};

}  // namespace qm
