#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "locale/Lang.h"
#include "scenes/ArtContent.h"
#include "scenes/HeroContent.h"
#include "scenes/LabContent.h"
#include "scenes/OfficeContent.h"
#include "scenes/RewardContent.h"

namespace qm {

struct StoryCard {
    std::string title, text, art;
};

// One pearl bonus card: its kind, percent per upgrade and base price in pearls.
struct PearlCard {
    std::string kind;  // "idle", "tap", "powerup", "reputation"
    int32_t birim = 0;
    int32_t pearl = 0;
};

// Everything the game reads from content/*.json, checked once at start.
struct GameContent {
    std::vector<StoryCard> story;
    OfficeContent offices;
    LabContent lab;
    HeroContent heroes;
    std::vector<PearlCard> pearls;
    RewardContent rewards;
    ArtContent art;
    std::shared_ptr<LangTables> lang = std::make_shared<LangTables>();

    // Loads and checks every content file; false when any error was added (the game must
    // not start then). All files are checked, so one run reports every fault.
    static bool load(const std::filesystem::path& contentDir, GameContent& out,
                     std::vector<std::string>& errors);
};

}  // namespace qm
