#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// Content of the hero screens, loaded from content/ and checked at start.
struct HeroContent {};

// Adds one error per fault; false when any was added.
bool loadHeroContent(const std::filesystem::path& contentDir, HeroContent& out,
                     std::vector<std::string>& errors);

}  // namespace qm
