#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// One item shop: the names of its rows and the editor values of row 0 (later rows derive
// their prices and steps from the item bought before them).
struct LabShopContent {
    std::vector<std::string> names;
    double starterFiyat = 0;
    double starterCoins = 0;
    int32_t starterYaraticilik = 0;  // idle shop: craft power of the first purchase
    int64_t starterExp = 0;          // tap shop: experience per tap of the first purchase
};

// One blueprint card. Cards 1 to 19 are cash cards and place the lab decoration of their
// number; the others are minion cards priced in crystals and diamonds.
struct BlueprintCard {
    std::string baslik, Altyazi;
    std::string kind;  // "craft", "idle", "tap", "office" or "minion"
    int32_t value = 0;
    double Fiyat = 0;
    int32_t cristalFiyat = 0, yesilDiamondFiyat = 0, maviDiamondFiyat = 0, morDiamondFiyat = 0;
};

// Content of the lab screens, loaded from content/ and checked at start.
struct LabContent {
    LabShopContent idle;
    LabShopContent tap;
    std::vector<BlueprintCard> blueprints;
};

inline constexpr size_t kBlueprintCards = 22;
inline constexpr size_t kDecorationCards = 19;

// Adds one error per fault; false when any was added.
bool loadLabContent(const std::filesystem::path& contentDir, LabContent& out,
                    std::vector<std::string>& errors);

}  // namespace qm
