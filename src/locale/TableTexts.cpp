#include "locale/TableTexts.h"

#include <regex>

#include "online/HSController.h"
#include "platform/store/SaveStore.h"
#include "state/ShortScaleString.h"

namespace qm {

namespace {

// Holes deep inside holes are never needed; the limit keeps a "{0}" text from matching
// itself for ever.
constexpr int kMaxDepth = 3;

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

// The code point at s[i], advancing i (a broken sequence reads as one byte).
char32_t next(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

// Latin (with the Turkish and Spanish letters), Greek and Cyrillic letters: the words of the
// four tables. Digits, signs and arrows are not words.
bool letter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    return c >= 0x370 && c <= 0x52F;
}

bool hasLetter(std::string_view s) {
    for (size_t i = 0; i < s.size();)
        if (letter(next(s, i))) return true;
    return false;
}

bool endsWithDigit(std::string_view s) {
    return !s.empty() && s.back() >= '0' && s.back() <= '9';
}

// One word naming a file, in its folder or not ("exports/save.es2").
bool fileName(std::string_view s) {
    static const std::regex file(R"(/?([\w.-]+/)*[\w-][\w.-]*\.[A-Za-z0-9]{1,4})");
    return std::regex_match(s.begin(), s.end(), file);
}

// "2x", "x10", "×3": a multiplier, not a word.
bool multiplier(std::string_view t) {
    if (t.size() < 2) return false;
    std::string_view digits = t;
    if (digits.front() == 'x')
        digits.remove_prefix(1);
    else if (digits.back() == 'x')
        digits.remove_suffix(1);
    else
        return false;
    return !digits.empty() && digits.find_first_not_of("0123456789.,") == std::string_view::npos;
}

std::vector<std::string> split(const std::string& text) {
    static const std::regex hole(R"(\{[0-9]+\})");
    std::vector<std::string> parts;
    size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), hole), end; it != end; ++it) {
        parts.push_back(text.substr(at, static_cast<size_t>(it->position()) - at));
        parts.emplace_back();  // the hole
        at = static_cast<size_t>(it->position() + it->length());
    }
    parts.push_back(text.substr(at));
    return parts;
}

}  // namespace

TableTexts::TableTexts(const Lang& lang, std::vector<std::string> names) {
    const auto& table = Lang::tables().texts[lang.choice() - 1];
    for (const auto& [key, text] : table) {
        std::vector<std::string> parts = split(text);
        if (parts.size() == 1) {
            exact_.insert(std::string(trim(text)));
            continue;
        }
        // "{0}" alone would take any text as known.
        if (parts.size() == 3 && parts[0].empty() && parts[2].empty()) continue;
        templates_.push_back(std::move(parts));
    }
    for (auto& n : names)
        if (!trim(n).empty()) names_.insert(std::string(trim(n)));
    for (const auto& s : ShortScaleString::ShortScaleReference())
        if (!s.empty()) suffixes_.insert(s);
}

bool TableTexts::known(std::string_view shown) const {
    return known(shown, 0);
}

bool TableTexts::known(std::string_view raw, int depth) const {
    std::string_view s = trim(raw);
    if (s.empty() || amount(s)) return true;
    // The marks of a close and an information button, and file names the player's
    // folders give ("exports/quillmoor-20260101-120007.es2").
    if (s == "X" || s == "i" || fileName(s)) return true;
    const std::string key(s);
    if (exact_.count(key) || names_.count(key)) return true;
    // A label of several lines, each its own text.
    if (s.find('\n') != std::string_view::npos) {
        bool all = true;
        size_t at = 0;
        while (all && at <= s.size()) {
            size_t end = s.find('\n', at);
            if (end == std::string_view::npos) end = s.size();
            all = known(s.substr(at, end - at), depth);
            at = end + 1;
        }
        if (all) return true;
    }
    // Signs before or after a text ("▲ TAP", "Shop →") are no words.
    const size_t sp1 = s.find(' '), sp2 = s.rfind(' ');
    if (sp1 != std::string_view::npos && !hasLetter(s.substr(0, sp1)) &&
        known(s.substr(sp1 + 1), depth))
        return true;
    if (sp2 != std::string_view::npos && !hasLetter(s.substr(sp2 + 1)) &&
        known(s.substr(0, sp2), depth))
        return true;
    if (depth >= kMaxDepth) return false;
    // Filled texts are compared as the component set them ("Coins : " with nothing filled
    // in yet keeps its space) and without their outer spaces.
    for (const auto& parts : templates_)
        if (fits(raw, parts, 0, depth) || fits(s, parts, 0, depth)) return true;
    return false;
}

// Whether s is parts[part..] exactly: literal pieces as they are, each hole a text that
// is itself known (or nothing yet).
bool TableTexts::fits(std::string_view s, const std::vector<std::string>& parts, size_t part,
                      int depth) const {
    if (part % 2 == 0) {
        const std::string& lit = parts[part];
        if (s.substr(0, lit.size()) != lit) return false;
        s.remove_prefix(lit.size());
        if (part + 1 == parts.size()) return s.empty();
        return fits(s, parts, part + 1, depth);
    }
    const std::string& after = parts[part + 1];
    const bool last = part + 2 == parts.size();
    for (size_t n = 0; n <= s.size(); ++n) {
        std::string_view rest = s.substr(n);
        if (last ? rest != after : rest.substr(0, after.size()) != after) continue;
        if (known(s.substr(0, n), depth + 1) && fits(rest, parts, part + 1, depth)) return true;
    }
    return false;
}

// Numbers, signs and short-scale amounts ("$1,250.5 AA", "+5%", "3/5", "12:04").
bool TableTexts::amount(std::string_view s) const {
    std::string_view prev;
    size_t at = 0;
    while (at < s.size()) {
        size_t end = s.find_first_of(" \n", at);
        if (end == std::string_view::npos) end = s.size();
        std::string_view tok = s.substr(at, end - at);
        if (!tok.empty() && hasLetter(tok) && !multiplier(tok)) {
            // A suffix after a number ("1.5 M", "$1.5M"), possibly with a closing sign
            // ("M/s" is not one).
            std::string_view word = tok;
            while (!word.empty() && !hasLetter(word.substr(word.size() - 1))) word.remove_suffix(1);
            std::string_view number = prev;
            size_t first = 0;
            while (first < word.size() && !hasLetter(word.substr(first, 1))) ++first;
            if (first > 0) number = word.substr(0, first), word.remove_prefix(first);
            if (!endsWithDigit(number) || !suffixes_.count(std::string(word)) ||
                hasLetter(tok.substr(first + word.size())))
                return false;
        }
        if (!tok.empty()) prev = tok;
        at = end + 1;
    }
    return true;
}

std::vector<std::string> TableTexts::givenNames(Engine& e) {
    std::vector<std::string> names;
    SaveStore& s = e.save();
    names.push_back(s.getString("PlayerName"));
    for (const std::string& key : s.keys())
        if (key.rfind("KarakterismiNum", 0) == 0) names.push_back(s.getString(key));
    if (HSController* hs = HSController::Instance())
        for (const auto& f : hs->onlineHighscore) names.push_back(f);
    return names;
}

std::vector<ShownText> TableTexts::unknown(Engine& e, TextMetrics& metrics, const Lang& lang) {
    TableTexts table(lang, givenNames(e));
    std::vector<ShownText> out;
    for (auto& t : LayoutCheck::shownTexts(e, metrics))
        if (t.typed ? false : !table.known(t.text)) out.push_back(std::move(t));
    return out;
}

}  // namespace qm
