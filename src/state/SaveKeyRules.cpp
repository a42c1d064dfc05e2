/*
 * Judges one stored key, type and value at a time against a table of expected kinds and ranges.
 * The storage type is compared first, then the text is parsed by its kind, and the resulting
 * number is held against the bounds. A non-empty result is the reason for refusal; an empty one
 * means accepted, also for a key outside the table. The table is the only shared state, built once
 * and only read afterwards.
 */
#include "state/SaveKeyRules.h"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/store/Encoding.h"
#include "state/Stored.h"

namespace qm {

namespace {

// Amount, Long and Name are all stored as text and differ only in how problem reads that text.
enum class Kind { Amount, Long, Int, Float, Name };

// Both bounds are inclusive. For a Name, hi is the largest length in bytes and lo is not
// consulted.
struct Rule {
    Kind kind;
    double lo = 0;
    double hi = 0;
};

constexpr double kMaxInt = 2147483647.0;
// Stays a little under the 64-bit limit of about 9.22e18, because the comparison is made in
// double, which cannot hold every integer of that size.
constexpr double kMaxLong = 9.2e18;

// Built on the first call. A key added here must use the kind that matches the setter that writes
// it, or problem refuses the game's own value.
const std::map<std::string, Rule>& table() {
    static const std::map<std::string, Rule> t = [] {
        std::map<std::string, Rule> m;
        for (const char* k : {"YeniPara", "SecondlyCash", "_SecondlyHeroCash", "ClickerCash",
                              "SonYaratilanKarakterFiyati", "SonrakiHeroFiyati",
                              "idleKayitliSonParaStr", "clickerKayitliSonParaStr",
                              "TotalCollectedMoney", "MaxCollectedMoney", "OfisBankUpgradeCash"})
            m[k] = {Kind::Amount, 0, kLargestAmount};
        for (const char* k : {"PEARL", "ClickExp", "reputation"}) m[k] = {Kind::Long, 0, kMaxLong};
        for (const char* k : {"CRYSTAL",
                              "BCboxNum",
                              "LCboxNum",
                              "MaviOz",
                              "YesilOz",
                              "MorOz",
                              "Exp",
                              "MaxExp",
                              "TotalMinions",
                              "YapilanToplamUpgrade",
                              "YapilanToplamidleUpgrade",
                              "YapilanToplamClickerUpgrade",
                              "AcilanToplamOfis",
                              "idleitemOpenBuy",
                              "ClickeritemOpenBuy",
                              "KacPearlRst",
                              "YaratilanToplamKarakter",
                              "idlePearlYuzde",
                              "clickPearlYuzde",
                              "powertimersPearlYuzde",
                              "reputationPearlYuzde",
                              "combatPearlYuzde",
                              "OfisShopKazancYuzdesi",
                              "idleShopKazancYuzdesi",
                              "ClickShopKazancYuzdesi",
                              "PlayerUniqueid"})
            m[k] = {Kind::Int, 0, kMaxInt};
        m["Level"] = {Kind::Int, 0, 1000000};
        // Flags are ints limited to 0 and 1.
        for (const char* k : {"Music", "Eff", "Feedlendi", "GuideDone", "KarakterYaratiliyor",
                              "AutoCloudSaveOpened", "isimyazildimi", "Doubleidleusing",
                              "Doubleofficeusing", "Doubleclickerusing", "Doublelevelusing",
                              "Doubleorderusing", "ReduceMotion", "LargerText", "HighContrast"})
            m[k] = {Kind::Int, 0, 1};
        m["Dilimiz"] = {Kind::Int, 0, 4};
        m["KahramanYaratArtici"] = {Kind::Float, 0, 1e9};
        m["KarakterAktifidleX"] = {Kind::Float, 0, 1e9};
        m["PlayerName"] = {Kind::Name, 0, 64};
        return m;
    }();
    return t;
}

const char* expectedType(Kind k) {
    switch (k) {
        case Kind::Int:
            return "an int";
        case Kind::Float:
            return "a float";
        default:
            return "text";
    }
}

// Must group the kinds as expectedType does, so that the message names the type that was really
// required.
SaveStore::Type storeType(Kind k) {
    switch (k) {
        case Kind::Int:
            return SaveStore::Type::Int;
        case Kind::Float:
            return SaveStore::Type::Float;
        default:
            return SaveStore::Type::Text;
    }
}

std::string outOfRange(const std::string& value, const Rule& r) {
    return "holds " + value + ", outside " + encodeDouble(r.lo) + " to " + encodeDouble(r.hi);
}

}  // namespace

std::string SaveKeyRules::problem(const std::string& key, SaveStore::Type type,
                                  const std::string& value) {
    auto it = table().find(key);
    if (it == table().end()) return "";
    const Rule& r = it->second;
    // Checked before parsing, so a number stored as text under an Int key is refused even when its
    // digits are valid.
    if (type != storeType(r.kind))
        return std::string("should be stored as ") + expectedType(r.kind);
    double v = 0;
    bool ok = true;
    switch (r.kind) {
        case Kind::Amount:
            v = decodeDouble(value, &ok);
            if (!ok || !std::isfinite(v)) return "holds \"" + value + "\", not an amount";
            break;
        case Kind::Long:
            v = static_cast<double>(decodeLong(value, &ok));
            if (!ok) return "holds \"" + value + "\", not a whole number";
            break;
        case Kind::Int: {
            int64_t i = 0;
            // Parsing into 64 bits lets 3000000000 reach the range check and be reported as
            // outside the range. The pointer comparison refuses leftovers such as the "x" in
            // "12x", and empty text fails with an error code.
            auto res = std::from_chars(value.data(), value.data() + value.size(), i);
            if (res.ec != std::errc() || res.ptr != value.data() + value.size())
                return "holds \"" + value + "\", not a whole number";
            v = static_cast<double>(i);
            break;
        }
        // Parsed as float, not double, so a value too large for the stored type, such as 1e50, is
        // refused here.
        case Kind::Float: {
            float f = 0;
            auto res = std::from_chars(value.data(), value.data() + value.size(), f);
            if (res.ec != std::errc() || res.ptr != value.data() + value.size() ||
                !std::isfinite(f))
                return "holds \"" + value + "\", not a finite number";
            v = f;
            break;
        }
        case Kind::Name:
            if (static_cast<double>(value.size()) > r.hi) return "is too long for a name";
            // unsigned char keeps UTF-8 bytes from 0x80 up positive; as signed values they would
            // fall below 0x20 and accented names would be refused.
            for (unsigned char c : value)
                if (c < 0x20 || c == 0x7f) return "holds a control character";
            return "";
    }
    // Written as a negated "inside" test so that a NaN would fail it as well.
    if (!(v >= r.lo && v <= r.hi)) return outOfRange(value, r);
    return "";
}

SaveRules SaveKeyRules::rules() {
    return {&SaveKeyRules::problem, {"YeniPara", "Level"}};
}

}  // namespace qm
