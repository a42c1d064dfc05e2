#include "platform/content/JsonText.h"

#include <cstdio>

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
    out = json();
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

}  // namespace qm
