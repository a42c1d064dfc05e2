#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// Scene values of one office slot.
struct OfficeEntry {
    std::string name;
    double satisfiyati = 0;          // purchase price
    double ilkkazandirdigipara = 0;  // earnings per cycle at purchase
    float SetKazancTimer = 0;        // cycle seconds at purchase
};

// A lock in the office row and the offices it opens.
struct LockEntry {
    int KilitNum = 0;
    int Fiyat = 0;
    std::string renk;          // "green", "blue" or "purple"
    std::vector<int> ofisler;  // three consecutive office indices
};

// Content of the office screens, loaded from content/ and checked at start.
struct OfficeContent {
    std::vector<OfficeEntry> offices;  // offices[i] is office i + 1
    std::vector<LockEntry> locks;      // in row order; each opens the next
};

// Adds one error per fault; false when any was added.
bool loadOfficeContent(const std::filesystem::path& contentDir, OfficeContent& out,
                       std::vector<std::string>& errors);

}  // namespace qm
