#include "platform/content/JsonText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace qm {

namespace {

using nlohmann::json;

// Line and column (1-based) of a 1-based byte offset, as an editor shows them.
std::pair<size_t, size_t> lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The parser's reason without "[json.exception...] parse error at line 1, column 2: " and
// without its echo of the input read so far.
std::string cleanReason(const std::string& what) {
    std::string s = what;
    if (auto p = s.find("] "); p != std::string::npos) s = s.substr(p + 2);
    if (auto c = s.find("column "); c != std::string::npos) {
        if (auto colon = s.find(": ", c); colon != std::string::npos) s = s.substr(colon + 2);
    }
    if (auto p = s.find("; last read: "); p != std::string::npos) {
        auto q = s.find("; expected", p);
        s = s.substr(0, p) + (q != std::string::npos ? s.substr(q) : "");
    }
    return s;
}

// Reads a well-formed document straight into a SAX handler, several times faster than the
// library's lexer (content and language files are read at every start). It accepts only
// what the library accepts and hands the handler the same calls; on anything else (a fault,
// a byte-order mark, nesting deeper than kMaxDepth, a number it would have to round the
// way the library does) it gives up, and the caller parses again with the library, which
// then reports the fault as before.
template <class Sax>
class QuickReader {
public:
    QuickReader(const std::string& text, Sax& sax)
        : p_(text.data()), end_(text.data() + text.size()), sax_(sax) {}

    bool read() {
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF) return false;
        space();
        if (!value(0)) return false;
        space();
        return p_ == end_;
    }

private:
    static constexpr int kMaxDepth = 200;
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    void space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n || std::char_traits<char>::compare(p_, word, n))
            return false;
        p_ += n;
        return true;
    }

    bool value(int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(depth);
            case '[':
                return array(depth);
            case '"':
                return string(scratch_) && sax_.string(scratch_);
            case 't':
                return literal("true", 4) && sax_.boolean(true);
            case 'f':
                return literal("false", 5) && sax_.boolean(false);
            case 'n':
                return literal("null", 4) && sax_.null();
            default:
                return number();
        }
    }

    bool object(int depth) {
        if (depth >= kMaxDepth) return false;
        ++p_;
        if (!sax_.start_object(kUnknownSize)) return false;
        space();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return sax_.end_object();
        }
        for (;;) {
            if (p_ == end_ || *p_ != '"' || !string(scratch_) || !sax_.key(scratch_)) return false;
            space();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            space();
            if (!value(depth + 1)) return false;
            space();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                space();
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return sax_.end_object();
        }
    }

    bool array(int depth) {
        if (depth >= kMaxDepth) return false;
        ++p_;
        if (!sax_.start_array(kUnknownSize)) return false;
        space();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return sax_.end_array();
        }
        for (;;) {
            if (!value(depth + 1)) return false;
            space();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                space();
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return sax_.end_array();
        }
    }

    int hex4() {
        if (end_ - p_ < 4) return -1;
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return -1;
        }
        return v;
    }

    static void putUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Length of the well-formed UTF-8 sequence at p_ (RFC 3629, as the library checks it),
    // 0 when there is none.
    std::size_t utf8Length() const {
        const auto b = [&](std::ptrdiff_t i) {
            return i < end_ - p_ ? static_cast<unsigned char>(p_[i]) : 0u;
        };
        const auto in = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
        const unsigned c = b(0);
        if (in(c, 0xC2, 0xDF)) return in(b(1), 0x80, 0xBF) ? 2 : 0;
        if (c == 0xE0) return in(b(1), 0xA0, 0xBF) && in(b(2), 0x80, 0xBF) ? 3 : 0;
        if (in(c, 0xE1, 0xEC) || in(c, 0xEE, 0xEF))
            return in(b(1), 0x80, 0xBF) && in(b(2), 0x80, 0xBF) ? 3 : 0;
        if (c == 0xED) return in(b(1), 0x80, 0x9F) && in(b(2), 0x80, 0xBF) ? 3 : 0;
        if (c == 0xF0)
            return in(b(1), 0x90, 0xBF) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
        if (in(c, 0xF1, 0xF3))
            return in(b(1), 0x80, 0xBF) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
        if (c == 0xF4)
            return in(b(1), 0x80, 0x8F) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    // What a run of plain text inside a string holds: 1 for a byte that stands for itself,
    // 2 for the first byte of a UTF-8 sequence, 0 for a quote, a backslash, a control
    // character or a byte no sequence starts with.
    static constexpr auto kByteKinds = [] {
        std::array<unsigned char, 256> k{};
        for (int c = 0x20; c < 0x80; ++c) k[c] = 1;
        for (int c = 0xC2; c <= 0xF4; ++c) k[c] = 2;
        k['"'] = 0;
        k['\\'] = 0;
        return k;
    }();

    // How many of the eight bytes at p stand for themselves (ASCII from space up, neither a
    // quote nor a backslash) before the first that does not: a word at a time, as most of a
    // text is plain. The lowest byte the tests flag is exact (a false flag only ever sits
    // above a true one).
    static int plainBytes(const char* p) {
        constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
        uint64_t w;
        std::memcpy(&w, p, 8);
        const auto zero = [&](uint64_t v) { return (v - ones) & ~v & highs; };
        const uint64_t flagged = (w & highs) | ((w - ones * 0x20) & ~w & highs) |
                                 zero(w ^ (ones * '"')) | zero(w ^ (ones * '\\'));
        if constexpr (std::endian::native != std::endian::little) return flagged ? 0 : 8;
        return flagged ? std::countr_zero(flagged) / 8 : 8;
    }

    bool string(std::string& out) {
        out.clear();
        ++p_;  // the opening quote
        for (;;) {
            // The longest run up to a quote or an escape goes into the text at once.
            const char* run = p_;
            while (p_ != end_) {
                const unsigned char kind = kByteKinds[static_cast<unsigned char>(*p_)];
                if (kind == 1) {
                    ++p_;
                    while (end_ - p_ >= 8) {
                        const int n = plainBytes(p_);
                        p_ += n;
                        if (n < 8) break;
                    }
                } else if (kind == 2) {
                    const std::size_t n = utf8Length();
                    if (n == 0) return false;
                    p_ += n;
                } else {
                    break;
                }
            }
            out.append(run, p_);
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c != '\\') return false;  // a control character or a stray byte
            // A backslash.
            if (++p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    int cp = hex4();
                    if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        const int low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    putUtf8(out, static_cast<uint32_t>(cp));
                    break;
                }
                default:
                    return false;
            }
        }
    }

    bool number() {
        const char* start = p_;
        const auto digit = [&] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (!digit()) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (digit()) ++p_;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        if (whole) {
            if (negative) {
                int64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec == std::errc() && r.ptr == p_) return sax_.number_integer(v);
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec == std::errc() && r.ptr == p_) return sax_.number_unsigned(v);
            }
        }
        // Out of range (too large, or too small to keep its digits): the library's rounding.
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        if (r.ec != std::errc() || r.ptr != p_) return false;
        number_ = std::string(start, p_);
        return sax_.number_float(d, number_);
    }

    const char* p_;
    const char* end_;
    Sax& sax_;
    std::string scratch_;
    std::string number_;
};

// Reads the texts of one member of the outer object straight into a table; the rest is read
// and dropped. A TextTable keeps what the document's builder would keep there (a value that
// is not a text as an empty entry); a StringTable gives up at anything in the member that is
// not a text (readTextTable then says what the document holds there).
template <class Table>
class MemberTableSax {
    static constexpr bool kTextsOnly = std::is_same_v<Table, StringTable>;

public:
    MemberTableSax(std::string_view member, Table& out) : member_(member), out_(out) {}

    bool found() const { return found_; }
    bool null() { return scalar(); }
    bool boolean(bool) { return scalar(); }
    bool number_integer(json::number_integer_t) { return scalar(); }
    bool number_unsigned(json::number_unsigned_t) { return scalar(); }
    bool number_float(json::number_float_t, const std::string&) { return scalar(); }
    bool string(std::string& v) {
        if (inMemberValue()) {
            slot_->second = std::move(v);
            return true;
        }
        return scalar();
    }
    bool binary(json::binary_t&) { return scalar(); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& k) {
        if (depth_ == 1) {
            memberNext_ = k == member_;
        } else if (inMemberValue()) {
            if constexpr (kTextsOnly)
                slot_ = out_.try_emplace(std::move(k)).first;
            else
                slot_ = out_.insert_or_assign(std::move(k), std::nullopt).first;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    bool inMemberValue() const { return depth_ == 2 && inMember_; }
    // A value that is not an object where the member is: the builder keeps that instead.
    void memberValue(bool isObject) {
        if (depth_ != 1 || !memberNext_) return;
        memberNext_ = false;
        out_.clear();
        found_ = isObject;
        inMember_ = isObject;
    }
    bool scalar() {
        if (kTextsOnly && inMemberValue()) return false;
        memberValue(false);
        return true;
    }
    bool open(bool isObject) {
        if (kTextsOnly && inMemberValue()) return false;
        memberValue(isObject);
        ++depth_;
        return true;
    }
    bool close() {
        if (--depth_ == 1) inMember_ = false;
        return true;
    }

    std::string_view member_;
    Table& out_;
    int depth_ = 0;
    bool memberNext_ = false;
    bool inMember_ = false;
    bool found_ = false;
    typename Table::iterator slot_;  // the entry of the member's last key
};
using TextTableSax = MemberTableSax<TextTable>;
using StringTableSax = MemberTableSax<StringTable>;

// Builds the document as the library's own builder does, keeping the open containers so a
// failure can be placed.
class TrackingSax {
public:
    TrackingSax(json& out, const std::string& text, JsonFailure& failure)
        : dom_(out, false), text_(text), failure_(failure) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const std::string& s) {
        return value() && dom_.number_float(v, s);
    }
    bool string(std::string& v) { return value() && dom_.string(v); }
    bool binary(json::binary_t& v) { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) {
        if (!value()) return false;
        open_.push_back({false, 0, {}});
        return dom_.start_object(n);
    }
    bool key(std::string& k) {
        if (!open_.empty()) open_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() {
        if (!open_.empty()) open_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        if (!value()) return false;
        open_.push_back({true, 0, {}});
        return dom_.start_array(n);
    }
    bool end_array() {
        if (!open_.empty()) open_.pop_back();
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        failure_.reason = cleanReason(e.what());
        failure_.badValue = dynamic_cast<const nlohmann::detail::out_of_range*>(&e) != nullptr;
        std::tie(failure_.line, failure_.column) = lineAndColumn(text_, position);
        failure_.path.clear();
        for (size_t i = 0; i < open_.size(); ++i) {
            const Open& o = open_[i];
            bool innermost = i + 1 == open_.size();
            if (o.array)
                // The innermost list's failing item was never counted; an outer list's item
                // is the open container.
                failure_.path.emplace_back(innermost ? o.next : o.next - 1);
            else if (!o.key.empty() || !innermost)
                failure_.path.emplace_back(o.key);
        }
        failed_ = true;
        return false;
    }
    bool failed() const { return failed_; }

private:
    struct Open {
        bool array;
        size_t next;
        std::string key;
    };
    bool value() {
        if (!open_.empty() && open_.back().array) ++open_.back().next;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    const std::string& text_;
    JsonFailure& failure_;
    std::vector<Open> open_;
    bool failed_ = false;
};

}  // namespace

std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool parseJson(const std::string& text, json& out, JsonFailure& failure) {
    {
        out = json();
        TrackingSax quick(out, text, failure);
        if (QuickReader<TrackingSax>(text, quick).read() && !quick.failed()) return true;
    }
    out = json();
    failure = JsonFailure();
    TrackingSax sax(out, text, failure);
    bool ok = false;
    try {
        ok = json::sax_parse(text, &sax, json::input_format_t::json, true);
    } catch (const json::exception& e) {
        // Only reachable through faults the handler above does not see; keep it one line.
        failure = JsonFailure();
        failure.reason = cleanReason(e.what());
        return false;
    }
    if (!ok && !sax.failed()) {
        failure = JsonFailure();
        failure.reason = "bad JSON";
    }
    return ok && !sax.failed();
}

json readJson(const std::string& text) {
    {
        json out;
        nlohmann::detail::json_sax_dom_parser<json> dom(out, false);
        if (QuickReader<nlohmann::detail::json_sax_dom_parser<json>>(text, dom).read()) return out;
    }
    return json::parse(text);
}

bool readTextTable(const std::string& text, std::string_view member, TextTable& out) {
    out.clear();
    {
        TextTableSax table(member, out);
        if (QuickReader<TextTableSax>(text, table).read()) {
            if (!table.found()) out.clear();
            return table.found();
        }
    }
    out.clear();
    const json doc = readJson(text);
    const auto it = doc.is_object() ? doc.find(member) : doc.end();
    if (it == doc.end() || !it->is_object()) return false;
    for (auto m = it->begin(); m != it->end(); ++m) {
        if (m->is_string())
            out.emplace_hint(out.end(), m.key(), m->get<std::string>());
        else
            out.emplace_hint(out.end(), m.key(), std::nullopt);
    }
    return true;
}

bool readStringTable(const std::string& text, std::string_view member, StringTable& out) {
    out.clear();
    StringTableSax table(member, out);
    if (QuickReader<StringTableSax>(text, table).read() && table.found()) return true;
    // What the quick reader leaves to the library (a value given twice, a byte-order mark).
    out.clear();
    TextTable texts;
    try {
        if (!readTextTable(text, member, texts)) return false;
    } catch (const json::exception&) {
        return false;
    }
    for (auto& [key, v] : texts) {
        if (!v) {
            out.clear();
            return false;
        }
        out.emplace_hint(out.end(), key, std::move(*v));
    }
    return true;
}

}  // namespace qm
