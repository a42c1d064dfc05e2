/*
 * Plays text commands, one to a line, against a running game and writes the results to a stream.
 * parse() checks the command, its argument count and its numbers, and execute() relies on that
 * when it converts them again. runScript() parses the whole text before it runs anything, while
 * runStream() runs each line as it arrives. Failures are counted and make the result 1, a line
 * that does not parse makes it 2, and notices leave it unchanged. Commands that need the game to
 * react run frames themselves, so the next line sees the effect.
 */
#include "app/Runner.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "locale/SaveFilesMenu.h"
#include "locale/TableTexts.h"
#include "platform/device/SaveFiles.h"
#include "platform/store/Encoding.h"
#include "platform/ui/BackTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"
#include "state/StaticRegistry.h"

namespace qm {

namespace {

std::string trim(const std::string& s) {
    // Carriage returns count as blanks, so scripts with Windows line ends parse the same.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits off the first n-1 words; the n-th part is the rest of the line.
std::vector<std::string> words(const std::string& s, size_t n) {
    std::vector<std::string> out;
    size_t i = 0;
    // Stops one word short of n, so the last part keeps its inner spaces: "key:name == Old Mill"
    // with n = 3 gives "key:name", "==" and "Old Mill". With n = 1 the whole text is one part,
    // which lets object paths contain spaces. Fewer than n parts may come back; parse() checks the
    // count.
    while (i < s.size() && out.size() + 1 < n) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    std::string rest = trim(i < s.size() ? s.substr(i) : "");
    if (!rest.empty()) out.push_back(rest);
    return out;
}

// Finite numbers only: "inf", "nan" and "1e999" are not numbers a script can mean.
bool asNumber(const std::string& s, double& out) {
    std::string t = trim(s);
    // Without this, empty text would pass as 0, since strtod consumes nothing and end already
    // equals the end of the text.
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    // The whole text has to be consumed, so "12px" is refused. out may have been written even when
    // the answer is false.
    return end == t.c_str() + t.size() && std::isfinite(out);
}

// Upper limits of the timing commands: a run of more than a day of frames, or more than a
// thousand frames a second, is a typo, and `away` stays within the game's time range.
constexpr double kMaxRunSeconds = 86400;
// A day at the highest frame rate, 86400000 frames, which also fits a 32-bit long.
constexpr double kMaxFrames = 86400.0 * 1000;
constexpr double kMaxFps = 1000;
constexpr double kMaxAwaySeconds = 200.0 * 365 * 86400;

// maxArgs is also the number of parts asked of words(), so the last argument takes the rest of the
// line. For an optional argument minArgs is 0.
struct Arity {
    size_t minArgs, maxArgs;
};

// A new command needs an entry here and a branch in execute(); with the entry alone it would parse
// and then do nothing.
const std::map<std::string, Arity>& commands() {
    static const std::map<std::string, Arity> c = {
        {"run", {1, 1}},     {"frames", {1, 1}},       {"fps", {1, 1}},    {"away", {1, 1}},
        {"pause", {0, 0}},   {"resume", {0, 0}},       {"quit", {0, 0}},   {"tap", {1, 1}},
        {"hold", {2, 2}},    {"type", {2, 2}},         {"toggle", {2, 2}}, {"choose", {2, 2}},
        {"scroll", {3, 3}},  {"print", {1, 1}},        {"expect", {3, 3}}, {"shot", {1, 1}},
        {"dump", {0, 1}},    {"actions", {0, 0}},      {"set", {2, 2}},    {"press", {1, 1}},
        {"release", {1, 1}}, {"lint", {0, 1}},         {"seed", {1, 1}},   {"back", {0, 0}},
        {"export", {1, 1}},  {"import", {1, 1}},       {"touch", {1, 1}},  {"repeat", {2, 2}},
        {"restart", {0, 0}}, {"untranslated", {0, 1}},
    };
    return c;
}

}  // namespace

// The host is borrowed, not owned, and restart swaps it for another. fps has to be at least 1,
// because frames() divides by it; parse() enforces that only for the fps command.
Runner::Runner(GameHost& host, std::ostream& out, int fps) : host_(&host), out_(out), fps_(fps) {}

// Changes nothing in the game, so a script can be checked before it runs. why has to come in
// empty: several range checks below add their own message only if number_at() has not left one.
bool Runner::parse(const std::string& raw, int number, Line& out, std::string& why) const {
    std::string text = trim(raw);
    std::string cmd = text.substr(0, text.find_first_of(" \t"));
    auto it0 = commands().find(cmd);
    if (it0 == commands().end()) {
        why = "unknown command \"" + cmd + "\"";
        return false;
    }
    const Arity& arity = it0->second;
    std::string rest = trim(text.substr(cmd.size()));
    out.number = number;
    out.cmd = cmd;
    out.args = arity.maxArgs == 0 ? std::vector<std::string>{} : words(rest, arity.maxArgs);
    // Words after a command that takes none would be silently dropped otherwise.
    bool extra = arity.maxArgs == 0 && !rest.empty();
    if (extra || out.args.size() < arity.minArgs || out.args.size() > arity.maxArgs) {
        why = cmd + " takes " + std::to_string(arity.minArgs) +
              (arity.maxArgs != arity.minArgs ? " to " + std::to_string(arity.maxArgs) : "") +
              " argument(s)";
        return false;
    }
    double d = 0;
    // Leaves the number in d, which the range tests right after it read; a later call overwrites
    // it.
    auto number_at = [&](size_t i) {
        if (!asNumber(out.args[i], d)) {
            why = cmd + ": \"" + out.args[i] + "\" is not a number";
            return false;
        }
        return true;
    };
    if (cmd == "run" || cmd == "frames" || cmd == "fps" || cmd == "away" || cmd == "seed") {
        if (!number_at(0)) return false;
        // The seed limit stays below 2^64, about 1.845e19, so the cast to uint64_t in execute() is
        // defined.
        double max = cmd == "run"      ? kMaxRunSeconds
                     : cmd == "frames" ? kMaxFrames
                     : cmd == "fps"    ? kMaxFps
                     : cmd == "away"   ? kMaxAwaySeconds
                                       : 1.8e19;
        // Only away may be negative, which moves the simulated clock back.
        double min = cmd == "fps" ? 1 : cmd == "away" ? -max : 0;
        // Only the seed has to be whole. Fractions of frames and fps are cut off when the command
        // runs: "frames 2.5" runs 2 frames.
        if (d < min || d > max || (cmd == "seed" && d != std::floor(d))) {
            why = cmd + ": " + out.args[0] + " is out of range";
            return false;
        }
    }
    if (cmd == "repeat") {
        if (!number_at(0) || d < 1 || d > 100000 || d != std::floor(d)) {
            if (why.empty()) why = "repeat: " + out.args[0] + " is not a count";
            return false;
        }
        Line inner;
        // The repeated command is parsed now, so a mistake in it is reported before anything runs.
        // It carries the outer line's number in its messages.
        if (!parse(out.args[1], number, inner, why)) return false;
        // Without nesting, one line runs its command at most 100000 times.
        if (inner.cmd == "repeat" || inner.cmd == "quit") {
            why = "repeat: " + inner.cmd + " cannot be repeated";
            return false;
        }
    }
    if (cmd == "hold" && (!number_at(1) || d < 0 || d > kMaxRunSeconds)) {
        if (why.empty()) why = "hold: " + out.args[1] + " is out of range";
        return false;
    }
    if (cmd == "choose" && (!number_at(1) || d < 0 || d > 1e6 || d != std::floor(d))) {
        if (why.empty()) why = "choose: " + out.args[1] + " is not an option number";
        return false;
    }
    if (cmd == "scroll" && (!number_at(1) || !number_at(2) || std::fabs(d) > 1e6)) {
        if (why.empty()) why = "scroll: distance out of range";
        return false;
    }
    if (cmd == "set") {
        // Text that reads as a number but is not a finite one ("nan", "inf", "1e999") would
        // put a value into the game that no player action can make.
        const std::string& v = out.args[1];
        char* end = nullptr;
        double x = std::strtod(v.c_str(), &end);
        // A store key without a forced number type may hold text, so "nan" is let through here.
        // For a new key setValue() then finds that it is not a number and stores it as text.
        const bool textKey = out.args[0].rfind("key:", 0) == 0 &&
                             out.args[0].find(":float") == std::string::npos &&
                             out.args[0].find(":int") == std::string::npos;
        if (!textKey && !v.empty() && end == v.c_str() + v.size() && !std::isfinite(x)) {
            why = "set: \"" + v + "\" is not a finite number";
            return false;
        }
        const std::string& e = out.args[0];
        // Catches a finite double that is too big for the forced type: 1e39 is above the largest
        // float, about 3.4e38. The size test keeps the compare position from wrapping round on
        // short names.
        if (e.size() > 6 && e.compare(e.size() - 6, 6, ":float") == 0 && asNumber(v, x) &&
            std::fabs(x) > std::numeric_limits<float>::max()) {
            why = "set: \"" + v + "\" does not fit a float";
            return false;
        }
    }
    if (cmd == "toggle" && out.args[1] != "on" && out.args[1] != "off") {
        why = "toggle takes on or off";
        return false;
    }
    if (cmd == "expect") {
        // Has to match the operators compare() handles, since that answers false for any other.
        static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~=", "has"};
        bool ok = false;
        for (const char* op : ops) ok = ok || out.args[1] == op;
        if (!ok) {
            why = "expect: unknown operator \"" + out.args[1] + "\"";
            return false;
        }
    }
    return true;
}

// Returns 1 with a parsed line, 0 at the end of the input, and -1 for a bad line, which it has
// already reported.
int Runner::nextLine(std::istream& in, int& number, Line& l) {
    std::string raw;
    while (std::getline(in, raw)) {
        // Counted before blank lines and # comments are skipped, so messages give the line's place
        // in the input.
        ++number;
        std::string t = trim(raw);
        if (t.empty() || t[0] == '#') continue;
        // Callers pass the same Line again, in runScript() after moving from it, so it starts
        // fresh each time.
        l = Line{};
        std::string why;
        if (parse(t, number, l, why)) return 1;
        out_ << "line " << number << ": " << why << "\n";
        out_.flush();
        return -1;
    }
    return 0;
}

int Runner::runScript(const std::string& script) {
    failures_ = 0;  // each script's result is its own
    // A script is read whole first: a line that does not parse runs nothing.
    std::vector<Line> lines;
    std::istringstream in(script);
    int number = 0, got;
    Line l;
    while ((got = nextLine(in, number, l)) > 0) lines.push_back(std::move(l));
    // The bad line is already reported and nothing has run yet.
    if (got < 0) return 2;
    for (const Line& x : lines)
        if (!execute(x)) break;
    return failures_ > 0 ? 1 : 0;
}

// Lines before a bad one have already taken effect when this returns 2.
int Runner::runStream(std::istream& in) {
    failures_ = 0;
    int number = 0, got;
    Line l;
    while ((got = nextLine(in, number, l)) > 0) {
        bool more = execute(l);
        // Whoever feeds the lines sees each result before it sends the next.
        out_.flush();
        if (!more) break;
    }
    // If execute() ended the loop, got is still 1, so the failures decide the result.
    return got < 0 ? 2 : failures_ > 0 ? 1 : 0;
}

void Runner::frames(long n) {
    // Worked out on each call, so an fps command changes the step from the next command on.
    float dt = 1.0f / static_cast<float>(fps_);
    for (long i = 0; i < n; ++i) host_->frame(dt);
}

void Runner::runSeconds(double s) {
    // Rounds to the nearest frame: at 60 fps, 0.5 seconds is 30 frames, 0.01 is 0.6 and runs 1,
    // and 0.005 is 0.3 and runs none.
    frames(std::lround(s * fps_));
}

// Finds a command's target. "@name" looks for a button by the action bound to it; anything else is
// a path for the engine. visibleOnly affects paths only.
GameObject* Runner::resolve(const std::string& target, bool visibleOnly) {
    Engine& e = host_->engine();
    if (!target.empty() && target[0] == '@') {
        std::string action = target.substr(1);
        long index = 0;
        size_t br = action.find('[');
        // For "@buy[2]" strtol reads 2 and stops at the bracket, and the action is cut to "buy".
        if (br != std::string::npos && action.back() == ']') {
            index = std::strtol(action.c_str() + br + 1, nullptr, 10);
            action = action.substr(0, br);
        }
        GameObject* found = nullptr;
        long seen = 0;
        e.forEach([&](GameObject& o) {
            // The walk goes on after a match, so found has to be tested to keep the first one.
            if (found || o.pendingDestroy()) return;
            auto* b = o.getComponent<Button>();
            if (!b) return;
            bool bound = false;
            for (auto& l : b->listeners()) bound = bound || l.action == action;
            if (!bound) return;
            // An index counts from 1 over all matching buttons, hidden ones included, so its
            // meaning does not shift as panels open and close. With no index, or [0], the first
            // active button is taken.
            if (index > 0) {
                if (++seen == index) found = &o;
            } else if (o.activeInHierarchy()) {
                found = &o;
            }
        });
        return found;
    }
    return e.findPath(target, visibleOnly);
}

// Turns an expression into text. No value means the thing does not exist or cannot be read now,
// and print and expect show that as "none".
std::optional<std::string> Runner::evaluate(const std::string& expr) {
    Engine& e = host_->engine();
    if (expr == "scene") return e.activeScene();
    if (expr == "played") {
        // There is no recorder when the host was given an audio back-end of its own.
        if (!host_->recorder()) return std::nullopt;
        return host_->recorder()->lastClip();
    }
    // Handled before the general colon form, whose second half is an object. The type is asked
    // first, so an absent key gives no value and not a getter's default.
    if (expr.rfind("key:", 0) == 0) {
        std::string key = expr.substr(4);
        SaveStore& s = host_->save();
        auto type = s.typeOf(key);
        if (!type) return std::nullopt;
        switch (*type) {
            case SaveStore::Type::Int:
                return std::to_string(s.getInt(key));
            case SaveStore::Type::Float:
                return formatFloat(s.getFloat(key));
            case SaveStore::Type::Text:
                return s.getString(key);
        }
    }
    auto colon = expr.find(':');
    if (colon != std::string::npos) {
        std::string kind = expr.substr(0, colon);
        // Split at the first colon, so a target may contain more of them. Hidden objects are found
        // too, so their state can be checked.
        GameObject* o = resolve(expr.substr(colon + 1), false);
        // Answered before the test for a missing object: one that is gone or about to be destroyed
        // is "false", so a script can expect a closed popup to be inactive.
        if (kind == "active")
            return o && o->activeInHierarchy() && !o->pendingDestroy() ? "true" : "false";
        if (!o) return std::nullopt;
        if (kind == "lint") {
            // Findings that concern something inside o.
            auto found = lint(o);
            if (!found) return std::nullopt;
            return std::to_string(found->size());
        }
        if (kind == "untranslated") {
            auto found = untranslated(o);
            if (!found) return std::nullopt;
            return std::to_string(found->size());
        }
        if (kind == "text") {
            // The field's own text comes first, ahead of any Text component on or below it. The
            // last lookup lets a button be asked for its label.
            if (auto* f = o->getComponent<InputField>()) return f->text();
            if (auto* t = o->getComponent<Text>()) return t->text;
            if (auto* t = o->getComponentInChildren<Text>()) return t->text;
            return std::nullopt;
        }
        if (kind == "interactable") {
            if (auto* b = o->getComponent<Button>()) return b->interactable ? "true" : "false";
            return UiInput::usable(*o) ? "true" : "false";
        }
        if (kind == "value") {
            // The order decides for an object with several of these components: the image's fill
            // amount counts only if there is no slider, toggle or drop-down.
            if (auto* s = o->getComponent<Slider>()) return formatFloat(s->value());
            if (auto* t = o->getComponent<Toggle>()) return t->isOn() ? "true" : "false";
            if (auto* d = o->getComponent<Dropdown>()) return std::to_string(d->value());
            if (auto* i = o->getComponent<Image>()) return formatFloat(i->fillAmount);
            return std::nullopt;
        }
        if (kind == "max") {
            if (auto* s = o->getComponent<Slider>()) return formatFloat(s->maxValue());
            return std::nullopt;
        }
        if (kind == "children") return std::to_string(o->childCount());
        return std::nullopt;
    }
    if (expr == "lint") {
        auto found = lint();
        if (!found) return std::nullopt;
        return std::to_string(found->size());
    }
    if (expr == "untranslated") {
        auto found = untranslated();
        if (!found) return std::nullopt;
        return std::to_string(found->size());
    }
    if (expr == "screens")
        return std::to_string(BackTarget::shown(e, BackTarget::Kind::Screen).size());
    if (expr == "popups")
        return std::to_string(BackTarget::shown(e, BackTarget::Kind::Popup).size());
    if (expr == "quitting") return e.quitRequested() ? "true" : "false";
    if (expr == "objects") return std::to_string(e.objectCount());
    if (expr == "time") return formatNumber(e.time());
    if (expr == "clock") return encodeDateTimeUtc(e.clock().utcNow());
    // Tried last, so the built-in words win over a registered value of the same name. A name with
    // a colon never gets here.
    if (const auto* entry = StaticRegistry::all().find(expr)) return formatValue(entry->get());
    return std::nullopt;
}

// No value means there is no font to measure with, which differs from an empty list, where nothing
// was found.
std::optional<std::vector<LayoutFinding>> Runner::lint(GameObject* under) {
    if (!metrics_ || !metrics_->ready()) return std::nullopt;
    LayoutCheckOptions o;
    // Measures at the text size now in use, so larger text is checked as the player would see it.
    o.textScale = host_->engine().display().textScale;
    auto found = LayoutCheck::run(host_->engine(), *metrics_, o);
    if (!under) return found;
    // Findings that concern something inside `under`, on either side.
    auto inside = [under](GameObject* g) {
        // Starts at the object itself, so under counts as inside. A finding with no second object
        // passes null and gives false.
        for (; g; g = g->parent())
            if (g == under) return true;
        return false;
    };
    std::vector<LayoutFinding> kept;
    for (auto& f : found)
        if (inside(f.object) || inside(f.other)) kept.push_back(f);
    return kept;
}

// Collects shown texts that the language table does not know, limited to under and what is below
// it if given. No value means no font, as in lint().
std::optional<std::vector<ShownText>> Runner::untranslated(GameObject* under) {
    if (!metrics_ || !metrics_->ready()) return std::nullopt;
    Engine& e = host_->engine();
    // The table of the stored choice, made without storing one or changing the current table.
    std::shared_ptr<const Lang> lang = Lang::table(e.save().getInt("Dilimiz"));
    auto found = TableTexts::unknown(e, *metrics_, *lang);
    if (!under) return found;
    std::vector<ShownText> kept;
    for (auto& t : found)
        for (GameObject* g = t.object; g; g = g->parent())
            if (g == under) {
                kept.push_back(t);
                break;
            }
    return kept;
}

bool Runner::compare(const std::string& actual, const std::string& op,
                     const std::string& expected) {
    double a = 0, b = 0;
    if (op == "has") return actual.find(expected) != std::string::npos;
    // Numbers are compared only if both sides read as numbers, so 10 is above 9; as text "10"
    // would sort before "9". A "none" on either side makes it a text comparison.
    bool numeric = asNumber(actual, a) && asNumber(expected, b);
    if (op == "~=") {
        if (!numeric) return actual == expected;
        double scale = std::max({std::fabs(a), std::fabs(b), 1e-300});
        // The tolerance is relative: near 1000 it is 1e-6, so 1000.0000005 matches 1000 and
        // 1000.00001 does not.
        return std::fabs(a - b) <= 1e-9 * scale;
    }
    int c = numeric ? (a < b ? -1 : (a > b ? 1 : 0)) : actual.compare(expected);
    if (!numeric) c = c < 0 ? -1 : (c > 0 ? 1 : 0);
    if (op == "==") return c == 0;
    if (op == "!=") return c != 0;
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    if (op == ">=") return c >= 0;
    return false;
}

// Writes a store key or a registered static value. For a key the type comes from a forced ending
// if there is one, else from the stored value, else from the look of the new value.
bool Runner::setValue(const std::string& expr, const std::string& value, std::string& why) {
    if (expr.rfind("key:", 0) == 0) {
        std::string key = expr.substr(4);
        std::string forced;
        // "key:coins:float" becomes the key "coins" with the type float, whatever type was stored
        // before.
        size_t c = key.find(':');
        if (c != std::string::npos) {
            forced = key.substr(c + 1);
            key = key.substr(0, c);
        }
        SaveStore& s = host_->save();
        auto type = s.typeOf(key);
        std::string kind = forced;
        if (kind.empty()) {
            if (type) {
                kind = *type == SaveStore::Type::Int     ? "int"
                       : *type == SaveStore::Type::Float ? "float"
                                                         : "text";
            } else {
                double d = 0;
                bool num = asNumber(value, d) && std::isfinite(d);
                // For a new key 5 becomes an int, 5.5 and 1.5e3 become floats, and the rest is
                // text, including 5e3, which has an exponent but no point.
                kind = num && value.find_first_of(".eE") == std::string::npos ? "int"
                       : num && value.find('.') != std::string::npos          ? "float"
                                                                              : "text";
            }
        }
        double d = 0;
        if (kind == "int") {
            // Tests the value and not its spelling, so "5.0" is accepted for an int and stored as
            // 5.
            if (!asNumber(value, d) || !std::isfinite(d) || d != std::floor(d)) {
                why = "\"" + value + "\" is not a whole number";
                return false;
            }
            // Casting an out-of-range double to int is undefined; refuse it.
            if (d < INT32_MIN || d > INT32_MAX) {
                why = "\"" + value + "\" does not fit a 32-bit int";
                return false;
            }
            s.setInt(key, static_cast<int32_t>(d));
        } else if (kind == "float") {
            if (!asNumber(value, d)) {
                why = "\"" + value + "\" is not a number";
                return false;
            }
            // parse() sees only a forced ":float"; for a key that is already stored as a float the
            // limit has to be checked here.
            if (std::fabs(d) > std::numeric_limits<float>::max()) {
                why = "\"" + value + "\" does not fit a float";
                return false;
            }
            s.setFloat(key, static_cast<float>(d));
        } else if (kind == "text") {
            s.setString(key, value);
        } else {
            why = "unknown store type \"" + kind + "\"";
            return false;
        }
        return true;
    }
    const auto* entry = StaticRegistry::all().find(expr);
    if (!entry) {
        why = "no value named \"" + expr + "\"";
        return false;
    }
    // The entry itself decides whether the text fits its type, and a refusal is passed on as an
    // error.
    if (!entry->set(value)) {
        why = "\"" + value + "\" does not fit " + expr;
        return false;
    }
    return true;
}

void Runner::dump(GameObject* root) {
    // A std::function, so the lambda can call itself for the children. Each level is indented by
    // two more spaces, and inactive objects are printed too.
    std::function<void(GameObject&, int)> walk = [&](GameObject& o, int depth) {
        out_ << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name()
             << (o.activeSelf() ? "" : " (inactive)");
        for (auto& c : o.components()) {
            out_ << " [" << c->typeName();
            if (auto* t = dynamic_cast<Text*>(c.get())) out_ << " \"" << t->text << "\"";
            if (auto* b = dynamic_cast<Button*>(c.get())) {
                if (!b->action().empty()) out_ << " " << b->action();
                if (!b->interactable) out_ << " off";
            }
            out_ << "]";
        }
        out_ << "\n";
        for (auto& ch : o.children()) walk(*ch, depth + 1);
    };
    if (root) {
        walk(*root, 0);
        return;
    }
    for (auto& r : host_->engine().roots()) walk(*r, 0);
}

// Lists the buttons on screen with their path and action, the two forms resolve() accepts. A
// button without an action shows "-".
void Runner::actions() {
    host_->engine().forEach([&](GameObject& o) {
        if (!o.activeInHierarchy() || o.pendingDestroy()) return;
        auto* b = o.getComponent<Button>();
        if (!b) return;
        out_ << o.path() << " " << (b->action().empty() ? "-" : b->action())
             << (b->interactable ? "" : " (not interactable)") << "\n";
    });
}

// Returns false when the run has to end: after quit, or when restart fails, also inside repeat. A
// failed command still returns true, so later lines run and report as well.
bool Runner::execute(const Line& l) {
    const auto& a = l.args;
    // No checks needed, as parse() has already accepted these numbers.
    auto num = [&](size_t i) { return std::strtod(a[i].c_str(), nullptr); };
    // For input that a player could not have made either, such as pressing a hidden button:
    // reported, but not counted as a failure.
    auto notice = [&](const std::string& msg) {
        out_ << "line " << l.number << ": notice: " << msg << "\n";
    };
    auto fail = [&](const std::string& msg) {
        ++failures_;
        out_ << "line " << l.number << ": " << msg << "\n";
    };
    const std::string& c = l.cmd;
    if (c == "run")
        runSeconds(num(0));
    else if (c == "frames")
        frames(static_cast<long>(num(0)));
    else if (c == "fps")
        fps_ = static_cast<int>(num(0));
    else if (c == "seed")
        host_->engine().random().reseed(static_cast<uint64_t>(num(0)));
    else if (c == "away") {
        // Moves only the clock. No frame runs, so the game meets the jump in the next frame.
        if (auto* sim = host_->simulatedClock())
            sim->advance(num(0));
        else
            notice("away needs the simulated clock");
    } else if (c == "pause")
        host_->pause();
    else if (c == "resume")
        host_->resume();
    else if (c == "quit") {
        host_->quit();
        return false;
    } else if (c == "tap" || c == "hold") {
        GameObject* t = resolve(a[0]);
        if (!t || !t->activeInHierarchy()) {
            notice(a[0] + " is not visible; not pressed");
            return true;
        }
        // The target may be a part of a control, such as its label, so the press goes to the
        // control it belongs to.
        GameObject* control = UiInput::controlOf(t);
        if (!control) control = t;
        // A refused press holds nothing, so the command ends without a release.
        if (!UiInput::press(*control)) {
            notice(a[0] + " is not interactable; not pressed");
            return true;
        }
        if (c == "tap")
            frames(1);
        else
            runSeconds(num(1));
        UiInput::release(*control, true);
        // One more frame lets the game act on the release before the next line looks at it.
        frames(1);
    } else if (c == "touch") {
        // A finger on the middle of the target: the press goes to whatever is topmost
        // there, as on the phone, so a layer over the target takes it instead.
        GameObject* t = resolve(a[0]);
        if (!t || !t->activeInHierarchy()) {
            notice(a[0] + " is not visible; not touched");
            return true;
        }
        Vec2 p = t->hitRect().center();
        GameObject* under = host_->engine().hitTest(p);
        // Only explains where the touch will land; it is sent in any case.
        if (!UiInput::controlOf(under))
            notice(a[0] + ": the press lands on " + (under ? under->path() : "nothing") +
                   ", not on a control");
        // Down and up are a frame apart, so the engine handles them in separate steps.
        host_->engine().queuePointer({Engine::PointerKind::Down, p});
        frames(1);
        host_->engine().queuePointer({Engine::PointerKind::Up, p});
        frames(1);
    } else if (c == "restart") {
        // The callback supplies the new host. From here on the runner uses only that one, so later
        // lines act on the restarted game.
        GameHost* next = restart_ ? restart_() : nullptr;
        if (!next) {
            fail("restart: the game could not start again");
            return false;
        }
        host_ = next;
    } else if (c == "repeat") {
        Line inner;
        std::string why;
        // The result is ignored because the same text was already accepted when the outer line was
        // parsed.
        parse(a[1], l.number, inner, why);
        long n = std::lround(num(0));
        for (long i = 0; i < n; ++i)
            if (!execute(inner)) return false;
    } else if (c == "press" || c == "release") {
        // The two halves of a tap, each without frames, so a driver can stop the game
        // between them.
        GameObject* t = resolve(a[0]);
        GameObject* control = t ? UiInput::controlOf(t) : nullptr;
        if (!control) control = t;
        if (!control || !control->activeInHierarchy()) {
            notice(a[0] + " is not visible; not " + (c == "press" ? "pressed" : "released"));
            return true;
        }
        if (c == "press") {
            if (!UiInput::press(*control)) notice(a[0] + " is not interactable; not pressed");
        } else {
            UiInput::release(*control, true);
        }
    } else if (c == "type") {
        GameObject* t = resolve(a[0]);
        auto* f = t ? t->getComponentInChildren<InputField>() : nullptr;
        // f is null whenever t is, so the first test also protects the use of t after it.
        if (!f || !t->activeInHierarchy() || f->readOnly) {
            notice(a[0] + " is not a visible input field");
            return true;
        }
        f->focused = true;
        f->type(a[1]);
        frames(1);
    } else if (c == "toggle") {
        GameObject* t = resolve(a[0]);
        auto* g = t ? t->getComponentInChildren<Toggle>() : nullptr;
        if (!g || !t->activeInHierarchy() || !g->interactable) {
            notice(a[0] + " is not a usable toggle");
            return true;
        }
        // Sets the state asked for instead of flipping it, so the same line twice ends in the same
        // state.
        g->setIsOn(a[1] == "on");
        frames(1);
    } else if (c == "choose") {
        GameObject* t = resolve(a[0]);
        auto* d = t ? t->getComponentInChildren<Dropdown>() : nullptr;
        if (!d || !t->activeInHierarchy() || !d->interactable) {
            notice(a[0] + " is not a usable drop-down");
            return true;
        }
        d->setValue(static_cast<int>(num(1)));
        frames(1);
    } else if (c == "scroll") {
        GameObject* t = resolve(a[0]);
        auto* s = t ? t->getComponentInChildren<ScrollView>() : nullptr;
        if (!s || !t->activeInHierarchy()) {
            notice(a[0] + " is not a visible scroll view");
            return true;
        }
        s->scrollBy(static_cast<float>(num(1)), static_cast<float>(num(2)));
        frames(1);
    } else if (c == "print") {
        auto v = evaluate(a[0]);
        // Flushed, so a test watching the output sees each line as it happens.
        out_ << a[0] << " = " << (v ? *v : "none") << std::endl;
    } else if (c == "expect") {
        auto v = evaluate(a[0]);
        std::string actual = v ? *v : "none";
        // A missing value is compared as the text "none", so a script can expect something to be
        // absent.
        if (!compare(actual, a[1], a[2]))
            fail("expect " + a[0] + " " + a[1] + " " + a[2] + " failed: actual " + actual);
    } else if (c == "shot") {
        std::string why;
        if (!shot_)
            fail("shot: no renderer in this build");
        else if (!shot_(host_->engine(), a[0], &why))
            fail("shot " + a[0] + " failed: " + why);
    } else if (c == "dump") {
        GameObject* root = a.empty() ? nullptr : resolve(a[0], false);
        // A path that was not found has to stop here, since dump() takes null to mean the whole
        // tree.
        if (!a.empty() && !root)
            notice(a[0] + " not found");
        else
            dump(root);
    } else if (c == "actions")
        actions();
    else if (c == "back") {
        // Queued like a key press, so it takes effect in the frame that follows.
        host_->engine().queueKey(27);
        frames(1);
    } else if (c == "lint") {
        GameObject* under = a.empty() ? nullptr : resolve(a[0], false);
        // Null means the whole game to lint(), so a mistyped path has to fail here or it would
        // check everything.
        if (!a.empty() && !under) {
            fail("lint: " + a[0] + " not found");
            return true;
        }
        auto found = lint(under);
        // Only missing measurements count as a failure. Findings are just listed; a script that
        // wants none uses expect on the same word.
        if (!found) {
            fail("lint: no font to measure texts with");
        } else {
            for (const auto& f : *found) out_ << "lint: " << f.describe() << "\n";
            out_ << "lint = " << found->size() << "\n";
        }
    } else if (c == "untranslated") {
        GameObject* under = a.empty() ? nullptr : resolve(a[0], false);
        // The same rule as for lint: a path that is not found must not widen the check to the
        // whole game.
        if (!a.empty() && !under) {
            fail("untranslated: " + a[0] + " not found");
            return true;
        }
        auto found = untranslated(under);
        if (!found) {
            fail("untranslated: no font to measure texts with");
        } else {
            for (const auto& t : *found)
                out_ << "untranslated: " << t.object->path() << " \"" << t.text << "\"\n";
            out_ << "untranslated = " << found->size() << "\n";
        }
    } else if (c == "export") {
        std::string why;
        // Uses the game's clock, so on the simulated clock the export gets simulated time. An
        // empty path means that nothing was written.
        auto written =
            SaveFiles::exportSave(host_->save(), a[0], host_->engine().clock().utcNow(), &why);
        if (written.empty())
            fail("export: " + why);
        else
            out_ << "export = " << written.string() << std::endl;
    } else if (c == "import") {
        // The menu's import without its question: checked, then the game starts again on it.
        std::string why;
        if (!SaveFilesMenu::importAndReload(host_->engine(), a[0], &why))
            fail("import: " + why);
        else
            out_ << "import = " << a[0] << std::endl;
    } else if (c == "set") {
        std::string why;
        // Counts as a failure, unlike an unusable control, because later lines may depend on the
        // value.
        if (!setValue(a[0], a[1], why)) fail("set " + a[0] + ": " + why);
    }
    return true;
}

}  // namespace qm
