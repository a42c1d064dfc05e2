#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/HeroContent.h"
#include "scenes/LabContent.h"
#include "scenes/OfficeContent.h"

namespace qm {

struct StoryCard {
    std::string title, text, art;
};

// Everything the game reads from content/*.json, checked once at start.
struct GameContent {
    std::vector<StoryCard> story;
    OfficeContent offices;
    LabContent lab;
    HeroContent heroes;

    // Loads and checks every content file; false when any error was added (the game must
    // not start then). All files are checked, so one run reports every fault.
    static bool load(const std::filesystem::path& contentDir, GameContent& out,
                     std::vector<std::string>& errors);
};

}  // namespace qm
