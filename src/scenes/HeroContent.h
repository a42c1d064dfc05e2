#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "heroes/Gems.h"
#include "heroes/HeroNumbers.h"

namespace qm {

// A hero of the cash list (heroes.json).
struct HeroEntry {
    std::string name;
    double price = 0;
    int speed = 0;  // starting speed
    int step = 0;   // speed gained per upgrade
};

// An epic hero (bought and upgraded with diamonds, created in the lab).
struct EpicHeroEntry {
    std::string name;
    Gem colour = Gem::Green;
    int price = 0;
    int speed = 0, step = 0;
    double earningsPerLevel = 0;  // percent
};

// A premium hero (rented with diamonds, adds a share of the lab's income).
struct PremiumHeroEntry {
    std::string name;
    Gem colour = Gem::Blue;
    int price = 0;
    float idleX = 0;  // thousandths of the lab's income per second
    int speed = 0, power = 0, step = 0;
};

// A rest capsule.
struct CapsuleEntry {
    Gem currency = Gem::Crystal;
    int price = 0;
    int cycleSeconds = 0;
    int crystalsPerCycle = 0;
};

// Content of the hero screens, loaded from content/ and checked at start.
struct HeroContent {
    std::vector<HeroEntry> heroes;
    std::vector<EpicHeroEntry> epic;
    std::vector<PremiumHeroEntry> premium;
    std::vector<CapsuleEntry> capsules;
    double helperBasePrice = 1000;
};

// Adds one error per fault; false when any was added.
bool loadHeroContent(const std::filesystem::path& contentDir, HeroContent& out,
                     std::vector<std::string>& errors);

// A content set that passes the checks, for tests that build screens without files.
HeroContent defaultHeroContent();

}  // namespace qm
