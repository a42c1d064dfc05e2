#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// Content of the lab screens, loaded from content/ and checked at start.
struct LabContent {};

// Adds one error per fault; false when any was added.
bool loadLabContent(const std::filesystem::path& contentDir, LabContent& out,
                     std::vector<std::string>& errors);

}  // namespace qm
