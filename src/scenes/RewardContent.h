#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// A power-up card (power_ups.json), in the order idle, office, tap, level, order.
struct PowerUpEntry {
    std::string kind;  // "idle", "office", "tap", "level" or "order"
    std::string title, subtitle;
    int32_t price = 0;  // crystals per charge
};

// A mission row (missions.json), in the order idle, clicker, level, hero, ofis.
struct MissionEntry {
    std::string name;  // Gorevismi: the key part
    std::string title;
    int32_t reward = 0;  // OdulCristal
    int32_t step = 0;    // MaxKac
};

// A skill of the skills screen (skills.json); its number is its position from 1.
struct SkillEntry {
    std::string title, subtitle;
    bool active = false;   // an active skill (only one runs) rather than a passive one
    bool diamond = false;  // unlocked with diamonds rather than a skill point
};

struct RewardContent {
    std::vector<PowerUpEntry> powerUps;
    int32_t basicChestPrice = 0, legendChestPrice = 0;  // crystals
    std::vector<MissionEntry> missions;
    std::vector<SkillEntry> skills;
};

inline constexpr size_t kSkillCount = 15;

// Adds one error per fault; false when any was added.
bool loadRewardContent(const std::filesystem::path& contentDir, RewardContent& out,
                       std::vector<std::string>& errors);

}  // namespace qm
