/*
 * Fills a LabContent from three JSON files: the idle shop, the tap shop, then the blueprint cards.
 * The loaders share one error list, and a fault in one file does not keep the next from being
 * read, so a single run can report on all three. Rows are appended in file order without clearing,
 * so the caller passes an empty LabContent and uses it only when the result is true.
 */
#include "scenes/LabContent.h"

#include "platform/content/ContentFile.h"

namespace qm {

namespace {

constexpr size_t kMinRows = 12;
constexpr size_t kMaxNameChars = 22;

// Counts each byte except UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9, counts as
// 1.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string rowName(ContentFile& f, size_t i) {
    std::string name = f.text(i, "name");
    if (utf8Length(name) > kMaxNameChars)
        f.fail(i, "name",
               "has " + std::to_string(utf8Length(name)) + " characters, at most " +
                   std::to_string(kMaxNameChars) + " fit");
    return name;
}

void loadShop(const std::filesystem::path& file, bool idle, LabShopContent& out,
              std::vector<std::string>& errors) {
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(kMinRows, false);
    for (size_t i = 0; i < f.size(); ++i) out.names.push_back(rowName(f, i));
    // The reads below take row 0, which an empty file does not have.
    if (f.size() == 0) return;
    // Only the first row carries editor values; the rest follow from the last price paid.
    out.starterFiyat = f.number(0, "price", 1, 1e9);
    out.starterCoins = f.number(0, idle ? "coinsPerSecond" : "coinsPerTap", 0.01, 1e9);
    if (idle)
        out.starterYaraticilik = f.integer(0, "craftPower", 0, 1000000);
    else
        out.starterExp = f.integer(0, "expPerTap", 0, 1000000);
}

void loadBlueprints(const std::filesystem::path& file, std::vector<BlueprintCard>& out,
                    std::vector<std::string>& errors) {
    static const std::vector<std::string> cashKinds = {"craft", "idle", "tap", "office"};
    static const std::vector<std::string> minionKind = {"minion"};
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(kBlueprintCards, true);
    for (size_t i = 0; i < f.size(); ++i) {
        BlueprintCard c;
        c.baslik = f.text(i, "title");
        c.Altyazi = f.text(i, "subtitle");
        // Card numbers count from 1; the first nineteen carry the lab's decorations.
        const bool decoration = i < kDecorationCards;
        // Position decides the allowed kinds: i = 18 is card 19, the last cash card, and i = 19 is
        // card 20, the first minion.
        c.kind = f.choice(i, "kind", decoration ? cashKinds : minionKind);
        if (decoration) {
            c.value = f.integer(i, "value", 1, 1000);
            c.Fiyat = f.number(i, "price", 1, 1e300);
        } else {
            // A minion card keeps value and Fiyat at 0, as a cash card does its crystal and
            // diamond prices.
            c.cristalFiyat = f.integer(i, "crystals", 0, 1000000);
            c.yesilDiamondFiyat = f.integer(i, "green", 0, 1000000);
            c.maviDiamondFiyat = f.integer(i, "blue", 0, 1000000);
            c.morDiamondFiyat = f.integer(i, "purple", 0, 1000000);
        }
        out.push_back(std::move(c));
    }
}

}  // namespace

bool loadLabContent(const std::filesystem::path& contentDir, LabContent& out,
                    std::vector<std::string>& errors) {
    const size_t before = errors.size();
    loadShop(contentDir / "idle_items.json", true, out.idle, errors);
    loadShop(contentDir / "tap_items.json", false, out.tap, errors);
    loadBlueprints(contentDir / "blueprints.json", out.blueprints, errors);
    // Compares counts because the list may already hold errors from earlier loads.
    return errors.size() == before;
}

}  // namespace qm
